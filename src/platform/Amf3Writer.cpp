#include "platform/Amf3.h"
#include "platform/Amf3Marker.h"
#include "platform/ByteWriter.h"

#include <QDateTime>

#include <bit>

namespace platform::Amf3 {
namespace {

constexpr auto LIST_TYPE = "de.zumrak.common.RecordList";
constexpr qint64 U29_END = 1 << 29;

/// Texts and traits that recur are written as references. Objects never are, since a QVariant has no identity.
class Writer
{
public:
    QByteArray document(const QVariant &root)
    {
        value(root, 0);
        return _out.data();
    }

private:
    void marker(Marker type) { _out.u8(quint8(type)); }
    void real(double number) { _out.bigEndian(std::bit_cast<quint64>(number)); }

    void u29(qint64 number)
    {
        if (number >= U29_END)
            throw StoreError("a value is too large");
        // Seven bits to a byte, but a fourth byte holds eight.
        const int lastBits = number < 1 << 21 ? 7 : 8;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (lastBits == 8 || number >> shift)
                _out.u8(quint8(number >> shift | 0x80));
        }
        _out.u8(quint8(number & ((1 << lastBits) - 1)));
    }

    void run(const QByteArray &bytes)
    {
        u29(bytes.size() << 1 | INLINE);
        _out.bytes(bytes);
    }

    void string(const QString &text)
    {
        if (const auto known = _strings.constFind(text); known != _strings.cend())
            return u29(*known << 1);
        if (!text.isEmpty())
            _strings.insert(text, _strings.size());
        run(text.toUtf8());
    }

    void whole(const QVariant &number)
    {
        if (number.toDouble() < -U29_END / 2.0 || number.toDouble() >= U29_END / 2.0)
            return value(number.toDouble(), 0);
        marker(Marker::Integer);
        u29(number.toLongLong() & (U29_END - 1));
    }

    /// Opens a value that may hold others, and gives their depth.
    int open(Marker type, int depth)
    {
        if (depth >= MAX_DEPTH)
            throw StoreError("the value is nested too deeply");
        marker(type);
        return depth + 1;
    }

    void array(const QVariantList &elements, int depth)
    {
        const int inner = open(Marker::Array, depth);
        u29(elements.size() << 1 | INLINE);
        string("");
        for (const QVariant &element : elements)
            value(element, inner);
    }

    void traits(quint32 kind, const QString &type, const QStringList &members)
    {
        const QStringList key = QStringList{QString::number(kind), type} + members;
        if (const auto known = _traits.constFind(key); known != _traits.cend())
            return u29(*known << 2 | INLINE);
        _traits.insert(key, _traits.size());
        u29(members.size() << 4 | kind | INLINE_TRAITS | INLINE);
        string(type);
        for (const QString &name : members)
            string(name);
    }

    // With fixed members, since the empty name would end a run of dynamic ones.
    void object(const TypedObject &record, int depth)
    {
        const int inner = open(Marker::Object, depth);
        traits(0, record.type, record.members.keys());
        for (const QVariant &member : record.members)
            value(member, inner);
    }

    void externalList(const ExternalList &list, int depth)
    {
        const int inner = open(Marker::Object, depth);
        traits(EXTERNALIZABLE, LIST_TYPE, {});
        array(list.elements, inner);
    }

    void value(const QVariant &item, int depth)
    {
        if (item.metaType() == QMetaType::fromType<TypedObject>())
            return object(item.value<TypedObject>(), depth);
        if (item.metaType() == QMetaType::fromType<ExternalList>())
            return externalList(item.value<ExternalList>(), depth);

        switch (item.typeId()) {
        case QMetaType::UnknownType:
            return marker(Marker::Undefined);
        case QMetaType::Nullptr:
            return marker(Marker::Null);
        case QMetaType::Bool:
            return marker(item.toBool() ? Marker::True : Marker::False);
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return whole(item);
        case QMetaType::Float:
        case QMetaType::Double:
            marker(Marker::Double);
            return real(item.toDouble());
        case QMetaType::QString:
            if (item.toString().isNull())
                return marker(Marker::Null);
            marker(Marker::String);
            return string(item.toString());
        case QMetaType::QDateTime:
            if (!item.toDateTime().isValid())
                return marker(Marker::Null);
            open(Marker::Date, depth);
            u29(INLINE);
            return real(double(item.toDateTime().toMSecsSinceEpoch()));
        case QMetaType::QByteArray:
            if (item.toByteArray().isNull())
                return marker(Marker::Null);
            open(Marker::ByteArray, depth);
            return run(item.toByteArray());
        case QMetaType::QVariantList:
        case QMetaType::QStringList:
            return array(item.toList(), depth);
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return object({"", item.toMap()}, depth);
        default:
            throw StoreError(QString("a %1 cannot be stored").arg(item.typeName()));
        }
    }

    ByteWriter _out;
    QHash<QString, qsizetype> _strings;
    QHash<QStringList, qsizetype> _traits;
};

} // namespace

QByteArray write(const QVariant &value)
{
    return Writer().document(value);
}

} // namespace platform::Amf3
