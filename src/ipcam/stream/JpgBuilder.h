// Makes pictures: from the datagrams of a camera's frames, and from the stream of a demo camera.
#pragma once

#include "ipcam/events/CamEvents.h"
#include "ipcam/messages/CamAnswers.h"
#include "ipcam/messages/CamRequests.h"
#include "ipcam/stream/JpgData.h"
#include "ipcam/stream/StreamHandler.h"

namespace ipcam {

class JpgBuilder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint brokenFrames READ brokenFrames NOTIFY brokenFramesChanged)

public:
    /// The frame under way, and the one before it, whose stragglers may still come.
    static constexpr size_t MAX_IMAGE_COUNT = 2;

    explicit JpgBuilder(const ChunkMask &mask, QObject *parent = nullptr) : QObject(parent), _mask(mask) { }

    void processPacket(const P2PIPCam_IMGINF &information);
    void processPacket(const P2PIPCam_IMGSTR &chunk) { storeChunk(chunk); }
    void processPacket(const P2PIPCam_IMGMID &chunk) { storeChunk(chunk); }
    /// Gives the acknowledgement to send, whether or not the frame is complete.
    P2PIPCam_WEBDAT processPacket(const P2PIPCam_IMGEND &chunk);
    /// Gives the frame up if it is still open, and then gives the acknowledgement to send.
    std::optional<P2PIPCam_WEBDAT> processPacket(const P2PIPCam_ACK &question);

    void processStream(QByteArrayView delivery);
    /// Reads what the last deliveries have left, as no more will follow.
    void flushStream();
    /// Forgets what is left of the stream before.
    void resetStream();

    /// How many frames were pushed out by newer ones before they were complete.
    uint brokenFrames() const { return _brokenFrames; }

signals:
    void imageReceived(const ipcam::IPCamImageReceivedEvent &event);
    void brokenFramesChanged();

private:
    using Frames = std::vector<JpgData>;

    Frames::iterator find(quint32 frameId);
    Frames::iterator findOrOpen(quint32 frameId);
    void storeChunk(const P2PIPCamStructuredMsg &chunk);
    void raiseIfComplete(Frames::iterator frame);
    void close(Frames::iterator frame);

    ChunkMask _mask;
    /// The oldest first.
    Frames _frames;
    /// The memory of the frame closed last, for the next one.
    QByteArray _spare;
    uint _brokenFrames = 0;

    StreamHandler _stream;
    qsizetype _unparsedSize = 0;
};

} // namespace ipcam
