/*
 * Derives a 32-byte key with PBKDF2-HMAC-SHA256 and uses it for AES-256-GCM. SifreKodla writes the
 * nonce, the cipher text and the tag into one buffer in that order and encodes it as Base64.
 * SifreCoz splits the decoded bytes at the same offsets and sets the expected tag before the final
 * step, so the final call checks it. Any OpenSSL call that fails, and any key that is not exactly
 * 32 bytes, gives an empty result.
 */
#include "common/Cipher.h"

#include "common/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr int kKeyLength = 32;
constexpr int kNonceLength = 12;
constexpr int kTagLength = 16;
constexpr int kIterations = 20000;
constexpr char kSalt[] = "Dernova/Ayarlar/Connect";

// The deleter frees the OpenSSL context on every early return of the chained checks below.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

unsigned char *bytes(QByteArray &a) { return reinterpret_cast<unsigned char *>(a.data()); }
const unsigned char *bytes(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

} // namespace

QByteArray AnahtarTuret(const QString &decodedProgramKey)
{
    // The decoded program key is a string of 8-bit codes (MetinCoz's output);
    // its windows-1254 bytes are exactly those codes.
    const QByteArray password = toWindows1254(decodedProgramKey);
    QByteArray key(kKeyLength, '\0');
    // The salt is passed without its terminating NUL.
    const int ok = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                                     reinterpret_cast<const unsigned char *>(kSalt),
                                     int(sizeof(kSalt) - 1), kIterations, EVP_sha256(),
                                     kKeyLength, bytes(key));
    // On failure the key is empty, so the 32-byte size check in SifreKodla and SifreCoz rejects
    // it.
    return ok == 1 ? key : QByteArray();
}

QString SifreKodla(const QString &plainText, const QByteArray &key)
{
    if (key.size() != kKeyLength)
        return {};
    const QByteArray plain = plainText.toUtf8();
    // Layout: 12 nonce bytes, as many cipher bytes as plain bytes, then 16 tag bytes. A 5-byte
    // value becomes 33 bytes, which is 44 Base64 characters.
    QByteArray out(kNonceLength + plain.size() + kTagLength, '\0');
    unsigned char *nonce = bytes(out);
    unsigned char *cipher = nonce + kNonceLength;
    unsigned char *tag = cipher + plain.size();
    // A fresh random nonce is drawn on each call, so the same value enciphers to a different text
    // each time.
    if (RAND_bytes(nonce, kNonceLength) != 1)
        return {};

    CipherContext ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // The first init only selects the cipher, so the nonce length can be set before the second
    // init supplies the key and the nonce. In GCM the output is exactly as long as the input,
    // which the length check enforces.
    if (!ctx
        || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceLength, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), nonce) != 1
        || EVP_EncryptUpdate(ctx.get(), cipher, &length, bytes(plain), int(plain.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), cipher + length, &finalLength) != 1
        || length + finalLength != plain.size()
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagLength, tag) != 1)
        return {};
    return QString::fromLatin1(out.toBase64());
}

QString SifreCoz(const QString &cipherText, const QByteArray &key)
{
    if (key.size() != kKeyLength)
        return {};
    // Strict decoding: any character outside Base64 makes the result invalid instead of being
    // skipped.
    const auto decoded = QByteArray::fromBase64Encoding(
        cipherText.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Fewer than 28 bytes cannot hold a nonce and a tag.
    if (!decoded || decoded.decoded.size() < kNonceLength + kTagLength)
        return {};
    const QByteArray &data = decoded.decoded;
    const int cipherLength = int(data.size()) - kNonceLength - kTagLength;
    const unsigned char *nonce = bytes(data);
    const unsigned char *cipher = nonce + kNonceLength;
    // The tag is copied into a non-const array because the control call takes a non-const pointer.
    QByteArray tag = data.right(kTagLength);
    QByteArray plain(cipherLength, '\0');

    CipherContext ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // The tag is checked by the final decrypt call, so a wrong key or altered bytes fail there and
    // nothing partly decrypted is returned.
    if (!ctx
        || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceLength, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), nonce) != 1
        || EVP_DecryptUpdate(ctx.get(), bytes(plain), &length, cipher, cipherLength) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagLength, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + length, &finalLength) != 1)
        return {};
    // Keeps only the bytes the cipher actually produced.
    plain.truncate(length + finalLength);
    return QString::fromUtf8(plain);
}
