/*
 * Sorts datagrams by their frame number into at most two open frames, and raises a picture as soon
 * as its frame is complete. Every way out of the list leads through close(), which keeps the
 * frame's memory for the next one. The stream of a demo camera takes a separate path through
 * StreamHandler and ends in the same signal.
 */
#include "ipcam/stream/JpgBuilder.h"

#include <algorithm>

namespace ipcam {
namespace {

/// A trickle of tiny deliveries is left to add up before the stream is searched.
constexpr qsizetype MIN_STREAM_DELIVERY = 1000;

} // namespace

void JpgBuilder::processPacket(const P2PIPCam_IMGINF &information)
{
    const auto frame = findOrOpen(information.ackno());
    frame->store(information);
    raiseIfComplete(frame);
}

P2PIPCam_WEBDAT JpgBuilder::processPacket(const P2PIPCam_IMGEND &chunk)
{
    storeChunk(chunk);
    return P2PIPCam_WEBDAT::acknowledgement(chunk.ackno());
}

std::optional<P2PIPCam_WEBDAT> JpgBuilder::processPacket(const P2PIPCam_ACK &question)
{
    const auto frame = find(question.ackno());
    // Unlike a chunk, a question opens no frame: one that is closed or was never seen gets no
    // answer.
    if (frame == _frames.end())
        return std::nullopt;
    close(frame);
    return P2PIPCam_WEBDAT::acknowledgement(question.ackno());
}

JpgBuilder::Frames::iterator JpgBuilder::find(quint32 frameId)
{
    return std::ranges::find(_frames, frameId, &JpgData::ackno);
}

JpgBuilder::Frames::iterator JpgBuilder::findOrOpen(quint32 frameId)
{
    if (const auto frame = find(frameId); frame != _frames.end())
        return frame;
    // With frames 7 and 8 open, the first datagram of 9 closes 7 and counts it as broken.
    if (_frames.size() == MAX_IMAGE_COUNT) {
        close(_frames.begin());
        ++_brokenFrames;
        emit brokenFramesChanged();
    }
    return _frames.emplace(_frames.end(), frameId, std::exchange(_spare, {}));
}

void JpgBuilder::storeChunk(const P2PIPCamStructuredMsg &chunk)
{
    const auto frame = findOrOpen(chunk.ackno());
    frame->store(chunk, _mask);
    raiseIfComplete(frame);
}

void JpgBuilder::raiseIfComplete(Frames::iterator frame)
{
    if (!frame->isComplete())
        return;
    // The event has to be built before close() moves the buffer away and erases the frame. The
    // signal comes last, so that a slot which calls back finds the list in order; the iterator is
    // invalid by then.
    const IPCamImageReceivedEvent event{frame->image(), frame->deviceId()};
    close(frame);
    emit imageReceived(event);
}

void JpgBuilder::close(Frames::iterator frame)
{
    _spare = std::move(*frame).takeBuffer();
    _frames.erase(frame);
}

void JpgBuilder::processStream(QByteArrayView delivery)
{
    _stream.append(delivery);
    // Counts the bytes since the last search, not those held: of three deliveries of 400 bytes,
    // the third starts a search.
    _unparsedSize += delivery.size();
    if (_unparsedSize >= MIN_STREAM_DELIVERY)
        flushStream();
}

void JpgBuilder::flushStream()
{
    _unparsedSize = 0;
    while (const std::optional<QByteArray> picture = _stream.takePicture())
        emit imageReceived({*picture, IPCamImageReceivedEvent::STREAM});
}

void JpgBuilder::resetStream()
{
    _stream = {};
    _unparsedSize = 0;
}

} // namespace ipcam
