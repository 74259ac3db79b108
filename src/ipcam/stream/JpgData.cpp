/*
 * Puts a frame together in one buffer, where each chunk is copied to the place its sequence number
 * names. Beside it a list of ranges records which bytes have come, so order and repetition do not
 * matter. The picture is complete when that list has shrunk to the one announced range.
 */
#include "ipcam/stream/JpgData.h"

#include "ipcam/messages/CamAnswers.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ipcam {
namespace {

/// A word at a time: the mask's length divides a word's, so each word meets the mask at its start.
void unmask(char *bytes, size_t size, const ChunkMask &mask)
{
    std::array<char, sizeof(quint64)> pattern;
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = mask[i % mask.size()];
    // The cast keeps the bytes in memory order, so the result does not depend on the machine's
    // byte order.
    const auto word = std::bit_cast<quint64>(pattern);
    size_t i = 0;
    for (; i + sizeof word <= size; i += sizeof word) {
        quint64 chunk;
        std::memcpy(&chunk, bytes + i, sizeof chunk);
        chunk ^= word;
        std::memcpy(bytes + i, &chunk, sizeof chunk);
    }
    // The rest starts at a multiple of 8 and so still in step with the mask. A chunk of 900 bytes
    // takes 112 words and 4 single bytes.
    for (; i < size; ++i)
        bytes[i] = char(bytes[i] ^ mask[i % mask.size()]);
}

} // namespace

JpgData::JpgData(quint32 ackno, QByteArray buffer) : _ackno(ackno), _buffer(std::move(buffer))
{
    // Only the stored ranges are ever read, so what an earlier frame left in it does no harm.
    if (_buffer.size() != JPGBUF_MAX_SIZE + PACKAGE_SIZE || !_buffer.isDetached())
        _buffer = QByteArray(JPGBUF_MAX_SIZE + PACKAGE_SIZE, Qt::Uninitialized);
}

void JpgData::store(const P2PIPCam_IMGINF &information)
{
    _contentLength = information.contentLength;
    _deviceId = information.cam_username;
    // The picture starts right behind this message's payload: sequence number 100 with 40 bytes
    // gives 140.
    _offset = qint64(information.seqno()) + information.payload();
}

void JpgData::store(const P2PIPCamStructuredMsg &chunk, const ChunkMask &mask)
{
    // Added in 64 bits, so that a high sequence number cannot wrap round and pass the check below.
    const Range range{chunk.seqno(), qint64(chunk.seqno()) + chunk.payload()};
    if (chunk.msgType() == P2PIPCam_IMGSTR::MSG_TYPE)
        _offset = range.begin;
    const size_t size = chunk.payload();
    if (size == 0 || size > PACKAGE_SIZE || chunk.payload() > chunk.body().size() || range.end > _buffer.size())
        return;

    char *place = _buffer.data() + range.begin;
    std::copy_n(chunk.body().data(), size, place);
    // Works on the fresh copy, so a chunk that comes twice is still unmasked once.
    if (chunk.msgType() != P2PIPCam_IMGMID::MSG_TYPE)
        unmask(place, size, mask);
    markStored(range);
}

void JpgData::markStored(Range range)
{
    // From first up to last lie the ranges that overlap or touch the new one. With 0–900 and
    // 1800–2700 stored, 900–1800 meets both, and they become 0–2700.
    const auto first = std::ranges::lower_bound(_stored, range.begin, {}, &Range::end);
    const auto last = std::ranges::upper_bound(_stored, range.end, {}, &Range::begin);
    if (first == last) {
        _stored.insert(first, range);
    } else {
        *first = {std::min(range.begin, first->begin), std::max(range.end, std::prev(last)->end)};
        _stored.erase(std::next(first), last);
    }
}

bool JpgData::isComplete() const
{
    // Before an IMGINF the length is 0, which no stored range matches, as empty chunks are not
    // stored. The match also keeps the slice below inside the buffer.
    if (_stored.size() != 1 || _stored[0].begin != _offset || _stored[0].end != _offset + _contentLength
        || _contentLength >= JPGBUF_MAX_SIZE)
        return false;
    const QByteArrayView picture = QByteArrayView(_buffer).sliced(_offset, _contentLength);
    return picture.startsWith("\xFF\xD8") && picture.endsWith("\xFF\xD9");
}

QByteArray JpgData::image() const
{
    return isComplete() ? _buffer.sliced(_offset, _contentLength) : QByteArray();
}

} // namespace ipcam
