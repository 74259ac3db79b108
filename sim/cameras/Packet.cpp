/*
 * Translates between a Packet and its bytes: a 12-byte big-endian header, then the body.
 */
#include "sim/cameras/Packet.h"

#include <QtEndian>

namespace sim {
namespace {

constexpr qsizetype HEADER_SIZE = 12;
constexpr char VERSION = '\xA0';

} // namespace

std::optional<Packet> Packet::parse(const QByteArray &datagram)
{
    const char *header = datagram.constData();
    // The size comes first, since the other checks read the header. A nonzero offset is refused,
    // so picture chunks with an offset do not parse.
    if (datagram.size() < HEADER_SIZE || header[0] != VERSION
        || qFromBigEndian<quint16>(header + 2) != datagram.size() - HEADER_SIZE
        || qFromBigEndian<quint32>(header + 4) != 0)
        return std::nullopt;
    return Packet{Type(header[1]), datagram.mid(HEADER_SIZE), qFromBigEndian<quint32>(header + 8)};
}

QByteArray Packet::toBytes() const
{
    char header[HEADER_SIZE] = {VERSION, char(type)};
    // The length field has 16 bits, which limits a body to 65535 bytes.
    qToBigEndian(quint16(body.size()), header + 2);
    qToBigEndian(offset, header + 4);
    qToBigEndian(frame, header + 8);
    return QByteArray(header, HEADER_SIZE) + body;
}

} // namespace sim
