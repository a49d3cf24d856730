#pragma once

#include <QString>
#include <functional>

// Folder that holds Ayarlar.ini: the executable's folder when it is writable,
// otherwise the user's configuration folder (created when missing).
// DERNOVA_CONFIG_DIR overrides both.
QString settingsFolder();

// The ini files are plain text in UTF-8: "[Section]" lines and "key=value" lines.
// Section and key names compare case-insensitively, blanks around names and
// values are dropped, lines starting with ';' or '#' are comments, and the first
// of repeated sections or keys counts.  A file that is not valid UTF-8 is read as
// windows-1254 (and written back in UTF-8).  A file name that is an absolute path
// is used as it is; any other is taken in settingsFolder().  Every call opens the
// file anew.

// Reads one value; the default when the file, the section or the key is missing.
// On a read error (the file cannot be opened, is a folder, or is damaged, e.g.
// holds NUL bytes) the read-error handler is called and an empty text returned.
QString IniOku(const QString &fileName, const QString &section, const QString &key,
               const QString &defaultValue);

// Writes one value, keeping every other line of the file and its order; the file
// is replaced atomically.  False on any error: the folder or file cannot be
// written, the existing file cannot be read or is damaged, or a name or value
// that one line cannot hold (a line break; '=' or a leading '[' ';' '#' in a
// key; ']' in a section; an empty section or key).
bool IniYaz(const QString &fileName, const QString &section, const QString &key,
            const QString &value);

// Lenient boolean of the settings file: "-1", any other non-zero number and "True"
// (any case) are true; "0", "False", an empty text and anything else false.
bool iniBool(const QString &value);

// The window layer installs a handler that shows "Ini dosyadan okunamadı".
// Without one a warning is logged.  An empty handler restores that.
void setIniReadErrorHandler(std::function<void()> handler);
