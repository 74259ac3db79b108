// A hardware address: parsed from any usual spelling, printed, and told apart by its maker.
#pragma once

#include <QStringList>

namespace common {

class MACAddress
{
public:
    explicit MACAddress(const QString &text = "00:00:00:00:00:00") { fromString(text); }

    /// Any text with exactly six pairs of hexadecimal digits sets the address; every other leaves it unset.
    void fromString(const QString &text);
    /// Upper case; empty while unset.
    QString toString(const QString &separator = ":") const { return _address.join(separator); }

    /// Unset, or all zeros.
    bool isEmpty() const;
    /// Whether it begins with one of the prefixes of the setting `maker.macPrefixes`.
    bool isZumrak() const;

    bool operator==(const MACAddress &other) const = default;

private:
    QStringList _address;
};

} // namespace common
