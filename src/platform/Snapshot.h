// A camera picture on its way to the photo library or into a mail.
#pragma once

#include <QStringList>

#include <optional>

namespace platform {

struct Snapshot
{
    /// A JPEG file with an EXIF segment right after its start marker.
    QString path;
    /// Clockwise, in degrees.
    int rotation = 0;
    /// With the segment's marker.
    int exifSize = 0;
    /// Each "file name|folder|type|name to show".
    QStringList attachments;

    /// The name to show, without any folder.
    QString fileName() const;
    /// The file, with the rotation entered as its EXIF orientation and the texts as a JPEG comment. The picture itself
    /// is not coded anew. None when the file cannot be read or is no such JPEG.
    std::optional<QByteArray> finished(const QStringList &texts = {}) const;
};

} // namespace platform
