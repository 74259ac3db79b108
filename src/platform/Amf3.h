// AMF3, the binary form in which the stores keep their values.
#pragma once

#include "platform/StoreFile.h"

#include <QVariant>

/// A value is a QVariant: invalid (undefined), nullptr, bool, a number, QString, QDateTime, QByteArray, QVariantList,
/// QVariantMap (a plain object), or one of the two types below. A null text or byte array and an invalid date are
/// written as null; whole numbers beyond 29 bits come back as double.
namespace platform::Amf3 {

/// An object that carries the name of its type.
struct TypedObject
{
    QString type;
    QVariantMap members;

    bool operator==(const TypedObject &other) const = default;
};

/// Written as an externalizable object around one array. It is read back as a QVariantList.
struct ExternalList
{
    QVariantList elements;
};

/// Records nest a few levels; reading and every later walk recurse, so the depth must stay far from the stack's end.
inline constexpr int MAX_DEPTH = 64;

/// The bytes must be exactly one value. Throws StoreError.
QVariant read(QByteArrayView bytes);
/// Throws StoreError for a value that has no AMF3 form, or nests too deeply to be read back.
QByteArray write(const QVariant &value);

} // namespace platform::Amf3
