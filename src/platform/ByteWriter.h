// Builds a message from numbers and runs of bytes.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace platform {

// Appends every value to one growing array and returns itself, so calls chain and the order of the
// calls is the order of the bytes. The u8, u16 and u32 calls only fix the width: u16(0x0102) adds
// 01 02.
class ByteWriter
{
public:
    const QByteArray &data() const { return _data; }

    ByteWriter &bytes(QByteArrayView bytes)
    {
        _data.append(bytes);
        return *this;
    }

    ByteWriter &zeros(qsizetype count)
    {
        _data.append(count, '\0');
        return *this;
    }

    // The argument's type sets the width, so a plain int adds four bytes even when its value is
    // small.
    template <typename T>
    ByteWriter &bigEndian(T value)
    {
        char field[sizeof(T)];
        qToBigEndian(value, field);
        return bytes(QByteArrayView(field, sizeof(T)));
    }

    template <typename T>
    ByteWriter &littleEndian(T value)
    {
        char field[sizeof(T)];
        qToLittleEndian(value, field);
        return bytes(QByteArrayView(field, sizeof(T)));
    }

    // In network byte order.
    ByteWriter &u8(quint8 value) { return bigEndian(value); }
    ByteWriter &u16(quint16 value) { return bigEndian(value); }
    ByteWriter &u32(quint32 value) { return bigEndian(value); }

private:
    QByteArray _data;
};

} // namespace platform
