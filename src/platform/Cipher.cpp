/*
 * Seals bytes into a message of nonce, encrypted bytes and tag, and opens such a message again.
 * Both directions go through one OpenSSL routine, which differs only in whether the tag is put in
 * before the end or taken out after it. A step that fails gives an empty optional, never partial
 * output.
 */
#include "platform/Cipher.h"

#include <QRandomGenerator>

#include <openssl/evp.h>

namespace platform::Cipher {
namespace {

constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;

enum Direction { Decrypt = 0, Encrypt = 1 };

// Draws a 32-bit number from the system's generator for each byte and keeps its low eight bits.
QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    std::ranges::generate(bytes, [] { return char(QRandomGenerator::system()->generate()); });
    return bytes;
}

const uchar *raw(QByteArrayView bytes)
{
    return reinterpret_cast<const uchar *>(bytes.data());
}

/// Encrypting fills the tag in; decrypting checks it.
std::optional<QByteArray> run(Direction direction, QByteArrayView input, QByteArrayView key, QByteArrayView nonce,
                              QByteArrayView context, QByteArray &tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX *cipher = owner.get();
    // GCM does not pad, so the output is exactly as long as the input.
    QByteArray output(input.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(output.data());
    int written = 0;
    // The first step that fails stops the chain. The context must go in before the input, and its
    // null output marks it as authenticated only. Decrypting writes the output before the final
    // step has compared the tags, so the output may leave this function only when that step
    // succeeds.
    const bool ok =
        cipher && key.size() == KEY_SIZE
        && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, raw(key), raw(nonce), direction) == 1
        && (context.isEmpty() || EVP_CipherUpdate(cipher, nullptr, &written, raw(context), int(context.size())) == 1)
        && (input.isEmpty() || EVP_CipherUpdate(cipher, out, &written, raw(input), int(input.size())) == 1)
        && (direction == Encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) == 1)
        && EVP_CipherFinal_ex(cipher, out + output.size(), &written) == 1
        && (direction == Decrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag.data()) == 1);
    return ok ? std::optional(output) : std::nullopt;
}

} // namespace

QByteArray newKey()
{
    return randomBytes(KEY_SIZE);
}

std::optional<QByteArray> seal(QByteArrayView plain, QByteArrayView key, QByteArrayView context)
{
    // A nonce must not repeat under one key, or GCM loses its protection; hence a new one for each
    // call.
    const QByteArray nonce = randomBytes(NONCE_SIZE);
    QByteArray tag(TAG_SIZE, '\0');
    const auto encrypted = run(Encrypt, plain, key, nonce, context, tag);
    return encrypted ? std::optional(nonce + *encrypted + tag) : std::nullopt;
}

std::optional<QByteArray> unseal(QByteArrayView sealed, QByteArrayView key, QByteArrayView context)
{
    // Empty text seals to 28 bytes, 12 of nonce and 16 of tag. The slicing below relies on at
    // least that many.
    if (sealed.size() < NONCE_SIZE + TAG_SIZE)
        return std::nullopt;
    QByteArray tag = sealed.last(TAG_SIZE).toByteArray();
    return run(Decrypt, sealed.sliced(NONCE_SIZE).chopped(TAG_SIZE), key, sealed.first(NONCE_SIZE), context, tag);
}

} // namespace platform::Cipher
