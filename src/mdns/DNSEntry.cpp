#include "mdns/DNSEntry.h"

#include "mdns/DNSResponse.h"
#include "mdns/LocalLink.h"

#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>

namespace mdns {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.mdns.DNSEntry")

} // namespace

DNSEntry::DNSEntry(const DNSResponse &message)
{
    for (const DNSResourceRecord &record : message.allResourceRecords()) {
        if (record.type == DNSResourceRecord::Type::SRV) {
            _name = record.name;
            _id = std::get<DNSResourceRecord::Service>(record.data).target;
        } else if (record.type == DNSResourceRecord::Type::A && _addresses.size() < MAX_ADDRESSES) {
            _addresses.append(std::get<QString>(record.data));
        }
    }
}

bool DNSEntry::copyPropertiersFrom(const DNSEntry &other)
{
    if (_name == other._name && _id == other._id && _addresses == other._addresses)
        return false;
    _name = other._name;
    _id = other._id;
    _addresses = other._addresses;
    emit changed();
    return true;
}

common::Token DNSEntry::loadSerialNumber(common::ZhciDAO &dao, qsizetype mostAddresses)
{
    _timestamp = platform::Clock::current().elapsed();
    QStringList neighbours = _addresses;
    neighbours.removeIf([link = LocalLink()](const QString &address) { return !link.contains(address); });
    neighbours.sort();
    neighbours.removeDuplicates();
    neighbours.resize(std::min(neighbours.size(), mostAddresses));
    if (neighbours.isEmpty())
        return nullptr;

    common::Token token = dao.getSerialNumber(neighbours);
    token->addResponder(this, [this](const common::ResultEvent &event) {
        const QJsonObject answer = event.result.toJsonObject();
        _serialNumber = serialNumberOf(answer["result"].toVariant().toString());
        _address = answer["address"].toString();
        qCDebug(lc).noquote() << "Found SerialNumber:" << _address << "-->" << _serialNumber;
        emit changed();
    });
    return token;
}

// Kept as text, since serial numbers have more digits than a double holds.
bool DNSEntry::isGateway() const
{
    return _id.startsWith("zumrakdomvari", Qt::CaseInsensitive)
           || _id.startsWith("zumrak-domvari", Qt::CaseInsensitive);
}

QString DNSEntry::serialNumberOf(const QString &text)
{
    QStringView digits = QStringView(text).trimmed();
    if (!std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits.toString();
}

} // namespace mdns
