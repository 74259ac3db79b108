#include "fuzz/Targets.h"
#include "ipcam/stream/JpgBuilder.h"
#include "nativeextensions/udp/RelayFrames.h"
#include "platform/ByteWriter.h"

namespace fuzz {
namespace {

QByteArrayList picturesIn(const QByteArrayList &deliveries)
{
    QByteArrayList pictures;
    ipcam::JpgBuilder builder({});
    QObject::connect(&builder, &ipcam::JpgBuilder::imageReceived,
                     [&](const ipcam::IPCamImageReceivedEvent &event) { pictures.append(event.data); });
    for (const QByteArray &delivery : deliveries)
        builder.processStream(delivery);
    builder.flushStream();
    return pictures;
}

} // namespace

bool cameraStream(const QByteArray &input, Sandbox &)
{
    const QByteArrayList deliveries = deliveriesOf(input);
    const QByteArray stream = deliveries.join();
    const QByteArrayList pictures = picturesIn(deliveries);

    qsizetype position = 0;
    for (const QByteArray &picture : pictures) {
        position = stream.indexOf(picture, position);
        REQUIRE(!picture.isEmpty() && position >= 0);
        position += picture.size();
    }
    // Only of an overlong line may it depend on the deliveries how much is skipped.
    if (stream.size() <= ipcam::StreamHandler::MAX_LINE_SIZE)
        REQUIRE(pictures == picturesIn({stream}));
    return !pictures.isEmpty();
}

bool relayFrames(const QByteArray &input, Sandbox &)
{
    using nativeextensions::RelayFrames::Reader;
    const QByteArrayList deliveries = deliveriesOf(input);
    const QByteArray stream = deliveries.join();

    Reader inPieces;
    QByteArrayList payloads;
    for (const QByteArray &delivery : deliveries)
        payloads += inPieces.feed(delivery);
    Reader atOnce;
    REQUIRE(atOnce.feed(stream) == payloads && atOnce.isBroken() == inPieces.isBroken());

    platform::ByteWriter frames;
    for (const QByteArray &payload : payloads)
        frames.u32(payload.size()).bytes(payload);
    REQUIRE(stream.startsWith(frames.data()));
    return !payloads.isEmpty() && !atOnce.isBroken();
}

} // namespace fuzz
