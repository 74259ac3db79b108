// Keeps a few short texts, such as the account's credentials, across runs in encrypted form.
#pragma once

#include <QJsonDocument>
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

// A structured value kept as one compact JSON text.
/// The null document for a key without a value, and for a text that is no JSON.
QJsonDocument loadJson(const QString &key);
void saveJson(const QString &key, const QJsonDocument &document);

} // namespace common::AppLocalStore
