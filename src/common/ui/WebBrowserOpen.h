#pragma once

#include <QString>

// Opens a web address in the user's browser (the program has no browser of its
// own); "http://" is put in front when no scheme is given.  False when no
// browser takes it.
bool WebBrowserOpen(const QString &address);
