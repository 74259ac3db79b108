// One question or resource record of a DNS message.
#pragma once

#include <QMap>
#include <QString>

#include <optional>
#include <variant>

namespace mdns {

struct DNSResourceRecord
{
    enum class Type { Question, A, CNAME, PTR, SRV, TXT, Unsupported };

    struct Service
    {
        quint16 priority = 0;
        quint16 weight = 0;
        quint16 port = 0;
        QString target;

        bool operator==(const Service &) const = default;
    };

    /// A key that came without "=" has no value, which is not the same as an empty one.
    using Attributes = QMap<QString, std::optional<QString>>;

    /// Nothing for a question; a text for A, CNAME and PTR; the raw bytes for an unsupported type.
    using Data = std::variant<std::monostate, QString, Service, Attributes, QByteArray>;

    Type type = Type::Question;
    QString name;
    /// As received, with the cache-flush or unicast-response bit.
    qint32 classType = 0;
    qint32 ttl = 0;
    Data data;
};

} // namespace mdns
