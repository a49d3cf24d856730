/*
 * Derives password digests with PBKDF2-SHA256 (4096 rounds, 32-byte key) and packs scheme,
 * hexadecimal salt and hexadecimal digest into one text separated by '$'. stored() draws a salt
 * through newSalt() and hashes it with pbkdf2(). matches() first checks the text's shape with
 * isStored(), then recomputes the digest with the kept salt and compares the two.
 */
#include "common/PasswordDigest.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

constexpr int Iterations = 4096;
const QString Scheme = QStringLiteral("pbkdf2-sha256");

// Only lower-case hexadecimal digits pass, as QByteArray::toHex writes them; upper-case text is
// refused.
bool isHex(const QString &text, qsizetype length)
{
    if (text.size() != length)
        return false;
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

} // namespace

QString PasswordDigest::pbkdf2(const QString &password, const QString &saltHex)
{
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                              QByteArray::fromHex(saltHex.toLatin1()), Iterations, 32);
    return QString::fromLatin1(key.toHex());
}

QString PasswordDigest::newSalt()
{
    QByteArray salt(16, Qt::Uninitialized);
    // The 16 bytes are filled as four 32-bit words taken from the operating system's random
    // source.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return QString::fromLatin1(salt.toHex());
}

QString PasswordDigest::stored(const QString &password)
{
    const QString salt = newSalt();
    return Scheme + u'$' + salt + u'$' + pbkdf2(password, salt);
}

bool PasswordDigest::isStored(const QString &text)
{
    const QStringList parts = text.split(u'$');
    return parts.size() == 3 && parts.at(0) == Scheme && isHex(parts.at(1), 32) && isHex(parts.at(2), 64);
}

bool PasswordDigest::matches(const QString &password, const QString &storedForm)
{
    if (!isStored(storedForm))
        return false;
    const QStringList parts = storedForm.split(u'$');
    const QString digest = pbkdf2(password, parts.at(1));
    const QString &expected = parts.at(2);
    int difference = 0;
    // isStored and pbkdf2 both guarantee 64 digits, so every index is in range. OR-ing each XOR
    // runs the full length whatever position differs.
    for (qsizetype i = 0; i < expected.size(); ++i)
        difference |= expected.at(i).unicode() ^ digest.at(i).unicode();
    return difference == 0;
}
