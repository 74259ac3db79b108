// What the operating system tells about the device and does for the application.
#pragma once

#include <QString>

#include <optional>

/// Nothing here throws. Where the extension is missing or fails the answer is false, none or a null text, unless
/// another is named.
namespace nativeextensions::System {

/// The empty text on failure.
QString getPicturePath();
bool setDisplayRequired(bool required);

// The id is a package id or a URL scheme with its "://".
bool appIsInstalled(const QString &id);
void appStartApplication(const QString &id);

QString shortVersion();
/// "--" on failure.
QString version();
QString deviceName();
QString deviceId();

// With the key that the device's key store holds under the alias.
std::optional<QByteArray> encryptByteArray(const QByteArray &plain, const QString &alias);
std::optional<QByteArray> decryptByteArray(const QByteArray &encrypted, const QString &alias);

void destroy();

} // namespace nativeextensions::System
