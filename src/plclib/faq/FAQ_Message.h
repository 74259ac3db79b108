// The two datagrams with which powerline adapters are found. Each is a run of zero-terminated texts.
#pragma once

#include "platform/ByteReader.h"

#include <QString>

#include <optional>

namespace plclib {

/// The phone's broadcast.
struct FAQ_whoisthere
{
    QString ownAddress;
    QString ownMask;
    /// These phones miss broadcasts, so they ask to be answered directly.
    bool isHTCDevice = false;

    /// The MAC address is six upper-case pairs joined by colons.
    static bool isHTCAddress(const QString &macAddress);

    QByteArray command() const;
};

/// An adapter's answer. A field that is absent is empty.
struct FAQ_hello
{
    static constexpr auto TYPE = "hello";

    QString deviceType;
    QString deviceIdentifier;
    QString ipAddress;
    QString netmask;
    QString statusURL;
    QString packetId;
};

/// Reads a received datagram, which must outlive it.
class FAQ_Message
{
public:
    /// An answer fills a fraction of one Ethernet frame.
    static constexpr qsizetype MAX_SIZE = 1500;

    explicit FAQ_Message(QByteArrayView datagram) : _reader(datagram) { }

    /// Nothing for everything but an answer.
    std::optional<FAQ_hello> getTypedMsg();

private:
    QString readField();

    platform::ByteReader _reader;
};

} // namespace plclib
