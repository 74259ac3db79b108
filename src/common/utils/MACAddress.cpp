/*
 * Keeps an address as six upper-case pairs or as none, and answers from these whether it is set
 * and whether its prefix is a listed one.
 */
#include "common/utils/MACAddress.h"

#include "platform/Settings.h"

#include <QRegularExpression>

namespace common {

void MACAddress::fromString(const QString &text)
{
    static const QRegularExpression pair("[0-9A-Fa-f]{2}");
    _address.clear();
    for (const QRegularExpressionMatch &match : pair.globalMatch(text))
        _address.append(match.captured().toUpper());
    if (_address.size() != 6)
        _address.clear();
}

bool MACAddress::isEmpty() const
{
    // While unset, both counts are 0, so that case is covered too.
    return _address.count("00") == _address.size();
}

bool MACAddress::isZumrak() const
{
    // Eight characters are three pairs with their two colons.
    return !isEmpty()
           && platform::Settings::getInstance()
                  ->list("maker.macPrefixes")
                  .contains(toString().left(8), Qt::CaseInsensitive);
}

} // namespace common
