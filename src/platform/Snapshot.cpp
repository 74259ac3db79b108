/*
 * Readies a camera JPEG by patching its bytes in memory, leaving the file on disk and the coded
 * picture as they are. The rotation overwrites an orientation value that the EXIF block already
 * has, and a block without one stays as it is. The texts go in as a comment segment right behind
 * that block.
 */
#include "platform/Snapshot.h"

#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <QFileInfo>

namespace platform {
namespace {

constexpr qsizetype START_MARKER_SIZE = 2;
/// A JPEG segment holds less than 64 KiB, and a caption needs nowhere near that.
constexpr qsizetype MAX_COMMENT_LENGTH = 1000;

/// Where the value of the orientation stands, in a big-endian EXIF block at the front of the file.
std::optional<qsizetype> findOrientation(QByteArrayView front)
{
    constexpr qsizetype TIFF_HEADER = 12;
    constexpr quint16 ORIENTATION_TAG = 0x0112;
    ByteReader reader(front);
    reader.seek(TIFF_HEADER);
    if (reader.u32() != 0x4D4D002A)
        return std::nullopt;
    // Offsets in the block count from its header, not from the start of the file.
    reader.seek(TIFF_HEADER + reader.u32());
    for (int entries = reader.u16(); entries > 0; --entries) {
        const quint16 tag = reader.u16();
        reader.skip(10);
        // An entry takes 12 bytes and its value the last 4, so the value starts 4 before the
        // position reached. ok() rejects an entry that runs past the end.
        if (reader.ok() && tag == ORIENTATION_TAG)
            return reader.position() - 4;
    }
    return std::nullopt;
}

quint16 orientationOf(int rotation)
{
    return QHash<int, quint16>{{90, 6}, {180, 3}, {270, 8}}.value(rotation, 1);
}

} // namespace

QString Snapshot::fileName() const
{
    // An empty list gives an empty name here, and the name of the file at path is used.
    const QString shown = QFileInfo(attachments.value(0).section(u'|', -1)).fileName();
    return shown.endsWith(".jpg") ? shown : QFileInfo(path).fileName();
}

std::optional<QByteArray> Snapshot::finished(const QStringList &texts) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray jpeg = file.readAll();
    const qsizetype exifEnd = START_MARKER_SIZE + exifSize;
    if (!jpeg.startsWith("\xFF\xD8") || exifSize < 0 || exifEnd > jpeg.size())
        return std::nullopt;

    if (const auto place = findOrientation(QByteArrayView(jpeg).first(exifEnd)))
        qToBigEndian(orientationOf(rotation), jpeg.data() + *place);
    if (const QByteArray comment = texts.join(u' ').simplified().left(MAX_COMMENT_LENGTH).toUtf8(); !comment.isEmpty())
        jpeg.insert(exifEnd, ByteWriter().u16(0xFFFE).u16(comment.size() + 2).bytes(comment).data());
    return jpeg;
}

} // namespace platform
