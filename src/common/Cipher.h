#pragma once

#include <QByteArray>
#include <QString>

// Stored connection values are enciphered with AES-256-GCM (OpenSSL libcrypto)
// under a key derived from the decoded program key with PBKDF2-HMAC-SHA256.
// The stored text is Base64 of nonce + cipher text + tag.

// Derives the cipher key from the decoded program key.
QByteArray AnahtarTuret(const QString &decodedProgramKey);

// Deciphers a stored value; an empty text on any failure (bad Base64, wrong key,
// altered text).
QString SifreCoz(const QString &cipherText, const QByteArray &key);

// Enciphers a value the way SifreCoz reads it back (used by the admin tool).
QString SifreKodla(const QString &plainText, const QByteArray &key);
