// Builds DNS messages by hand.
#pragma once

#include "platform/ByteWriter.h"

#include <QHostAddress>

namespace test::dns {

/// Without the closing zero, so that a pointer can follow.
inline QByteArray labels(const QByteArray &dotted)
{
    // Each label goes in behind its length in one byte, so "host.local" becomes 4, host, 5, local.
    // Lengths are not checked here: a label must stay below 64 bytes to be a valid one.
    QByteArray bytes;
    for (const QByteArray &label : dotted.split('.'))
        bytes += char(label.size()) + label;
    return bytes;
}

inline QByteArray name(const QByteArray &dotted)
{
    return labels(dotted) + '\0';
}

// The two top bits mark a compression pointer, so the offset has to stay below 0x4000. It counts
// from the start of the message: 12, right behind the header, gives c00c.
inline QByteArray pointer(quint16 offset)
{
    return platform::ByteWriter().u16(0xC000 | offset).data();
}

inline QByteArray header(quint16 questions, quint16 answers, quint16 authorities = 0, quint16 additionals = 0)
{
    return platform::ByteWriter()
        .u16(7)
        .u16(0x8400)
        .u16(questions)
        .u16(answers)
        .u16(authorities)
        .u16(additionals)
        .data();
}

// The owner must come in encoded, from name(), pointer() or labels() with a pointer behind it; the
// data length is derived.
inline QByteArray record(const QByteArray &owner, quint16 type, const QByteArray &data, quint16 classType = 1,
                         quint32 ttl = 120)
{
    return platform::ByteWriter().bytes(owner).u16(type).u16(classType).u32(ttl).u16(data.size()).bytes(data).data();
}

inline QByteArray a(const char *address)
{
    return record(name("host.local"), 1, platform::ByteWriter().u32(QHostAddress(address).toIPv4Address()).data());
}

inline QByteArray srv(const QByteArray &instance, const QByteArray &host)
{
    // Six zero bytes stand for priority, weight and port.
    return record(name(instance), 33, QByteArray(6, '\0') + name(host));
}

inline QByteArray answers(const QByteArrayList &records)
{
    return header(0, records.size()) + records.join();
}

} // namespace test::dns
