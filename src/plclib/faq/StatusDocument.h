// What an adapter says about itself in the XML document that its "hello" announces.
#pragma once

#include <QString>

#include <optional>

namespace plclib {

struct StatusDocument
{
    /// Real documents are below 4 KiB.
    static constexpr qint64 MAX_SIZE = 64 * 1024;

    std::optional<QString> deviceType;
    /// Such as "v4.2.1 (2024-05-06)".
    std::optional<QString> firmwareVersion;
    std::optional<QString> macAddress;
    /// These two count only for a device that has a powerline side.
    std::optional<QString> zHCIVersion;
    std::optional<quint16> zHCIPort;
    /// A path that begins with "/", or empty when the adapter has no web interface.
    std::optional<QString> webInterface;

    /// Nothing unless the bytes are well-formed XML.
    static std::optional<StatusDocument> parse(const QByteArray &xml);
};

} // namespace plclib
