// One function of a gateway's zHCI interface: its target and key, and for a write its value.
#pragma once

#include <QString>

namespace common {

struct ZhciFunction
{
    const char *target;
    const char *key;
    QString value;

    ZhciFunction getCloneWithValue(const QString &newValue) const { return {target, key, newValue}; }
    ZhciFunction getCloneWithYesNoValue(bool yes) const { return getCloneWithValue(yes ? "yes" : "no"); }
};

} // namespace common
