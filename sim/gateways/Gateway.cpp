/*
 * Simulates a home gateway that is found by mDNS, read and written over zHCI, and opened through a
 * portal login. answerQuery() tells a client where the portal is, with messages laid out by
 * answer(); read() and write() share the values map; logIn() checks the account and asks
 * webInterface for a link. The public fields are consulted while requests are handled, so changing
 * them affects later answers.
 */
#include "sim/gateways/Gateway.h"

#include <QDataStream>
#include <QJsonObject>

using namespace std::chrono_literals;

namespace sim {
namespace {

constexpr quint16 MDNS_PORT = 5353;
constexpr quint16 ZHCI_PORT = 22879;
// Also the offset of the question's name, which directly follows the DNS header.
constexpr quint16 HEADER_SIZE = 12;
/// What RFC 6762 prescribes for an answer to a plain resolver.
constexpr quint32 TTL = 10;

// QDataStream writes big-endian, as DNS wants, and each value takes the width of its type, which
// is why callers cast.
QByteArray fields(auto... values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
}

// The length byte counts UTF-8 bytes, not characters: "Mühlbach" gets 9. A DNS label may have at
// most 63.
QByteArray counted(const QString &text)
{
    return char(text.toUtf8().size()) + text.toUtf8();
}

// "_http._tcp.local" becomes 5 "_http", 4 "_tcp", 5 "local" and a closing 0, 18 bytes in all.
QByteArray dnsName(const QString &dotted)
{
    QByteArray name;
    for (const QString &label : dotted.split(u'.'))
        name += counted(label);
    return name + '\0';
}

// A compressed name: two set top bits and a 14-bit offset from the start of the message, so offset
// 12 gives 0xC00C. The offset must stay below 0x4000.
QByteArray pointerTo(qsizetype offset)
{
    return fields(quint16(0xC000 | offset));
}

QByteArray record(const QByteArray &name, quint16 type, const QByteArray &data)
{
    return name + fields(type, quint16(1), TTL, quint16(data.size())) + data;
}

HttpResponse refusal(const QString &key)
{
    return HttpResponse::json(QJsonObject{{"result", QJsonObject{{key, "locked"}}}});
}

} // namespace

// The parameter has been moved from by the time hostName is built, hence this->identity. A serial
// number ending in 0101 gives "Zumrak-Domvari-0101.local".
Gateway::Gateway(const QString &name, const QHostAddress &address, Identity identity, QObject *parent)
    : Device(name, address, parent), identity(std::move(identity)),
      hostName("Zumrak-Domvari-" + this->identity.serialNumber.right(4) + ".local"),
      advertisedAddresses{address}, values{{"Network/Management.Type", "DHCP"},
                                           {"Network/Management.V4.IpAddress", "192.168.0.249"},
                                           {"Network/Management.V4.PrefixLength", "24"},
                                           {"Network/Management.V4.DefaultGateway.IpStatic", "192.168.0.1"},
                                           {"Network/Management.V4.Nameserver", "192.168.0.2"},
                                           {"LedsAndButtons/Leds.AlwaysOff", "no"}},
      zhci(*this, ZHCI_PORT), portal(*this, PORTAL_PORT), webInterface(portal, "on the local network"),
      _mdns(*this, MDNS_PORT)
{
    _mdns.hear(QHostAddress("224.0.0.251"));
    connect(&_mdns, &UdpPort::received, this, &Gateway::answerQuery);
    // A raw route, because the serial number may be answered later; it therefore garbles the body
    // itself, as route() would.
    zhci.routeRaw("GET", "/", [this](const HttpRequest &request, QTcpSocket *socket) {
        const auto respond = [this, request, socket] {
            HttpResponse response = read(request);
            if (has(Fault::Garbled))
                response.body = garbled(response.body);
            socket->write(response.toBytes());
            socket->disconnectFromHost();
        };
        if (request.query().value("key") == "SerialNumber" && serialNumberDelay > 0ms)
            platform::Timer::singleShot(serialNumberDelay, socket, respond);
        else
            respond();
    });
    zhci.route("PUT", "/", std::bind_front(&Gateway::write, this));
    portal.route("GET", "/zhlp/portal/light", std::bind_front(&Gateway::logIn, this));
}

// The group is shared with every other program that speaks mDNS, so other messages are nothing to complain about.
void Gateway::answerQuery(const QByteArray &query, const Endpoint &from)
{
    const QByteArray question = dnsName("_http._tcp.local") + fields(quint16(12), quint16(1));
    // Skips the two id bytes and compares all the rest: no flags, one question and no records, the
    // 32-bit zero covering two counts. A query with a second question or anything appended is
    // neither answered nor counted.
    if (query.mid(2) != fields(quint16(0), quint16(1), quint16(0), quint32(0)) + question || !from.address.isLoopback()
        || !announces)
        return;
    ++queriesHeard;

    // The messages are built now, so changes made during the delay don't reach them.
    QByteArrayList answers{answer(query, hostName, advertisedAddresses)};
    for (const auto &[host, address] : std::as_const(inventedHosts))
        answers.append(answer(query, host, {address}));
    const auto send = [this, answers, from] {
        for (const QByteArray &each : answers)
            _mdns.send(each, from);
    };
    if (announceDelay > 0ms)
        platform::Timer::singleShot(announceDelay, this, send);
    else
        send();
}

QByteArray Gateway::answer(const QByteArray &query, const QString &host, const QList<QHostAddress> &addresses) const
{
    const QByteArray question = dnsName("_http._tcp.local") + fields(quint16(12), quint16(1));
    // Echoes the id, then gives the flags of an authoritative response, one question, one answer,
    // no authority records, and as additional records SRV, TXT and one A for each address.
    QByteArray answer = query.first(2)
                        + fields(quint16(0x8400), quint16(1), quint16(1), quint16(0), quint16(2 + addresses.size()))
                        + question;
    const QByteArray instanceName = counted(identity.title) + pointerTo(HEADER_SIZE);
    answer += record(pointerTo(HEADER_SIZE), 12, instanceName);
    // The instance name ends the message so far, so its offset is the size less its length: 12
    // bytes of header, 22 of question and 12 of the record's fixed part put it at 46.
    const QByteArray instance = pointerTo(answer.size() - instanceName.size());
    answer += record(instance, 33, fields(quint32(0), PORTAL_PORT) + dnsName(host));
    const QByteArray hostRecord = pointerTo(answer.size() - dnsName(host).size());
    answer += record(instance, 16, counted("path=/"));
    for (const QHostAddress &address : addresses)
        answer += record(hostRecord, 1, fields(address.toIPv4Address()));
    return answer;
}

HttpResponse Gateway::read(const HttpRequest &request)
{
    const QMap<QString, QString> query = request.query();
    const QString key = query.value("key");
    const QString function = query.value("target") + '/' + key;
    if (query.size() == 3 && query.value("version") == "1") {
        if (function == "System/SerialNumber")
            return HttpResponse::json(QJsonObject{{"result", identity.serialNumber}});
        // The result is keyed by the last part of the key: "V4.IpAddress" is answered under
        // "IpAddress".
        if (values.contains(function))
            return HttpResponse::json(QJsonObject{{"result", QJsonObject{{key.section(u'.', -1), values[function]}}}});
    }
    unexpected("the zHCI read " + request.rawQuery);
    return {400};
}

HttpResponse Gateway::write(const HttpRequest &request)
{
    writes.append(request.body);
    const QByteArrayList pairs = request.body.split('&');
    // Two leading pairs and three for each change leave a remainder of 2: two changes make 8
    // pairs.
    bool wellFormed = request.body.startsWith("version=1&type=sync&") && pairs.size() % 3 == 2
                      && request.headers.value("content-type") == "application/x-www-form-urlencoded";
    QMap<QString, QString> changes;
    for (qsizetype i = 2; wellFormed && i < pairs.size(); i += 3) {
        // Each group is parsed alone, since target, key and value recur in each and the map has
        // one value for a name.
        const QMap<QString, QString> group = parseForm(pairs.sliced(i, 3).join('&'));
        const QString function = group.value("target") + '/' + group.value("key");
        wellFormed = values.contains(function) && group.contains("value");
        // A lock goes by the key without its target. Returning here also drops the changes of
        // earlier groups, as nothing is applied before the whole body has passed.
        if (lockedKeys.contains(group.value("key")))
            return refusal(group.value("key"));
        changes.insert(function, group.value("value"));
    }
    if (!wellFormed) {
        unexpected("the zHCI write " + request.body);
        return {400};
    }
    values.insert(changes);
    return HttpResponse::json(QJsonObject{{"result", "OK"}});
}

HttpResponse Gateway::logIn(const HttpRequest &request)
{
    const auto login = request.basicLogin();
    if (!login || login->user != identity.accountUuid || login->password != identity.passkey)
        return {403};
    const QUrl link = webInterface.admit(QString("portal-token-%1").arg(++_logins),
                                         {identity.serialNumber, identity.title}, "light.html");
    return HttpResponse::json(QJsonObject{{"link", link.toString()}});
}

} // namespace sim
