// The id by which cameras and their servers know a camera: its MAC address followed by four check characters.
#pragma once

#include <QString>

#include <optional>

namespace ipcam {

inline constexpr qsizetype MAC_LENGTH = 12;
inline constexpr qsizetype DEVICE_ID_LENGTH = 16;

/// Nothing unless the text has exactly 12 characters. Their case matters; cameras use capitals.
std::optional<QString> getDeviceIDFromMAC(const QString &mac);
QString getMACFromDeviceId(const QString &deviceId);

} // namespace ipcam
