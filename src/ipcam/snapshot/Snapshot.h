// One picture of a camera that the user wants to keep, and the JPEG file that it becomes.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace ipcam {

struct Snapshot
{
    /// The length of the APP1 segment that addExifData() puts in, with its marker.
    static constexpr int EXIF_LENGTH = 108;

    QString name;
    /// Empty for a stream camera.
    QString macAddress;
    /// The JPEG as the camera sent it.
    QByteArray frame;
    /// In degrees, clockwise.
    int rotation = 0;
    QSize size;

    /// The EXIF code for the rotation; 0 for one that has none.
    quint16 orientation() const;
    /// The frame with an EXIF block behind its start marker.
    QByteArray addExifData(quint16 orientation) const;
};

} // namespace ipcam
