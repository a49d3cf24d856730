/*
 * Keeps per-user check-box states and grid layouts in a QSettings store under the paths
 * "Controls/<name>" and "Grids/<grid>/State|Columns". The object either owns a user-scope store it
 * creates or borrows one from the caller; m_settings points at whichever is used, and every read
 * and write goes through it. Reads return an empty optional when the key is absent, writes only
 * queue values in QSettings, and sync() flushes them and reports the store status.
 */
#include "config/SavedProperties.h"

#include <QSettings>

namespace {

QString controlKey(const QString &name)
{
    return QStringLiteral("Controls/") + name;
}

QString gridKey(const QString &grid, const char *part)
{
    // For grid "grdAramaView" and part "State" this gives "Grids/grdAramaView/State".
    return QStringLiteral("Grids/%1/%2").arg(grid, QLatin1String(part));
}

} // namespace

const QStringList &SavedProperties::checkBoxNames()
{
    // Built once on first use and returned by reference for the program's lifetime.
    static const QStringList names = {QStringLiteral("chkKilit"), QStringLiteral("chkMesaj"),
                                      QStringLiteral("chkSes")};
    return names;
}

const QStringList &SavedProperties::defaultGridNames()
{
    static const QStringList names = {QStringLiteral("grdAramaView")};
    return names;
}

// m_own is declared before m_settings, so it is already built when m_settings takes its pointer; a
// blank or all-space brand falls back to the organisation name, while a non-blank one is used
// untrimmed.
SavedProperties::SavedProperties(const QString &companyBr)
    : m_own(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                        QStringLiteral("Dernova"),
                                        companyBr.trimmed().isEmpty() ? QStringLiteral("Dernova") : companyBr))
    , m_settings(m_own.get())
{
}

SavedProperties::SavedProperties(QSettings &settings)
    : m_settings(&settings)
{
}

SavedProperties::~SavedProperties() = default;

std::optional<bool> SavedProperties::checked(const QString &name) const
{
    const QVariant value = m_settings->value(controlKey(name));
    // An invalid variant means the key was never written, which lets a stored false be told apart
    // from no value.
    if (!value.isValid())
        return std::nullopt;
    return value.toBool();
}

void SavedProperties::setChecked(const QString &name, bool checked)
{
    m_settings->setValue(controlKey(name), checked);
}

std::optional<SavedProperties::GridLayout> SavedProperties::gridLayout(const QString &gridName) const
{
    const QVariant state = m_settings->value(gridKey(gridName, "State"));
    // Only the State key decides whether a layout exists; if Columns is absent the layout comes
    // back with an empty column list.
    if (!state.isValid())
        return std::nullopt;
    return GridLayout{state.toByteArray(), m_settings->value(gridKey(gridName, "Columns")).toStringList()};
}

void SavedProperties::setGridLayout(const QString &gridName, const GridLayout &layout)
{
    m_settings->setValue(gridKey(gridName, "State"), layout.state);
    m_settings->setValue(gridKey(gridName, "Columns"), layout.columns);
}

bool SavedProperties::sync()
{
    // status() is read after sync() so a failed write to the store shows up as false.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
