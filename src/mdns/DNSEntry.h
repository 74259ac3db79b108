// One service instance that the mDNS browser has heard of, and its identification as a device.
#pragma once

#include "common/dao/ZhciDAO.h"
#include "platform/Clock.h"

#include <QObject>

namespace mdns {

struct DNSResponse;

class DNSEntry : public QObject
{
    Q_OBJECT

public:
    /// A host has an address for each of its few interfaces, and each address costs a request.
    static constexpr qsizetype MAX_ADDRESSES = 16;

    DNSEntry() = default;
    /// Takes the last SRV record and all A records of the message.
    explicit DNSEntry(const DNSResponse &message);

    /// The name of the service instance; empty when the message had no SRV record.
    const QString &name() const { return _name; }
    /// The name of the service's host, by which entries are told apart; likewise empty.
    const QString &id() const { return _id; }
    const QStringList &addresses() const { return _addresses; }

    bool equals(const DNSEntry &other) const { return _id == other._id; }
    /// Its host name is one that the gateways announce, whoever sent it.
    bool isGateway() const;
    /// Takes the name, the id and the addresses, and tells whether any of them differed.
    bool copyPropertiersFrom(const DNSEntry &other);

    /// Asks its addresses on the local link for the serial number, at most that many of them, the lowest first; no
    /// token when there is no such address.
    common::Token loadSerialNumber(common::ZhciDAO &dao, qsizetype mostAddresses = MAX_ADDRESSES);

    /// Digits without leading zeros; empty until a device has answered with a number.
    const QString &serialNumber() const { return _serialNumber; }
    /// "http://" and the IPv4 address that answered.
    const QString &address() const { return _address; }
    /// When loadSerialNumber() was last called, on the scale of Clock::elapsed().
    platform::Clock::Duration timestamp() const { return _timestamp; }

    /// The digits without leading zeros, or nothing for a text that is no number.
    static QString serialNumberOf(const QString &text);

signals:
    void changed();

private:
    QString _name;
    QString _id;
    QStringList _addresses;
    QString _serialNumber;
    QString _address;
    platform::Clock::Duration _timestamp{};
};

} // namespace mdns
