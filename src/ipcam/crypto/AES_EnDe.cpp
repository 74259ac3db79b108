#include "ipcam/crypto/AES_EnDe.h"

#include <QString>

#include <openssl/evp.h>

#include <memory>

namespace ipcam {
namespace {

constexpr qsizetype INPUT_SIZE = 8;
constexpr int LOGIN_KEY_BITS = 128;

const EVP_CIPHER *cipherFor(int keyBits)
{
    switch (keyBits) {
    case 128:
        return EVP_aes_128_ecb();
    case 192:
        return EVP_aes_192_ecb();
    case 256:
        return EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

const uchar *unsignedData(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

} // namespace

int AES_EnDe::AES_Encrypt(int keyBits, QByteArrayView input, QByteArrayView key, QByteArray &output) const
{
    const EVP_CIPHER *cipher = cipherFor(keyBits);
    if (!cipher)
        return AES_ER_WRONG_NUM_ROUNDS;
    if (input.size() < INPUT_SIZE || key.isEmpty())
        return AES_ER_INVALID_PARAMETER;

    const QByteArray fullKey = fitted(key, keyBits / 8);
    const QByteArray block = fitted(input.first(INPUT_SIZE), BLOCK_SIZE);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    uchar result[2 * BLOCK_SIZE];
    int size = 0;
    if (!context || EVP_EncryptInit_ex(context.get(), cipher, nullptr, unsignedData(fullKey), nullptr) != 1
        || EVP_EncryptUpdate(context.get(), result, &size, unsignedData(block), BLOCK_SIZE) != 1)
        return AES_ER_INVALID_PARAMETER;
    output.append(QByteArrayView(result, size));
    return size;
}

QByteArray AES_EnDe::loginAnswer(QByteArrayView decodedChallenge, const QString &password) const
{
    QByteArray answer;
    AES_Encrypt(LOGIN_KEY_BITS, decodedChallenge, fitted(password.toUtf8(), LOGIN_KEY_BITS / 8), answer);
    return answer;
}

QByteArray AES_EnDe::fitted(QByteArrayView bytes, qsizetype size) const
{
    return bytes.toByteArray().leftJustified(size, _fillByte, true);
}

} // namespace ipcam
