// The secure store's key in the keyring of the operating system.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

/// Both answer later, since the keyring may ask the user first.
namespace platform::Keyring {

/// None when there is no key, and also when the keyring is locked or out of reach: the two cannot be told apart.
void readKey(QObject *receiver, std::function<void(const std::optional<QByteArray> &key)> done);
void writeKey(const QByteArray &key, QObject *receiver, std::function<void(bool written)> done);

} // namespace platform::Keyring
