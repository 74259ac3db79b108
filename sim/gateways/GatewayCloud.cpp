/*
 * Gives the simulated cloud its gateway documents, status lists, start pages and API sessions,
 * answered from the public lists records and sessions. Requests about a single gateway pass
 * through routeGateway(), which finds the record before the handler runs. A start page request
 * opens a session, whose id is also used to admit the client to remoteInterface and to revoke that
 * when the session is deleted. The member local plays the first record's gateway on the home
 * network.
 */
#include "sim/gateways/GatewayCloud.h"

#include <QJsonArray>

namespace sim {
namespace {

QJsonObject place(const QString &name, const QString &street, const QString &number, const QString &zip,
                  const QString &city)
{
    return {{"name", name}, {"street", street}, {"houseno", number},           {"zipcode", zip},
            {"city", city}, {"country", "DE"},  {"timezone", "Europe/Berlin"}, {"timezoneCEEJ", "CET"}};
}

} // namespace

// records must be set up before local, which takes its passkey from the first one; the declaration
// order in the class sees to that. The passkey is a copy, so changing the record later leaves the
// gateway's login as it was.
GatewayCloud::GatewayCloud(Cloud &cloud, QObject *parent)
    : Device("gateway-proxy", QHostAddress("127.0.0.59"), parent),
      records{{LOCAL_ID, "Domvari 0101", "owner", "passkey-amber-fern",
               place("Town house", "Lindenweg", "12", "01234", "Mühlbach")},
              {REMOTE_ID, "Domvari 0202", "user", "passkey-cobalt-reed",
               place("Lake cabin", "Am Ufer", "3a", "04321", "Seefelde")},
              {.gatewayId = OFFLINE_ID, .name = "Workshop", .status = "off", .disabled = true}},
      local("gateway", QHostAddress("127.0.0.50"), {LOCAL_ID, "Town house", cloud.account().uuid, records[0].passkey},
            this),
      _cloud(cloud)
{
    cloud.link("dvGateways", "/dv/gateways");
    cloud.link("sessions", "/sessions");
    serveGateways();
    serveLists();
    serveSessions();
    cloud.server().route("GET", "/pages/invitations", [](const HttpRequest &) {
        return HttpResponse::html("<!doctype html><h1>Invitations</h1><p>Nobody is waiting for one.");
    });
}

// The reference holds only until records next grows or shrinks.
GatewayCloud::Record &GatewayCloud::record(const QString &gatewayId)
{
    return *std::ranges::find(records, gatewayId, &Record::gatewayId);
}

QMap<QString, QString> GatewayCloud::settings() const
{
    return {{"cloud.invitation", _cloud.server().url("/pages/invitations").toString()},
            {"gateway.portalPort", QString::number(Gateway::PORTAL_PORT)}};
}

QStringList GatewayCloud::hints() const
{
    return {
        "Gateways: Town house is on the local network, Lake cabin is reached through the cloud, Workshop is offline"};
}

void GatewayCloud::serveLists()
{
    // Both lists share this envelope and differ in how describe turns a record into an item. It is
    // captured by value because the handler outlives this call.
    const auto serveList = [this](const QString &path, auto describe) {
        _cloud.route("GET", path, [this, describe](const Account &account, const HttpRequest &) {
            QJsonArray items;
            // Accounts are told apart by address, not by content. Another account gets an empty
            // list rather than an error.
            if (&account == &_cloud.account()) {
                for (const Record &each : std::as_const(records))
                    items.append(describe(each, account));
            }
            return HttpResponse::json(
                QJsonObject{{"lastChanged", _lastChanged.toString(Qt::ISODateWithMs)}, {"items", items}});
        });
    };
    serveList("/dv/gateways", [this](const Record &record, const Account &account) {
        return QJsonObject{{"href", hrefOf(record, account)}};
    });
    serveList("/dv/gateways/status", std::bind_front(&GatewayCloud::statusOf, this));
}

void GatewayCloud::serveGateways()
{
    routeGateway("GET", "", [this](const Record &record, const Account &account, const HttpRequest &) {
        QJsonObject document{{"gatewayId", record.gatewayId},
                             {"name", record.name},
                             {"role", record.role},
                             {"externalAccess", record.externalAccess}};
        // Empty values are left out, so Workshop's document has neither a passkey nor a link to a
        // location.
        if (!record.passkey.isEmpty())
            document["localPasskey"] = record.passkey;
        if (!record.location.isEmpty())
            document["location"] = hrefOf(record, account) + "/location";
        return HttpResponse::json(document);
    });
    routeGateway("PUT", "", [this](Record &record, const Account &, const HttpRequest &request) {
        // The body must hold externalAccess alone, as a boolean; otherwise the record and the
        // list's date stay as they were.
        if (request.json().size() != 1 || !request.json().value("externalAccess").isBool()) {
            unexpected("the gateway document " + request.body);
            return HttpResponse{400};
        }
        record.externalAccess = request.json().value("externalAccess").toBool();
        markChanged();
        return HttpResponse{};
    });
    routeGateway("GET", "/location", [](const Record &record, const Account &, const HttpRequest &) {
        return HttpResponse::json(record.location);
    });
    routeGateway("GET", "/status", [this](const Record &record, const Account &account, const HttpRequest &) {
        return HttpResponse::json(statusOf(record, account));
    });

    const auto serveStartPage = [this](const QString &resource, const QString &page) {
        routeGateway("GET", resource, [this, page](const Record &record, const Account &, const HttpRequest &) {
            // Refusing is looked up on this device, not on the cloud. The checks come before
            // openSession(), so a refused request leaves no session behind. The record's status
            // has no say: Workshop is turned down because it is disabled.
            if (record.disabled || !record.externalAccess || has(Fault::Refusing))
                return HttpResponse{503};
            const QString session = openSession();
            // The place's name goes first, so Domvari 0101 is titled "Town house"; a record
            // without a location falls back to its own name.
            const QString title = record.location["name"].toString(record.name);
            const QUrl url = remoteInterface.admit(session, {record.gatewayId, title}, page);
            return HttpResponse::json(QJsonObject{{"url", url.toString()}, {"apiSession", session}});
        });
    };
    serveStartPage("/lightURL", "light.html");
    serveStartPage("/fullURL", "index.html");
}

void GatewayCloud::serveSessions()
{
    _cloud.route("POST", "/sessions", [this](const Account &, const HttpRequest &) {
        return HttpResponse::json(QJsonObject{{"uuid", openSession()}});
    });
    _cloud.route("GET", "/sessions/*", [this](const Account &, const HttpRequest &request) {
        return sessions.contains(request.wildcards[0]) ? HttpResponse::json(QJsonObject()) : HttpResponse{404};
    });
    // Closing a session again does no harm.
    _cloud.route("DELETE", "/sessions/*", [this](const Account &, const HttpRequest &request) {
        sessions.removeAll(request.wildcards[0]);
        // For a start page the session id is also the web interface's token, so both places have
        // to forget it.
        remoteInterface.revoke(request.wildcards[0]);
        return HttpResponse::json(QJsonObject());
    });
}

// The record is looked up on each request, so later changes to records are seen, and the handler
// gets the record itself and may change it. An unknown id and a request from another account both
// end in 404 without reaching the handler.
void GatewayCloud::routeGateway(const QByteArray &method, const QString &resource, RecordHandler handler)
{
    _cloud.route(method, "/dv/gateways/*" + resource,
                 [this, handler = std::move(handler)](const Account &account, const HttpRequest &request) {
                     const auto found = std::ranges::find(records, request.wildcards[0], &Record::gatewayId);
                     const bool isTheirs = found != records.end() && &account == &_cloud.account();
                     return isTheirs ? handler(*found, account, request) : HttpResponse{404};
                 });
}

QString GatewayCloud::hrefOf(const Record &record, const Account &account) const
{
    return _cloud.href(account, "/dv/gateways/" + record.gatewayId);
}

// Serves both the status list and the single status, so the two agree.
QJsonObject GatewayCloud::statusOf(const Record &record, const Account &account) const
{
    return {{"gatewayId", record.gatewayId},
            {"href", hrefOf(record, account) + "/status"},
            {"status", record.status},
            {"disabled", record.disabled}};
}

// The counter never goes down, so after api-session-1 comes api-session-2, even if the first has
// been closed.
QString GatewayCloud::openSession()
{
    return sessions.emplace_back(QString("api-session-%1").arg(++_sessionCount));
}

} // namespace sim
