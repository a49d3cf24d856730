#pragma once

#include <QString>

// Writes a string value under SOFTWARE\<keyPath> of the machine-wide settings
// store (QSettings, system scope); false on any error.  The key path may use '\'
// or '/' as separator and may start with one.  On Windows this is the registry
// under HKEY_LOCAL_MACHINE; elsewhere it is the system-wide ini file of
// organisation "Dernova", application "Registry" (/etc/xdg/Dernova/Registry.ini on
// Linux), writable only with administrator rights.  DERNOVA_REGISTRY_FILE names
// an ini file to use instead.  An empty value name, or one holding '\\' or '/'
// (which the store would take for key separators), is refused.
bool RegYaz(const QString &keyPath, const QString &valueName, const QString &value);
