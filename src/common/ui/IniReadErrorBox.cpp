/*
 * Registers a handler with the ini reader that shows a critical error box over whichever window is
 * active when a read fails.
 */
#include "common/ui/IniReadErrorBox.h"

#include "common/IniFile.h"

#include <QApplication>
#include <QMessageBox>

void installIniReadErrorBox()
{
    setIniReadErrorHandler([] {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Hata"),
                              QStringLiteral("Ini dosyadan okunamadı"));
    });
}
