/*
 * Loads Qt's Turkish catalogue from the given folder, or Qt's translations path, into a translator
 * owned by the application. A missing or unloadable file is reported with code 1 through the
 * callback, or MesajGoster when none is given. On success it first removes and deletes the earlier
 * translators this function left as direct children of the application, which it finds by object
 * name, and then installs the new one.
 */
#include "config/ui/TurkishTranslations.h"

#include "common/ui/TfrmUyari.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const char kTranslatorName[] = "dernovaQtTurkish";
const char kCatalogue[] = "qtbase_tr";
} // namespace

bool installTurkishTranslations(QApplication &app, const QString &folder,
                                const std::function<void(const QString &, int)> &message)
{
    const QString dir = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    const QString file = QDir(dir).filePath(QLatin1String(kCatalogue) + QLatin1String(".qm"));

    auto *translator = new QTranslator(&app);
    translator->setObjectName(QLatin1String(kTranslatorName));
    QString reason;
    // The file is checked before loading so that the message can tell a missing file from one that
    // fails to load.
    if (!QFileInfo(file).isFile())
        reason = QStringLiteral("%1 bulunamadı").arg(QDir::toNativeSeparators(file));
    else if (!translator->load(QLatin1String(kCatalogue), dir))
        reason = QStringLiteral("%1 yüklenemedi").arg(QDir::toNativeSeparators(file));

    if (!reason.isEmpty()) {
        delete translator;
        const QString text = QStringLiteral("Hata : ") + reason;
        if (message)
            message(text, 1);
        else
            MesajGoster(text, 1);
        return false;
    }

    for (QTranslator *earlier : app.findChildren<QTranslator *>(QLatin1String(kTranslatorName),
                                                                 Qt::FindDirectChildrenOnly)) {
        // The new translator already carries the name and is a child of app, so the search finds
        // it and it must be passed over.
        if (earlier != translator) {
            QCoreApplication::removeTranslator(earlier);
            delete earlier;
        }
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
