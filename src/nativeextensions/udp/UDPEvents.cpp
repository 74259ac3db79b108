#include "nativeextensions/udp/UDPEvents.h"

#include "platform/ByteReader.h"

namespace nativeextensions {
namespace {

/// The payload is what the reader has left. It stays in the memory of the record.
std::optional<SocketDataEvent> eventOf(QByteArray &record, const platform::ByteReader &reader, QByteArrayView address,
                                       int port, const QString &lastSender)
{
    if (!reader.ok())
        return std::nullopt;
    // A picture comes as dozens of datagrams from one sender, which then need no text of their own.
    const bool isLastSender = QAnyStringView::equal(QUtf8StringView(address), lastSender);
    SocketDataEvent event{.srcAddress = isLastSender ? lastSender : QString::fromUtf8(address), .srcPort = port};
    record.erase(record.cbegin(), record.cbegin() + reader.position());
    event.data = std::move(record);
    return event;
}

} // namespace

std::optional<SocketDataEvent> SocketDataEvent::fromAnswer(QByteArray record, const QString &lastSender)
{
    platform::ByteReader reader(record);
    const QByteArrayView address = reader.bytes(reader.bigEndian<qint32>());
    const int port = reader.bigEndian<qint32>();
    return eventOf(record, reader, address, port, lastSender);
}

std::optional<SocketDataEvent> SocketDataEvent::fromBuffer(QByteArray record, const QString &lastSender)
{
    // Up to this size the buffer counts as not filled.
    constexpr qsizetype UNUSED_BUFFER_SIZE = 10;
    if (record.size() <= UNUSED_BUFFER_SIZE)
        return std::nullopt;
    platform::ByteReader reader(record);
    const auto addressSize = qint8(reader.u8());
    reader.skip(1);
    const QByteArrayView address = reader.bytes(addressSize);
    const int port = reader.littleEndian<quint16>();
    return eventOf(record, reader, address, port, lastSender);
}

} // namespace nativeextensions
