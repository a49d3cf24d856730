#pragma once

#include <QString>
#include <QUrl>

// The base address of a web site the program opens pages of (the payment
// sites, the e-document portal): only an http:// or https:// address with a
// host is one; anything else (another scheme such as file:, javascript: or
// ftp:, no scheme at all, no host) gives an empty, invalid address.  The
// address comes back as a directory: its path ends in '/', so that a page's
// path is appended without gluing host and path together; query and fragment
// are dropped.
QUrl webBaseAddress(const QString &text);
