#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

// The saved control properties of the current user: the ticked state of a few
// check boxes and the column layout of some grids, restored when the main
// window is created and stored when it closes.  Kept in the user's settings
// store (QSettings, user scope) of organisation "Dernova" and application
// name CompanyBr; tests hand in their own QSettings.
//
// Keys: "Controls/<name>" (bool), "Grids/<name>/State" (QHeaderView state),
// "Grids/<name>/Columns" (the columns the state belongs to).
class SavedProperties
{
public:
    // The check boxes whose state is kept (order-approval options).
    static const QStringList &checkBoxNames();
    // The grids whose layout is kept unless the caller names others.
    static const QStringList &defaultGridNames();

    // The user-scope store named after the client brand ("Dernova" when empty).
    explicit SavedProperties(const QString &companyBr);
    // Uses the given store; it must outlive this object.
    explicit SavedProperties(QSettings &settings);
    ~SavedProperties();
    SavedProperties(const SavedProperties &) = delete;
    SavedProperties &operator=(const SavedProperties &) = delete;

    QSettings &settings() const { return *m_settings; }

    // Empty when nothing was stored for that name.
    std::optional<bool> checked(const QString &name) const;
    void setChecked(const QString &name, bool checked);

    struct GridLayout
    {
        QByteArray state;    // QHeaderView::saveState()
        QStringList columns; // the column names (or count) the state was taken with
    };
    std::optional<GridLayout> gridLayout(const QString &gridName) const;
    void setGridLayout(const QString &gridName, const GridLayout &layout);

    // Writes pending changes; false when the store could not be written.
    bool sync();

private:
    std::unique_ptr<QSettings> m_own;
    QSettings *m_settings;
};
