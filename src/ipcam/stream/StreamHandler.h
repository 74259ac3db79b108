// Cuts a multipart JPEG stream into its pictures, wherever its deliveries happen to end.
#pragma once

#include <QByteArray>

#include <optional>

namespace ipcam {

class StreamHandler
{
public:
    /// Several times a full-HD JPEG. A part that announces more is skipped and not held.
    static constexpr qsizetype MAX_PICTURE_SIZE = 4 * 1024 * 1024;
    /// Far longer than any header line. What runs longer is the body of a part that is being skipped.
    static constexpr qsizetype MAX_LINE_SIZE = 4096;

    void append(QByteArrayView bytes) { _buffer.append(bytes); }
    /// The next picture that has arrived whole.
    std::optional<QByteArray> takePicture();

private:
    std::optional<QByteArray> takeLine();
    QByteArray take(qsizetype count);

    QByteArray _buffer;
    bool _inContent = false;
    qsizetype _contentLength = 0;
};

} // namespace ipcam
