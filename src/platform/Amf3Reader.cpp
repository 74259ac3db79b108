#include "platform/Amf3.h"
#include "platform/Amf3Marker.h"
#include "platform/ByteReader.h"

#include <QDateTime>

#include <bit>
#include <cmath>

namespace platform::Amf3 {
namespace {

/// References let a small file stand for a huge tree, so what counts is the size with every reference spelled out.
constexpr qint64 MAX_EXPANDED_SIZE = 4 * StoreFile::MAX_SIZE;
/// About what one value takes in memory.
constexpr qint64 VALUE_SIZE = 64;
/// The range of AMF3's dates, in milliseconds around 1970.
constexpr double MAX_DATE = 8.64e15;

class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : _in(bytes) { }

    QVariant document()
    {
        QVariant result = value();
        if (!_in.atEnd())
            throw StoreError("bytes follow the value");
        return result;
    }

private:
    struct Traits
    {
        QString type;
        bool externalizable = false;
        bool dynamic = false;
        QStringList members;
    };

    /// A value that later ones may refer to. It has none while it is still being read.
    struct Shared
    {
        std::optional<QVariant> value;
        qint64 size = 0;
        int height = 0;
    };

    QByteArrayView bytes(qsizetype count)
    {
        const QByteArrayView run = _in.bytes(count);
        if (!_in.ok())
            throw StoreError("the data end too early");
        return run;
    }

    quint8 byte() { return quint8(bytes(1).front()); }
    double real() { return std::bit_cast<double>(qFromBigEndian<quint64>(bytes(8).data())); }

    quint32 u29()
    {
        quint32 number = 0;
        for (int i = 0; i < 3; ++i) {
            const quint8 next = byte();
            number = number << 7 | (next & 0x7F);
            if (next < 0x80)
                return number;
        }
        return number << 8 | byte();
    }

    void grow(qint64 size)
    {
        _size += size;
        if (_size > MAX_EXPANDED_SIZE)
            throw StoreError("the value is too large");
    }

    void reach(int depth)
    {
        _deepest = std::max(_deepest, depth);
        if (depth > MAX_DEPTH)
            throw StoreError("the value is nested too deeply");
    }

    template <typename T>
    static const T &referred(const QList<T> &table, quint32 index)
    {
        if (index >= table.size())
            throw StoreError("a reference leads nowhere");
        return table[index];
    }

    QString string()
    {
        const quint32 header = u29();
        if (header == INLINE)
            return "";
        const QString text = header & INLINE ? _strings.emplaceBack(QString::fromUtf8(bytes(header >> 1)))
                                             : referred(_strings, header >> 1);
        grow(VALUE_SIZE + text.size());
        return text;
    }

    QVariant value()
    {
        grow(VALUE_SIZE);
        switch (const auto marker = Marker(byte())) {
        case Marker::Undefined:
            return {};
        case Marker::Null:
            return QVariant::fromValue(nullptr);
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer:
            return qint32(u29() << 3) >> 3;
        case Marker::Double:
            return real();
        case Marker::String:
            return string();
        case Marker::Date:
            return shared(&Reader::date);
        case Marker::Array:
            return shared(&Reader::array);
        case Marker::Object:
            return shared(&Reader::object);
        case Marker::XmlDocument:
        case Marker::Xml:
            return shared(&Reader::xml);
        case Marker::ByteArray:
            return shared(&Reader::byteArray);
        }
        throw StoreError("a value is of an unknown type");
    }

    QVariant shared(QVariant (Reader::*readInline)(quint32 header))
    {
        const quint32 header = u29();
        if (!(header & INLINE)) {
            const Shared &earlier = referred(_shared, header >> 1);
            if (!earlier.value)
                throw StoreError("a value contains itself");
            grow(earlier.size);
            reach(_depth + earlier.height);
            return *earlier.value;
        }

        const qsizetype index = _shared.size();
        _shared.emplaceBack();
        const qint64 sizeBefore = _size;
        const int deepestBefore = std::exchange(_deepest, 0);
        reach(++_depth);
        QVariant result = (this->*readInline)(header);
        --_depth;
        _shared[index] = {result, _size - sizeBefore, _deepest - _depth};
        reach(deepestBefore);
        return result;
    }

    QVariant date(quint32)
    {
        const double milliseconds = real();
        return std::abs(milliseconds) <= MAX_DATE ? QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC)
                                                  : QDateTime();
    }

    QVariant byteArray(quint32 header)
    {
        grow(header >> 1);
        return bytes(header >> 1).toByteArray();
    }

    QVariant xml(quint32 header) { return QString::fromUtf8(byteArray(header).toByteArray()); }

    void readNamedMembers(QVariantMap &members)
    {
        for (QString name = string(); !name.isEmpty(); name = string())
            members.insert(name, value());
    }

    /// An array with named members becomes a plain object that has its elements under their numbers.
    QVariant array(quint32 header)
    {
        QVariantMap named;
        readNamedMembers(named);
        QVariantList elements;
        for (quint32 count = header >> 1; count > 0; --count)
            elements.append(value());
        if (named.isEmpty())
            return elements;
        for (qsizetype i = 0; i < elements.size(); ++i)
            named.insert(QString::number(i), elements[i]);
        return named;
    }

    Traits traits(quint32 header)
    {
        if (!(header & INLINE_TRAITS))
            return referred(_traits, header >> 2);
        Traits result{string(), (header & EXTERNALIZABLE) != 0, (header & DYNAMIC) != 0};
        for (quint32 count = result.externalizable ? 0 : header >> 4; count > 0; --count) {
            grow(VALUE_SIZE);
            result.members.append(string());
        }
        return _traits.emplaceBack(result);
    }

    QVariant object(quint32 header)
    {
        const Traits shape = traits(header);
        if (shape.externalizable) {
            QVariant content = value();
            if (content.typeId() != QMetaType::QVariantList)
                throw StoreError("an externalizable object is no list");
            return content;
        }
        QVariantMap members;
        for (const QString &name : shape.members) {
            grow(name.size());
            members.insert(name, value());
        }
        if (shape.dynamic)
            readNamedMembers(members);
        return shape.type.isEmpty() ? QVariant(members) : QVariant::fromValue(TypedObject{shape.type, members});
    }

    ByteReader _in;
    QStringList _strings;
    QList<Traits> _traits;
    QList<Shared> _shared;
    qint64 _size = 0;
    int _depth = 0;
    int _deepest = 0;
};

} // namespace

QVariant read(QByteArrayView bytes)
{
    return Reader(bytes).document();
}

} // namespace platform::Amf3
