/*
 * Works on the text of the masks: a mask is looked up among the 32 that exist, a prefix length is
 * shifted into one.
 */
#include "domvari/model/NetworkUtils.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace domvari::NetworkUtils {
namespace {

constexpr int ADDRESS_BITS = 32;

QString leadingNumber(const QString &part)
{
    // A hexadecimal part counts too: "0x1F" gives 31 and "12ab" gives 12. An empty part matches
    // nothing, its captures are empty, and so it becomes "NaN".
    static const QRegularExpression NUMBER(R"(^\s*([+-]?)(?:0[xX]([0-9A-Fa-f]+)|([0-9]+)))");
    const QRegularExpressionMatch match = NUMBER.match(part);
    const bool isHex = match.hasCaptured(2);
    bool ok = false;
    const qint64 number = (match.captured(1) + match.captured(isHex ? 2 : 3)).toLongLong(&ok, isHex ? 16 : 10);
    return ok ? QString::number(number) : "NaN";
}

QString maskOf(int prefixLength)
{
    // Needs a length of 1 to 32, since shifting 32 bits by 32 is undefined; 24 leaves 0xFFFFFF00,
    // which is 255.255.255.0.
    return QHostAddress(~quint32(0) << (ADDRESS_BITS - prefixLength)).toString();
}

} // namespace

QString trim(const QString &dotted)
{
    if (dotted.isEmpty())
        return {};
    QStringList parts = dotted.split(u'.');
    for (QString &part : parts)
        part = leadingNumber(part);
    return parts.join(u'.');
}

std::optional<QString> netmaskV4ToPrefixLength(const QString &mask)
{
    const QString trimmed = trim(mask);
    for (int length = 1; length <= ADDRESS_BITS; ++length) {
        if (maskOf(length) == trimmed)
            return QString::number(length);
    }
    return std::nullopt;
}

std::optional<QString> prefixLengthToNetmask(const QString &prefixLength)
{
    const int length = prefixLength.toInt();
    // The round trip refuses other spellings of a length, such as "024" or "+24".
    if (length < 1 || length > ADDRESS_BITS || QString::number(length) != prefixLength)
        return std::nullopt;
    return maskOf(length);
}

bool isValidNetmask(const QString &mask)
{
    return netmaskV4ToPrefixLength(mask).has_value();
}

} // namespace domvari::NetworkUtils
