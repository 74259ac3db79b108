/*
 * Writes the question that is broadcast and reads the answers. Reading consumes the datagram field
 * by field, so the order of the readField() calls is the format.
 */
#include "plclib/faq/FAQ_Message.h"

#include <algorithm>

namespace plclib {

bool FAQ_whoisthere::isHTCAddress(const QString &macAddress)
{
    static constexpr const char *PREFIXES[] = {"00:09:2D", "00:23:76", "18:87:96", "1C:B0:94", "38:E7:D8",
                                               "64:A7:69", "7C:61:93", "90:21:55", "A0:F4:50", "A8:26:D9",
                                               "D4:20:6D", "D8:B3:77", "E8:99:C4", "F8:DB:7F"};
    return std::ranges::any_of(PREFIXES, [&](const char *prefix) { return macAddress.startsWith(prefix); });
}

QByteArray FAQ_whoisthere::command() const
{
    QStringList fields{"whoisthere"};
    if (!ownAddress.isEmpty() && !ownMask.isEmpty())
        fields << ownAddress << ownMask;
    fields << (isHTCDevice ? "unicast" : "1");
    // join() puts zeros between the fields, and the added one ends the last field: without an
    // address the bytes are whoisthere, zero, 1, zero.
    return fields.join(QChar::Null).toUtf8() + '\0';
}

std::optional<FAQ_hello> FAQ_Message::getTypedMsg()
{
    if (_reader.remaining() > MAX_SIZE)
        return std::nullopt;
    if (const QString typeIdentifier = readField(); typeIdentifier != FAQ_hello::TYPE)
        return std::nullopt;

    // Braced initializers run from left to right, so the four reads follow the order of the
    // datagram.
    FAQ_hello hello{
        .deviceType = readField(), .deviceIdentifier = readField(), .ipAddress = readField(), .netmask = readField()};
    if (const QString url = readField(); url.startsWith("http://")) {
        hello.statusURL = url;
        hello.packetId = readField();
    }
    return hello;
}

// The end of the datagram ends a field as well as a zero does.
QString FAQ_Message::readField()
{
    QString text;
    while (const quint8 byte = _reader.u8())
        text.append(QChar(byte));
    return text;
}

} // namespace plclib
