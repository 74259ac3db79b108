/*
 * Turns a rotation into its EXIF code and builds a new file from a fixed EXIF block and the
 * camera's JPEG.
 */
#include "ipcam/snapshot/Snapshot.h"

#include "platform/ByteWriter.h"

namespace ipcam {

namespace {

constexpr quint16 START_OF_IMAGE = 0xFFD8;
constexpr quint16 APP1 = 0xFFE1;
constexpr int MARKER_LENGTH = 2;
constexpr quint16 TIFF_MAGIC = 42;
constexpr quint32 FIRST_DIRECTORY = 8;
constexpr quint16 TYPE_SHORT = 3;

enum Tag : quint16 {
    SubfileType = 0x00FF,
    ImageWidth = 0x0100,
    ImageLength = 0x0101,
    Orientation = 0x0112,
    Flash = 0x9209,
    WhiteBalance = 0xA403,
    MeteringMode = 0x9207,
};

} // namespace

quint16 Snapshot::orientation() const
{
    switch (rotation) {
    case 0:
        return 1;
    case 90:
        return 6;
    case 180:
        return 3;
    case 270:
        return 8;
    default:
        return 0;
    }
}

QByteArray Snapshot::addExifData(quint16 orientation) const
{
    const std::pair<Tag, int> entries[] = {
        {SubfileType, 1},
        {ImageWidth, size.width()},
        {ImageLength, size.height()},
        {Orientation, orientation},
        {Flash, 0},
        {WhiteBalance, 0},
        {MeteringMode, 0},
    };

    platform::ByteWriter file;
    // The length field leaves out the marker, so it holds 106. The whole is 10 bytes up to here, 8
    // of TIFF header, 2 of count, 7 entries of 12 and 4 at the end: 108. Another entry needs
    // EXIF_LENGTH raised by 12.
    file.u16(START_OF_IMAGE).u16(APP1).u16(EXIF_LENGTH - MARKER_LENGTH).bytes("Exif").zeros(2);
    file.bytes("MM").u16(TIFF_MAGIC).u32(FIRST_DIRECTORY).u16(std::size(entries));
    for (const auto &[tag, value] : entries)
        file.u16(tag).u16(TYPE_SHORT).u32(1).u16(static_cast<quint16>(value)).zeros(2);
    // The zero says that no further directory follows. The frame loses its own start marker, since
    // one is already written.
    return file.u32(0).bytes(frame.mid(MARKER_LENGTH)).data();
}

} // namespace ipcam
