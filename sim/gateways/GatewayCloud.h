// The cloud's side of home automation, and the gateways of the first account.
#pragma once

#include "sim/cloud/Cloud.h"
#include "sim/gateways/Gateway.h"

#include <QDateTime>

namespace sim {

/// It starts with three gateways: one on the local network, one that only the cloud reaches, and one that is offline.
/// Other accounts have none. It is also the cloud's way to the gateways: while it refuses, the cloud answers 503 for
/// every gateway's start page.
class GatewayCloud : public Device
{
    Q_OBJECT

public:
    static constexpr auto LOCAL_ID = "2603140000000101";
    static constexpr auto REMOTE_ID = "2603140000000202";
    static constexpr auto OFFLINE_ID = "2603140000000303";

    struct Record
    {
        QString gatewayId;
        QString name;
        QString role = "owner";
        QString passkey;
        /// Empty for a gateway that has none.
        QJsonObject location;
        bool externalAccess = true;
        QString status = "on";
        bool disabled = false;
    };

    explicit GatewayCloud(Cloud &cloud, QObject *parent = nullptr);

    /// The id must be in the list.
    Record &record(const QString &gatewayId);
    /// Moves the list's date on, so that clients read it again.
    void markChanged() { _lastChanged = _lastChanged.addSecs(1); }

    QMap<QString, QString> settings() const;
    QStringList hints() const;

    QList<Record> records;
    /// The API sessions that have not been closed.
    QStringList sessions;

    /// Where the web interfaces are served to clients that are away from home.
    HttpServer remoteServer{*this};
    WebInterface remoteInterface{remoteServer, "through the cloud"};
    Gateway local;

private:
    using RecordHandler = std::function<HttpResponse(Record &, const Account &, const HttpRequest &)>;

    void serveLists();
    void serveGateways();
    void serveSessions();
    void routeGateway(const QByteArray &method, const QString &resource, RecordHandler handler);
    QString hrefOf(const Record &record, const Account &account) const;
    QJsonObject statusOf(const Record &record, const Account &account) const;
    QString openSession();

    Cloud &_cloud;
    QDateTime _lastChanged{QDate(2026, 3, 1), QTime(8, 0), Qt::UTC};
    int _sessionCount = 0;
};

} // namespace sim
