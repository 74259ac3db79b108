// Encrypts with AES-256-GCM, so that a change to the result does not go unnoticed.
#pragma once

#include <QByteArray>

#include <optional>

namespace platform::Cipher {

inline constexpr qsizetype KEY_SIZE = 32;

QByteArray newKey();

/// A fresh nonce, the encrypted bytes and their tag. The context is not part of the result, but bound to it.
std::optional<QByteArray> seal(QByteArrayView plain, QByteArrayView key, QByteArrayView context = {});
/// None unless bytes, key and context are exactly those of seal().
std::optional<QByteArray> unseal(QByteArrayView sealed, QByteArrayView key, QByteArrayView context = {});

} // namespace platform::Cipher
