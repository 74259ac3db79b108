/*
 * Builds the commands for the relay and cuts its byte stream back into payloads. A command is a
 * 16-bit length, a name and then its fields, with ports widened to 32 bits. Reader keeps an
 * unfinished frame from one feed() to the next, so each connection needs its own.
 */
#include "nativeextensions/udp/RelayFrames.h"

#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

namespace nativeextensions::RelayFrames {
namespace {

platform::ByteWriter command(QByteArrayView name)
{
    return platform::ByteWriter().u16(name.size()).bytes(name);
}

} // namespace

QByteArray send(const QByteArray &payload, const QString &address, quint16 port, quint16 localPort)
{
    const QByteArray host = address.toUtf8();
    platform::ByteWriter frame = command("se");
    frame.u32(address.size()).u16(host.size()).bytes(host);
    frame.u32(port).u32(localPort);
    return frame.u32(payload.size()).bytes(payload).data();
}

QByteArray listen(quint16 port)
{
    return command("li").u32(port).data();
}

QByteArray close(quint16 port)
{
    return command("cl").u32(port).data();
}

QByteArrayList Reader::feed(QByteArrayView bytes)
{
    if (_broken)
        return {};
    _buffer.append(bytes);

    QByteArrayList payloads;
    qsizetype used = 0;
    // used moves on only after a whole frame. With a payload of 2 bytes and 2 bytes of the next
    // size received, it stops at 6 and those last 2 wait in the buffer.
    for (platform::ByteReader reader(_buffer);; used = reader.position()) {
        const quint32 size = reader.u32();
        _broken = size > MAX_PAYLOAD_SIZE;
        const QByteArrayView payload = reader.bytes(size);
        // Payloads completed before a frame that is too long are still returned.
        if (_broken || !reader.ok())
            break;
        payloads.append(payload.toByteArray());
    }
    _buffer.remove(0, used);
    return payloads;
}

} // namespace nativeextensions::RelayFrames
