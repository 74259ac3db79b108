/*
 * The constructor queues the connection; once it stands, the request is written and read() gathers
 * the answer. The other side closing the connection is the regular end and delivers what has been
 * gathered, while other socket errors are reported as failures.
 */
#include "plclib/zhci/PutExchange.h"

#include "platform/Clock.h"
#include "platform/FormEncoding.h"
#include "plclib/Limits.h"

#include <QLocale>
#include <QNetworkProxy>

namespace plclib {

PutExchange::PutExchange(const QString &ipAddress, quint16 port, const QByteArray &body, QObject *parent)
    : QObject(parent)
{
    _socket.setProxy(QNetworkProxy::NoProxy);
    _socket.setReadBufferSize(MAX_ANSWER_SIZE);
    // The request is built on connecting, so its date is the time of sending.
    connect(&_socket, &QTcpSocket::connected, this,
            [this, body] { _socket.write(request(body, platform::Clock::current().now().toLocalTime())); });
    connect(&_socket, &QTcpSocket::readyRead, this, &PutExchange::read);
    connect(&_socket, &QTcpSocket::errorOccurred, this, &PutExchange::onError);
    // Connecting can fail on the spot, before anybody listens.
    QMetaObject::invokeMethod(
        this, [this, ipAddress, port] { _socket.connectToHost(QHostAddress(ipAddress), port); }, Qt::QueuedConnection);
}

PutExchange::~PutExchange()
{
    hangUp();
}

QByteArray PutExchange::request(const QByteArray &body, const QDateTime &localTime)
{
    // The length counts the bytes of the body: "a=1" gives 3.
    return "PUT  HTTP/1.0\nDate: " + QLocale::c().toString(localTime, "ddd, d MMM yyyy H:m:s").toLatin1()
           + "\nContent-Type: " + platform::FORM_CONTENT_TYPE + "\nContent-Length: " + QByteArray::number(body.size())
           + "\n\n" + body;
}

void PutExchange::read()
{
    // An answer of exactly MAX_ANSWER_SIZE bytes still passes.
    if (_answer.append(_socket.readAll()).size() > MAX_ANSWER_SIZE) {
        hangUp();
        emit answered({});
    }
}

void PutExchange::onError(QAbstractSocket::SocketError error)
{
    const QString errorText = _socket.errorString();
    hangUp();
    if (error == QAbstractSocket::RemoteHostClosedError)
        emit answered(_answer);
    else
        emit failed(errorText);
}

void PutExchange::hangUp()
{
    // Disconnected first, so that aborting cannot call back into this object and cause a second
    // report.
    _socket.disconnect(this);
    _socket.abort();
}

} // namespace plclib
