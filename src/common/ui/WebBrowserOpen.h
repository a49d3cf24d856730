#pragma once

#include <QString>
#include <QUrl>

// How the program reads a web address it is given (a setting, a catalogue
// row, a payment link): blanks around it are dropped and "http://" is put in
// front when no scheme is given.  Invalid for an empty or unreadable address.
// Both ways of showing a page go through it: WebBrowserOpen below and the
// embedded page (common/web/WebPage).
QUrl webAddress(const QString &address);

// Opens a web address in the user's browser.  False when the address is
// empty or unreadable or no browser takes it.
bool WebBrowserOpen(const QString &address);
