#include "nativeextensions/udp/WebBrowserHelper.h"

#include "platform/Settings.h"

#include <QLoggingCategory>

namespace nativeextensions {
namespace {

using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lc, "de.zumrak.nativeextensions.WebBrowserHelper")

// The wait between attempts doubles from the first to the longest. Only a connection that has lasted resets it, so a
// relay that accepts and hangs up is spared too.
constexpr platform::Timer::Duration FIRST_DELAY = 1s;
constexpr platform::Timer::Duration LONGEST_DELAY = 60s;
constexpr platform::Timer::Duration LASTING_CONNECTION = 3min;

/// A relay that has stopped reading must not fill the memory; datagrams beyond this are lost.
constexpr qint64 MAX_UNSENT_BYTES = 1024 * 1024;

platform::Timer::Duration now()
{
    return platform::Clock::current().elapsed();
}

} // namespace

WebBrowserHelper::WebBrowserHelper(QObject *parent)
    : _host(platform::Settings::getInstance()->text("relay.host")), _retry(FIRST_DELAY, 1), _nextDelay(FIRST_DELAY)
{
    setParent(parent);
    connect(&_socket, &QTcpSocket::stateChanged, this, &WebBrowserHelper::onStateChanged);
    connect(&_socket, &QTcpSocket::connected, this, [this] {
        _socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        for (const quint16 port : _openPorts)
            write(RelayFrames::listen(port));
    });
    connect(&_socket, &QTcpSocket::readyRead, this, &WebBrowserHelper::read);
    connect(&_retry, &platform::Timer::tick, this, &WebBrowserHelper::connectToRelay);
    connectToRelay();
}

WebBrowserHelper::~WebBrowserHelper()
{
    _socket.disconnect(this);
}

void WebBrowserHelper::dispose()
{
    _host.clear();
    _socket.abort();
}

void WebBrowserHelper::listen(quint16 port)
{
    _openPorts.insert(port);
    write(RelayFrames::listen(port));
}

void WebBrowserHelper::close(quint16 port)
{
    _openPorts.erase(port);
    write(RelayFrames::close(port));
}

void WebBrowserHelper::udpSendIt(const QByteArray &bytes, const QString &address, quint16 port, quint16 localPort)
{
    if (_socket.bytesToWrite() < MAX_UNSENT_BYTES)
        write(RelayFrames::send(bytes, address, port, localPort));
}

void WebBrowserHelper::connectToRelay()
{
    if (_host.isEmpty() || _socket.state() != QAbstractSocket::UnconnectedState)
        return;
    _retry.reset();
    _reader = {};
    _attemptBegan = now();
    _socket.connectToHost(_host, RELAY_PORT);
}

void WebBrowserHelper::onStateChanged(QAbstractSocket::SocketState state)
{
    if (state != QAbstractSocket::UnconnectedState)
        return;
    if (now() - _attemptBegan >= LASTING_CONNECTION)
        _nextDelay = FIRST_DELAY;
    qCDebug(lc) << "No connection to the relay; next attempt in" << _nextDelay.count() << "ms";
    _retry.setDelay(_nextDelay);
    _retry.restart();
    _nextDelay = std::min(2 * _nextDelay, LONGEST_DELAY);
}

void WebBrowserHelper::read()
{
    for (const QByteArray &payload : _reader.feed(_socket.readAll()))
        emit data({.data = payload});
    if (_reader.isBroken()) {
        qCWarning(lc) << "The relay sent a frame that is longer than any datagram";
        _socket.abort();
    }
}

void WebBrowserHelper::write(const QByteArray &frame)
{
    if (_socket.state() == QAbstractSocket::ConnectedState) {
        _socket.write(frame);
        _socket.flush();
    } else if (now() - _attemptBegan >= FIRST_DELAY) {
        // Somebody needs the relay now, and should not have to sit out a long wait.
        connectToRelay();
    }
}

} // namespace nativeextensions
