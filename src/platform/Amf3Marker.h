// The first byte of each AMF3 value.
#pragma once

#include <QtGlobal>

namespace platform::Amf3 {

enum class Marker : quint8 {
    Undefined = 0,
    Null = 1,
    False = 2,
    True = 3,
    Integer = 4,
    Double = 5,
    String = 6,
    XmlDocument = 7,
    Date = 8,
    Array = 9,
    Object = 10,
    Xml = 11,
    ByteArray = 12,
};

// The low bits of the number that opens a text, an object and the like. Without INLINE the rest is a reference.
inline constexpr quint32 INLINE = 1;
inline constexpr quint32 INLINE_TRAITS = 2;
inline constexpr quint32 EXTERNALIZABLE = 4;
inline constexpr quint32 DYNAMIC = 8;

} // namespace platform::Amf3
