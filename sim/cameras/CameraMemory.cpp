/*
 * Keeps a camera's state as one block of 512 bytes with settings at fixed offsets. factoryState
 * fills the block, and the readers and both kinds of answer work on those same bytes, so a changed
 * byte shows in the next answer. Fields are replaced by others of equal length, because a
 * different length would shift whatever lies behind them.
 */
#include "sim/cameras/CameraMemory.h"

#include "sim/cameras/Packet.h"

#include <QtEndian>

namespace sim {
namespace {

constexpr qsizetype PASSWORD = 303;
constexpr qsizetype PASSWORD_SIZE = 16;

} // namespace

CameraMemory CameraMemory::factoryState(const QString &deviceId, const Endpoint &endpoint, const QString &password)
{
    CameraMemory memory;
    const auto put = [&](qsizetype offset, const QByteArray &field) {
        memory.bytes.replace(offset, field.size(), field);
    };
    // The width follows from the argument's type, hence the cast that makes port 80 two bytes.
    const auto bigEndian = [](auto number) {
        QByteArray field(sizeof number, '\0');
        qToBigEndian(number, field.data());
        return field;
    };

    // Whatever has no meaning gets a pattern, which shows whether a write brings it back unharmed.
    for (qsizetype i = 0; i < SIZE - 1; ++i)
        memory.bytes.append(char(i * 37));
    memory.bytes.append('\0');

    put(0, QByteArray::fromHex(deviceId.left(12).toLatin1()) + bigEndian(quint16(80)));
    put(8, bigEndian(endpoint.address.toIPv4Address()) + QByteArray::fromHex("7f000001 ff000000 7f000001 00000000"));
    put(37, bigEndian(endpoint.port));
    // Infrared by itself, upright, middle quality, 640 by 480 indoors.
    put(41, QByteArray::fromHex("00 00 59 00 80"));
    put(148, padded("p2p1.cam.example", 41) + padded("p2p2.cam.example", 41));
    // Each half of the id has 8 characters in a field of 11, so the second starts at 230 + 11 =
    // 241, where deviceId() reads it.
    put(230, padded(deviceId.left(8).toLatin1(), 11) + padded(deviceId.mid(8).toLatin1(), 11));
    memory.setPassword(password.toUtf8());
    return memory;
}

QByteArray CameraMemory::password() const
{
    // A password of the full 16 bytes has no zero behind it and comes back whole.
    return bytes.mid(PASSWORD, PASSWORD_SIZE).split('\0').first();
}

void CameraMemory::setPassword(const QByteArray &password)
{
    bytes.replace(PASSWORD, PASSWORD_SIZE, padded(password, PASSWORD_SIZE));
}

Lens::Settings CameraMemory::picture() const
{
    const int sizeBits = bytes[45] & 0xC0;
    // The factory bytes give 0x80, so 4 times 160 by 120, and 0x59 = 89, so a quality of 100 - 267
    // / 10 = 74.
    return {.size = QSize(160, 120)
                    * (sizeBits == 0x80   ? 4
                       : sizeBits == 0x40 ? 2
                                          : 1),
            .quality = 100 - quint8(bytes[43]) * 3 / 10,
            .mirrored = (bytes[42] & 0x40) != 0,
            .flipped = (bytes[42] & 0x80) != 0,
            .infrared = (bytes[41] & 0xA0) == 0xA0};
}

bool CameraMemory::hasSameIdentity(const CameraMemory &other) const
{
    CameraMemory copy = other;
    // Byte 44 is not copied, so a difference there still counts.
    copy.bytes.replace(41, 3, bytes.mid(41, 3)).replace(45, 1, bytes.mid(45, 1));
    copy.setPassword(password());
    return copy.bytes == bytes;
}

QByteArray CameraMemory::searchAnswer(Firmware firmware) const
{
    const QByteArray head = padded(QByteArray("uivm") + char(firmware), 8);
    // This layout ends right before the password, at byte 303.
    if (firmware == Firmware::Newer)
        return head + bytes.left(PASSWORD);

    const QByteArray query = "GET /hello?username=" + deviceId().toLatin1() + "&userpwd="
                             + password().toPercentEncoding() + "&vertype=1&language=0&dtype=2&tcpport=80&";
    return head + bytes.left(60) + padded(query, 147) + padded("p2p1.cam.example", 19) + padded("mail.example", 13)
           + padded("time.example", 16);
}

QByteArray CameraMemory::parameterPage() const
{
    return QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1024\r\n\r\nmem=")
           + bytes.toHex().toUpper();
}

} // namespace sim
