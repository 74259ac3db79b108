// A DNS message (RFC 1035) and its lenient reader.
#pragma once

#include "mdns/DNSResourceRecord.h"

#include <QList>

namespace mdns {

struct DNSResponse
{
    /// Never fails: a damaged message yields the records that were whole before the damage. No flag is looked at.
    static DNSResponse parse(QByteArrayView datagram);

    /// The four sections in message order.
    QList<DNSResourceRecord> allResourceRecords() const { return questions + answers + authorities + additionals; }

    quint16 transactionID = 0;
    QList<DNSResourceRecord> questions;
    QList<DNSResourceRecord> answers;
    QList<DNSResourceRecord> authorities;
    QList<DNSResourceRecord> additionals;
};

} // namespace mdns
