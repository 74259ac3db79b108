/*
 * Reads HTTP requests off incoming connections and hands them to a route's handler, unless one of
 * the device's faults steps in. incomingConnection() collects the bytes, receive() announces the
 * request and applies the faults, and dispatch() looks for the route. Handlers added with route()
 * return a response that is written here; those added with routeRaw() get the socket and answer by
 * themselves.
 */
#include "sim/frame/HttpServer.h"

#include "platform/Timer.h"

#include <QSslSocket>

namespace sim {
namespace {

void respond(QTcpSocket *socket, const HttpResponse &response)
{
    socket->write(response.toBytes());
    socket->disconnectFromHost();
}

} // namespace

HttpServer::HttpServer(Device &device, quint16 port) : _device(device)
{
    if (!listen(device.address(), port))
        throw std::runtime_error(
            QString("%1, TCP port %2: %3").arg(device.name()).arg(port).arg(errorString()).toStdString());
}

void HttpServer::route(const QByteArray &method, const QString &path, Handler handler)
{
    // Garbling happens in this wrapper, so a raw handler that should honour the fault has to
    // garble its own body.
    routeRaw(method, path, [this, handler = std::move(handler)](const HttpRequest &request, QTcpSocket *socket) {
        HttpResponse response = handler(request);
        if (_device.has(Fault::Garbled))
            response.body = _device.garbled(response.body);
        respond(socket, response);
    });
}

void HttpServer::routeRaw(const QByteArray &method, const QString &path, RawHandler handler)
{
    const QString pattern = QRegularExpression::escape(path).replace("\\*", "([^/]+)");
    _routes.prepend({method, QRegularExpression(QRegularExpression::anchoredPattern(pattern)), std::move(handler)});
}

QUrl HttpServer::url(const QString &path) const
{
    return QUrl(QString("%1://%2:%3").arg(_tls ? "https" : "http", _device.address().toString()).arg(serverPort())
                + path);
}

void HttpServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = _tls ? new QSslSocket(this) : new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    if (auto *secure = qobject_cast<QSslSocket *>(socket)) {
        secure->setSslConfiguration(*_tls);
        secure->startServerEncryption();
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The buffer lives in the lambda, one for each connection, and keeps a partial request until
    // more bytes arrive.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer = QByteArray()]() mutable {
        buffer += socket->readAll();
        if (auto request = HttpRequest::take(buffer)) {
            request->peer = socket->peerAddress();
            receive(*request, socket);
        }
    });
}

void HttpServer::receive(const HttpRequest &request, QTcpSocket *socket)
{
    emit requested(request);
    if (_device.has(Fault::Silent))
        return;
    if (_device.strikes(Fault::Lossy))
        socket->abort();
    else if (_device.has(Fault::Refusing))
        respond(socket, {503});
    else if (_device.has(Fault::Slow))
        platform::Timer::singleShot(Device::SLOW_DELAY, socket, [this, request, socket] { dispatch(request, socket); });
    else
        dispatch(request, socket);
}

void HttpServer::dispatch(HttpRequest request, QTcpSocket *socket)
{
    // After the slow delay the client may have left; then no handler runs.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    const QString path = QUrl::fromPercentEncoding(request.path);
    // The loop runs over a copy, so a handler may add routes while it is being called.
    for (const Route &route : QList(_routes)) {
        const QRegularExpressionMatch match = route.path.match(path);
        if (route.method == request.method && match.hasMatch()) {
            // The first captured text is the whole path; without it, wildcards[0] is the first
            // star.
            request.wildcards = match.capturedTexts().mid(1);
            route.handler(request, socket);
            return;
        }
    }
    // Browsers ask for this one by themselves.
    if (path != "/favicon.ico")
        _device.unexpected(request.method + ' ' + path);
    respond(socket, {404});
}

} // namespace sim
