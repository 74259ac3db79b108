/*
 * Reads header lines until an empty one ends a header that announced a length, then waits for that
 * many bytes. The state outlasts each call, so a later one goes on where the data ran out.
 */
#include "ipcam/stream/StreamHandler.h"

namespace ipcam {

std::optional<QByteArray> StreamHandler::takePicture()
{
    constexpr QByteArrayView LENGTH_HEADER = "Content-Length:";

    while (!_inContent) {
        const std::optional<QByteArray> line = takeLine();
        if (!line)
            return std::nullopt;
        if (line->isEmpty()) {
            _inContent = _contentLength > 0;
        } else if (line->startsWith(LENGTH_HEADER)) {
            // Text that is no number gives 0 too. The body of such a part is then read as lines.
            const qint64 length = line->sliced(LENGTH_HEADER.size()).trimmed().toLongLong();
            _contentLength = length <= MAX_PICTURE_SIZE ? length : 0;
        }
    }
    if (_buffer.size() < _contentLength)
        return std::nullopt;
    _inContent = false;
    return take(std::exchange(_contentLength, 0));
}

std::optional<QByteArray> StreamHandler::takeLine()
{
    // Trimming also drops the "\r", so a bare "\r\n" counts as empty.
    if (const qsizetype end = _buffer.indexOf('\n'); end >= 0)
        return take(end + 1).trimmed();
    if (_buffer.size() > MAX_LINE_SIZE)
        _buffer.clear();
    return std::nullopt;
}

QByteArray StreamHandler::take(qsizetype count)
{
    const QByteArray front = _buffer.first(count);
    _buffer.remove(0, count);
    return front;
}

} // namespace ipcam
