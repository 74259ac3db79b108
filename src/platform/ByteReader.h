// Reads numbers and runs of bytes from untrusted data without ever leaving its bounds.
#pragma once

#include <QByteArrayView>
#include <QtEndian>

namespace platform {

/// A read that does not fit gives zero or nothing and makes ok() false for good, so a parser reads all its fields and
/// asks once. The data must outlive the reader and the views that it hands out.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView data) : _data(data) { }

    bool ok() const { return _ok; }
    /// Marks the data as bad for a reason that only the parser knows.
    void fail() { _ok = false; }

    qsizetype position() const { return _position; }
    qsizetype remaining() const { return _ok ? _data.size() - _position : 0; }
    bool atEnd() const { return remaining() == 0; }

    void seek(qsizetype position)
    {
        if (position < 0 || position > _data.size())
            fail();
        else
            _position = position;
    }

    void skip(qsizetype count) { bytes(count); }

    QByteArrayView bytes(qsizetype count)
    {
        if (!_ok || count < 0 || count > remaining()) {
            fail();
            return {};
        }
        _position += count;
        return _data.sliced(_position - count, count);
    }

    QByteArrayView rest() { return bytes(remaining()); }

    /// The bytes up to the next zero byte, which is passed over.
    QByteArrayView zeroTerminated()
    {
        const qsizetype end = _data.indexOf('\0', _position);
        const QByteArrayView text = bytes(end < 0 ? -1 : end - _position);
        skip(1);
        return text;
    }

    template <typename T>
    T bigEndian()
    {
        const QByteArrayView field = bytes(sizeof(T));
        return _ok ? qFromBigEndian<T>(field.data()) : T{};
    }

    template <typename T>
    T littleEndian()
    {
        const QByteArrayView field = bytes(sizeof(T));
        return _ok ? qFromLittleEndian<T>(field.data()) : T{};
    }

    // In network byte order.
    quint8 u8() { return bigEndian<quint8>(); }
    quint16 u16() { return bigEndian<quint16>(); }
    quint32 u32() { return bigEndian<quint32>(); }

private:
    QByteArrayView _data;
    qsizetype _position = 0;
    bool _ok = true;
};

} // namespace platform
