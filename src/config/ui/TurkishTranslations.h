#pragma once

#include <QString>

#include <functional>

class QApplication;

// Installs Qt's own Turkish texts (qtbase_tr) so that the toolkit's buttons,
// menus and dialogs speak Turkish.  `folder` is where the catalogue is looked
// for; empty means Qt's translations folder (QLibraryInfo::TranslationsPath).
// When it cannot be loaded, shows "Hata : " followed by the reason through
// `message` (MesajGoster with the attention icon when none is given), and the
// program goes on in English.  Installing again replaces the earlier one.
bool installTurkishTranslations(QApplication &app, const QString &folder = QString(),
                                const std::function<void(const QString &, int)> &message = {});
