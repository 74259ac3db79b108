/*
 * Small conversions without state, from raw bytes or numbers to text.
 */
#include "ipcam/utils/WireText.h"

#include <QStringList>

namespace ipcam {

QString fieldText(QByteArrayView field)
{
    const qsizetype end = field.indexOf('\0');
    return QString::fromUtf8(end < 0 ? field : field.first(end));
}

QString addressText(QByteArrayView bytes)
{
    QStringList octets;
    // Without the cast a signed char would turn 0xC0 into -64 instead of 192.
    for (const char byte : bytes)
        octets.append(QString::number(quint8(byte)));
    return octets.join(u'.');
}

QString macText(QByteArrayView bytes)
{
    return bytes.toByteArray().toHex(':');
}

QString hexToString(quint32 value)
{
    // 0xA gives "0a"; longer numbers are not cut.
    return QString::number(value, 16).rightJustified(2, u'0');
}

QString dumpByteArray(QByteArrayView bytes)
{
    return bytes.toByteArray().toHex();
}

} // namespace ipcam
