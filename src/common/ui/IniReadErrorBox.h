#pragma once

// Makes a read error of the ini files show the message box "Ini dosyadan
// okunamadı" with caption "Hata" and the error icon, over the active window.
void installIniReadErrorBox();
