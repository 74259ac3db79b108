// Keeps a few short texts, such as the account's credentials, across runs in encrypted form.
#pragma once

#include <QString>

#include <optional>

namespace common::AppLocalStore {

/// The name of the key in the device's key store, with which Android encrypts each value once more.
inline constexpr auto alias = "my-zumrak";

/// Saving none is refused with std::invalid_argument. A null text is saved as the empty text.
void save(const QString &key, const std::optional<QString> &value);
/// None for a key without a value, and for a value that can no longer be decrypted.
std::optional<QString> load(const QString &key);
void remove(const QString &key);

} // namespace common::AppLocalStore
