// One frame while its datagrams arrive, in any order and any number of times.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace ipcam {

class P2PIPCamStructuredMsg;
struct P2PIPCam_IMGINF;

/// What the cameras lay over the first and the last chunk of a picture, repeated from the chunk's first byte.
using ChunkMask = std::array<char, 4>;

class JpgData
{
public:
    /// The largest chunk that a camera sends.
    static constexpr qsizetype PACKAGE_SIZE = 900;
    /// The size of a camera's own picture buffer: every picture is shorter.
    static constexpr qsizetype JPGBUF_MAX_SIZE = 104448;

    /// Takes the memory of an earlier frame, if any, so that a stream of pictures does not ask the system for new
    /// memory for each of them.
    explicit JpgData(quint32 ackno, QByteArray buffer = {});
    /// Gives the memory back when the frame is done with.
    QByteArray takeBuffer() && { return std::move(_buffer); }

    quint32 ackno() const { return _ackno; }
    const QString &deviceId() const { return _deviceId; }

    void store(const P2PIPCam_IMGINF &information);
    /// A chunk that does not fit the frame or its own datagram adds nothing.
    void store(const P2PIPCamStructuredMsg &chunk, const ChunkMask &mask);

    /// Whether exactly the announced bytes have arrived, and they begin and end as a JPEG does.
    bool isComplete() const;
    /// Empty until the frame is complete.
    QByteArray image() const;

private:
    struct Range
    {
        qint64 begin;
        qint64 end;
    };

    void markStored(Range range);

    quint32 _ackno;
    QString _deviceId;
    qint64 _contentLength = 0;
    qint64 _offset = 0;
    /// Only the stored ranges are ever read.
    QByteArray _buffer;
    /// Sorted, with a gap between any two; so a frame that arrives in order has one.
    std::vector<Range> _stored;
};

} // namespace ipcam
