// Converts between IPv4 network masks and prefix lengths.
#pragma once

#include <QString>

#include <optional>

namespace domvari::NetworkUtils {

/// A dotted text with each part reduced to the number that it begins with, or to "NaN": 255.255.255.000 becomes
/// 255.255.255.0.
QString trim(const QString &dotted);

/// "1" to "32". The mask is trimmed first.
std::optional<QString> netmaskV4ToPrefixLength(const QString &mask);
std::optional<QString> prefixLengthToNetmask(const QString &prefixLength);
bool isValidNetmask(const QString &mask);

} // namespace domvari::NetworkUtils
