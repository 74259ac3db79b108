/*
 * Decodes a datagram from front to back through one ByteReader, whose failed state takes the place
 * of error returns. parse() reads the header and walks the sections, parseResourceRecord() reads
 * the fields that records share, and readData() picks the decoder by wire type. The reader's
 * position is the state they share, so each helper has to leave it where the next field begins.
 */
#include "mdns/DNSResponse.h"

#include "platform/ByteReader.h"

#include <QHostAddress>

#include <algorithm>
#include <array>

namespace mdns {
namespace {

using platform::ByteReader;
using Type = DNSResourceRecord::Type;

/// RFC 1035 allows no longer name. Together with the next limit it ends every pointer loop, and keeps a datagram full
/// of pointers to one long name from growing a thousandfold.
constexpr qsizetype MAX_NAME_LENGTH = 255;
/// A name has at most 127 labels, and none needs more than one pointer.
constexpr int MAX_POINTERS = 128;

constexpr quint8 POINTER_MARK = 0xC0;

enum WireType : quint16 { WIRE_A = 1, WIRE_CNAME = 5, WIRE_PTR = 12, WIRE_TXT = 16, WIRE_SRV = 33 };

QString readDNSString(ByteReader &reader)
{
    QByteArrayList labels;
    qsizetype length = 0;
    qsizetype resume = 0;
    int pointers = 0;
    // A reader that has failed gives 0, which ends the name.
    while (const quint8 size = reader.u8()) {
        // The low six bits and the next byte form an offset from the start of the datagram: C0 0C
        // gives 0 * 256 + 12 = 12, the first byte after the header.
        if (size >= POINTER_MARK) {
            const qsizetype offset = (size - POINTER_MARK) * 256 + reader.u8();
            // The enclosing record goes on behind the first pointer. Pointers normally lead
            // backwards, so the largest position seen is that one, and later jumps do not lower
            // it.
            resume = std::max(resume, reader.position());
            reader.seek(offset);
            ++pointers;
        } else {
            labels.append(reader.bytes(size).toByteArray());
            // The length byte counts too, so "local" adds 6.
            length += size + 1;
        }
        if (pointers > MAX_POINTERS || length > MAX_NAME_LENGTH)
            reader.fail();
    }
    if (pointers > 0)
        reader.seek(resume);
    return QString::fromUtf8(labels.join('.'));
}

DNSResourceRecord::Attributes readAttributes(ByteReader &reader, qsizetype length)
{
    DNSResourceRecord::Attributes attributes;
    const qsizetype end = reader.position() + length;
    while (reader.ok() && reader.position() < end) {
        const QString text = QString::fromUtf8(reader.bytes(reader.u8()));
        // Only the first "=" separates: "path=/a=b" gives the key "path" and the value "/a=b".
        // When a key comes twice, the later one replaces the earlier.
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0)
            attributes.insert(text, std::nullopt);
        else
            attributes.insert(text.first(equals), text.sliced(equals + 1));
    }
    return attributes;
}

// Addresses and names end where their own fields end, whatever the record's length says.
std::pair<Type, DNSResourceRecord::Data> readData(ByteReader &reader, quint16 type, quint16 length)
{
    switch (type) {
    case WIRE_A:
        return {Type::A, QHostAddress(reader.u32()).toString()};
    case WIRE_CNAME:
        return {Type::CNAME, QString::fromUtf8(reader.bytes(length))};
    case WIRE_PTR:
        return {Type::PTR, readDNSString(reader)};
    case WIRE_SRV:
        // Braces evaluate their elements from left to right, which keeps the reads in wire order.
        // Function-call parentheses would not promise that.
        return {Type::SRV, DNSResourceRecord::Service{reader.u16(), reader.u16(), reader.u16(), readDNSString(reader)}};
    case WIRE_TXT:
        return {Type::TXT, readAttributes(reader, length)};
    default:
        return {Type::Unsupported, reader.bytes(length).toByteArray()};
    }
}

DNSResourceRecord parseResourceRecord(ByteReader &reader, bool isQuestion)
{
    DNSResourceRecord record;
    record.name = readDNSString(reader);
    const quint16 type = reader.u16();
    record.classType = reader.u16();
    // A question ends after its class. Reading a TTL here would eat into the next entry.
    if (!isQuestion) {
        record.ttl = reader.bigEndian<qint32>();
        const quint16 length = reader.u16();
        std::tie(record.type, record.data) = readData(reader, type, length);
    }
    return record;
}

} // namespace

DNSResponse DNSResponse::parse(QByteArrayView datagram)
{
    ByteReader reader(datagram);
    DNSResponse message;
    message.transactionID = reader.u16();
    reader.skip(2);

    using Section = std::pair<QList<DNSResourceRecord> *, quint16>;
    // All four counts stand in the header before the first record, so they are read here together,
    // again in the order that the braces guarantee.
    const std::array sections{Section{&message.questions, reader.u16()}, Section{&message.answers, reader.u16()},
                              Section{&message.authorities, reader.u16()}, Section{&message.additionals, reader.u16()}};
    for (const auto &[records, count] : sections) {
        // A failed reader ends this loop and those of the sections after it. The check before
        // append() drops the record during which it failed.
        while (reader.ok() && records->size() < count) {
            DNSResourceRecord record = parseResourceRecord(reader, records == &message.questions);
            if (reader.ok())
                records->append(std::move(record));
        }
    }
    return message;
}

} // namespace mdns
