// How the cameras' bytes read as text.
#pragma once

#include <QString>

namespace ipcam {

/// A field of fixed width: UTF-8 up to the first zero byte.
QString fieldText(QByteArrayView field);
/// Four bytes in network order as a dotted address.
QString addressText(QByteArrayView bytes);
/// Six bytes as lower-case pairs joined by ":".
QString macText(QByteArrayView bytes);

/// In lower case, with at least two digits.
QString hexToString(quint32 value);
/// In lower case, two digits a byte.
QString dumpByteArray(QByteArrayView bytes);

} // namespace ipcam
