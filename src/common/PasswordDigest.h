#pragma once

#include <QString>

// Salted password digests: PBKDF2-SHA256 over the UTF-8 password.
namespace PasswordDigest {

// The digest of the password with the salt (hexadecimal), as 64
// hexadecimal digits.
QString pbkdf2(const QString &password, const QString &saltHex);
// A new random salt (32 hexadecimal digits).
QString newSalt();

// The form kept in a table: "pbkdf2-sha256$" + a new salt + "$" + the
// digest (111 characters).
QString stored(const QString &password);
// Whether `text` is a kept form of stored().
bool isStored(const QString &text);
// Whether the password gives the kept form; false for anything that is not
// one.  The digests are compared in constant time.
bool matches(const QString &password, const QString &storedForm);

} // namespace PasswordDigest
