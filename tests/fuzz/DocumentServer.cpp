/*
 * Plays the remote end of a client under test: it listens on the given address, or ends the
 * process if it cannot, and looks up each answer in the parsed input. Input that is not a JSON
 * object leaves the lookup table empty, so requests get status 404.
 */
#include "fuzz/DocumentServer.h"

#include "fuzz/Targets.h"

#include <QTcpSocket>

namespace fuzz {

DocumentServer::DocumentServer(const QByteArray &input, const QString &address, quint16 port)
    : _answers(QJsonDocument::fromJson(input).object())
{
    REQUIRE(listen(QHostAddress(address), port));
}

QString DocumentServer::url(const QString &path) const
{
    return QString("http://%1:%2").arg(serverAddress().toString()).arg(serverPort()) + path;
}

void DocumentServer::incomingConnection(qintptr descriptor)
{
    REQUIRE(++_requests <= MAX_REQUESTS);
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The buffer belongs to this connection's own lambda, so a request split over several reads is
    // gathered until take() finds it complete.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer = QByteArray()]() mutable {
        if (const auto request = sim::HttpRequest::take(buffer += socket->readAll())) {
            socket->write(answer(*request).toBytes());
            socket->disconnectFromHost();
        }
    });
}

sim::HttpResponse DocumentServer::answer(const sim::HttpRequest &request) const
{
    const QJsonValue value = _answers[request.query().value("key", request.path)];
    // An unknown name gives 404, as does a fraction such as 1.5. Whole numbers are forced into 200
    // to 599, so 90 becomes 200 and 65536 becomes 599.
    if (value.isUndefined() || value.isDouble())
        return {std::clamp(value.toInt(404), 200, 599)};
    sim::HttpResponse response{200, value.toString().toUtf8()};
    if (value.isObject() || value.isArray())
        response = sim::HttpResponse::json(value);
    response.body.replace("@/", url("/").toUtf8());
    return response;
}

} // namespace fuzz
