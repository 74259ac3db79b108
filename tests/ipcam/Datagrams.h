// Datagrams as a camera or a server might send them, also such as no sound one would.
#pragma once

#include "platform/ByteWriter.h"

#include <QHostAddress>

namespace test {

struct Header
{
    quint32 ackno = 0;
    quint32 seqno = 0;
    /// The body's size unless it is given.
    int payload = -1;
};

inline QByteArray datagram(int type, const QByteArray &body = {}, Header header = {})
{
    platform::ByteWriter writer;
    writer.u8(0xA0).u8(type).u16(header.payload < 0 ? body.size() : header.payload);
    return writer.u32(header.seqno).u32(header.ackno).bytes(body).data();
}

inline QByteArray field(const QString &text, qsizetype width)
{
    return text.toUtf8().leftJustified(width, '\0');
}

inline QByteArray masterAnswer(const QString &username, const QStringList &servers)
{
    QByteArray body = field(username, 20);
    for (const QString &server : servers)
        body += field(server, 40);
    return datagram(99, body);
}

inline QByteArray addressAnswer(int type, const QString &username, const QHostAddress &address, quint16 port)
{
    platform::ByteWriter body;
    return datagram(type,
                    body.bytes(field(username, 20)).littleEndian(address.toIPv4Address()).littleEndian(port).data());
}

inline QByteArray frameHeader(qsizetype length, const QByteArray &deviceId)
{
    return "1\r\n2\r\nContent-Length: " + QByteArray::number(length)
           + "\r\n4\r\nX pksize=900 username=" + deviceId.left(8) + "&userpwd=" + deviceId.mid(8) + "  \r\n";
}

} // namespace test
