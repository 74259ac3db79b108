/*
 * Answers for one adapter in three ways: UDP discovery, a web server and a second HTTP server for
 * zHCI. The discovery answer names the address of the status document, and that document names the
 * zHCI port, so a client can find its way from one to the next. Queries and changes must fit
 * strict patterns and go to a Zhci made for that one request, which works on the shared adapter
 * and network.
 */
#include "sim/powerline/AdapterHost.h"

#include "sim/powerline/Zhci.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

namespace sim {
namespace {

bool matches(const char *pattern, const QByteArray &bytes)
{
    // Latin-1 makes one character of each byte, so a pattern can name zero bytes. The anchors
    // demand that the whole message fits, not just a part of it.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern))
        .match(QString::fromLatin1(bytes))
        .hasMatch();
}

// The firmware is strict about every byte of these.
constexpr auto WHO_IS_THERE = R"(whoisthere\x00(([0-9.]+\x00){2})?(1|unicast)\x00)";
// Braces, colons and equals signs in a key must arrive percent-encoded, as in "Local.Device%7B".
// The order of the fields is fixed too.
constexpr auto QUERY = R"(version=1&target=\w+&key=[\w.%]+)";
// The time has no leading zeros: 9:5:0 fits, 09:05:00 does not. The two spaces after PUT leave the
// path empty, as in the route for changes.
constexpr auto SET_HEAD =
    R"(PUT  HTTP/1\.0\nDate: [A-Z][a-z]{2}, [1-9]\d? [A-Z][a-z]{2} \d{4} [1-9]?\d(:[1-9]?\d){2}\n)"
    R"(Content-Type: application/x-www-form-urlencoded\nContent-Length: \d+)";
constexpr auto SET_BODY = R"(version=1&type=sync&target=\w+&key=[\w.%]+&value=[-\w.!~*'()% ]*)";

} // namespace

AdapterHost::AdapterHost(const QString &name, const QHostAddress &address, Adapter &adapter, Powerline &network)
    : Device(name, address, &network), _adapter(adapter), _network(network)
{
    discovery.hear(UdpPort::broadcastAddress());
    connect(&discovery, &UdpPort::received, this, &AdapterHost::answerDiscovery);

    web.route("GET", "/status.xml", [this](const HttpRequest &) { return statusDocument(); });
    web.route("GET", "/", [this](const HttpRequest &) {
        return HttpResponse::html(QString("<!doctype html><title>%1</title><h1>%1</h1><p>%2, a simulated adapter.</p>")
                                      .arg(_adapter.type, _adapter.name.toHtmlEscaped()));
    });
    zhci.route("GET", "/", std::bind_front(&AdapterHost::answerQuery, this));
    // Raw, because the answer is bare JSON without a status line or headers, and answerSet closes
    // the connection itself.
    zhci.routeRaw("PUT", "", std::bind_front(&AdapterHost::answerSet, this));
}

QByteArray AdapterHost::hello() const
{
    const QStringList fields{
        "hello", _adapter.type, _adapter.mac, address().toString(), "255.0.0.0", web.url("/status.xml").toString(),
        "1"};
    // The join puts a zero byte between the fields, and the last field gets its own here.
    return fields.join(QChar::Null).toLatin1() + '\0';
}

void AdapterHost::answerDiscovery(const QByteArray &datagram, const Endpoint &from)
{
    if (!matches(WHO_IS_THERE, datagram)) {
        unexpected("the datagram " + datagram.toHex());
        return;
    }
    // Copies the endpoint, since the answer may run after this method has returned. It goes to the
    // fixed discovery port, whatever port the question came from.
    const auto answer = [this, from] { discovery.send(hello(), {from.address, DISCOVERY_PORT}); };
    // An adapter away from the router is heard only while it shares the hallway's password. Once
    // it has left that network, it stays silent.
    if (&_adapter == &_network.hallway)
        answer();
    else if (_adapter.password == _network.hallway.password)
        platform::Timer::singleShot(MAINS_DELAY, this, answer);
}

// It names no web interface, which would have to be on port 80; the page is then looked for beside this document.
HttpResponse AdapterHost::statusDocument() const
{
    // The MAC address is in lower case here, while Zhci::parse accepts only upper case in a key.
    const QString xml = QString(R"(<?xml version="1.0" encoding="UTF-8"?>
<status>
  <devicetype>%1</devicetype>
  <firmware><version>%2</version><date>%3</date></firmware>
  <homeplug><mac-address>%4</mac-address></homeplug>
  <zHCI><Version>1</Version><Port>%5</Port></zHCI>
</status>
)")
                            .arg(_adapter.type, _adapter.firmwareVersion, _adapter.firmwareDate, _adapter.mac.toLower())
                            .arg(zhci.serverPort());
    return {200, xml.toUtf8(), "text/xml"};
}

HttpResponse AdapterHost::answerQuery(const HttpRequest &request)
{
    const QMap<QString, QString> fields = request.query();
    const auto result = Zhci(_adapter, _network).read(fields["target"], fields["key"]);
    if (!result || !matches(QUERY, request.rawQuery)) {
        unexpected("the query " + request.rawQuery);
        return {400};
    }
    return HttpResponse::json(QJsonObject{{"result", *result}});
}

void AdapterHost::answerSet(const HttpRequest &request, QTcpSocket *socket)
{
    const QMap<QString, QString> fields = request.form();
    // Empty stands for a malformed or unknown change, false for one that was understood but
    // refused, true for one that was applied.
    std::optional<bool> applied;
    if (matches(SET_HEAD, request.head) && matches(SET_BODY, request.body)) {
        applied =
            refusesChanges ? false : Zhci(_adapter, _network).write(fields["target"], fields["key"], fields["value"]);
    }
    if (applied) {
        // A refused change of AP2.Active gives {"result":{"AP2.Active":"refused"}}.
        const QJsonValue result = *applied ? QJsonValue("OK") : QJsonObject{{fields["key"], "refused"}};
        const QByteArray answer = QJsonDocument(QJsonObject{{"result", result}}).toJson(QJsonDocument::Compact);
        socket->write(has(Fault::Garbled) ? garbled(answer) : answer);
    } else {
        unexpected("this form of a change to " + fields["key"]);
    }
    // Pending bytes are still sent before the connection closes. After an unexpected change there
    // are none, so the client sees a close without an answer.
    socket->disconnectFromHost();
}

} // namespace sim
