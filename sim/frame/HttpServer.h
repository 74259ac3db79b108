// A device's HTTP server: one request a connection, routed by method and path, under the device's faults.
#pragma once

#include "sim/frame/Device.h"
#include "sim/frame/Http.h"

#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>

#include <functional>

namespace sim {

/// A request without a route is answered with 404 and reported as unexpected.
class HttpServer : public QTcpServer
{
    Q_OBJECT

public:
    using Handler = std::function<HttpResponse(const HttpRequest &)>;
    /// Writes to the connection by itself, for as long as it likes. The socket is deleted when the client leaves.
    using RawHandler = std::function<void(const HttpRequest &, QTcpSocket *)>;

    /// Listens on the device's address; 0 takes any free port. Throws when the port is taken.
    explicit HttpServer(Device &device, quint16 port = 0);

    /// A "*" in the path stands for one segment. The route added last wins, so a test can replace one.
    void route(const QByteArray &method, const QString &path, Handler handler);
    void routeRaw(const QByteArray &method, const QString &path, RawHandler handler);
    void setTls(const QSslConfiguration &configuration) { _tls = configuration; }

    /// The path may have a query.
    QUrl url(const QString &path = {}) const;

signals:
    /// Every request, whatever the faults then do with it.
    void requested(const sim::HttpRequest &request);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Route
    {
        QByteArray method;
        QRegularExpression path;
        RawHandler handler;
    };

    void receive(const HttpRequest &request, QTcpSocket *socket);
    void dispatch(HttpRequest request, QTcpSocket *socket);

    Device &_device;
    QList<Route> _routes;
    std::optional<QSslConfiguration> _tls;
};

} // namespace sim
