/*
 * Sends and receives datagrams through the native extension or, where that is missing or fails to
 * initialise, through the WebBrowserHelper relay. The constructor chooses once, and afterwards
 * _context stands for either. The native side only announces a packet by its status signal, upon
 * which onStatus() fetches it and emits data(); the relay's data() signal is passed straight on.
 * _lastSender carries the sender's address from one packet to the next.
 */
#include "nativeextensions/udp/UDP.h"

#include "nativeextensions/udp/WebBrowserHelper.h"
#include "platform/ByteWriter.h"
#include "platform/NetworkInterfaces.h"

namespace nativeextensions {
namespace {

constexpr QStringView STATUS_CODE = u"status";
constexpr QStringView ERROR_CODE = u"error";

QString dottedOr(const QString &text, const char *fallback)
{
    return text.count(u'.') == 3 ? text : fallback;
}

/// What follows the first "-", up to the next.
QStringView packetIdIn(QStringView level)
{
    // "a-17-b" leaves "17-b" here and "17" below. Without any dash indexOf() gives -1, so both
    // steps keep the whole text.
    const QStringView rest = level.sliced(level.indexOf(u'-') + 1);
    return rest.left(rest.indexOf(u'-'));
}

} // namespace

UDP::UDP() : _context(platform::UdpExtension::context())
{
    if (_context && _context->initMe()) {
        connect(_context, &platform::UdpExtension::status, this, &UDP::onStatus);
        return;
    }
    // The relay is a child of this object and is deleted with it.
    auto *relay = new WebBrowserHelper(this);
    connect(relay, &WebBrowserHelper::data, this, &UDP::data);
    _context = relay;
    _relayed = true;
}

bool UDP::isSupported()
{
    return getInstance()->_context->isSupported();
}

void UDP::suspend()
{
    getInstance()->_context->suspend();
}

void UDP::wakeup()
{
    getInstance()->_context->wakeup();
}

void UDP::destroy()
{
    // Asks for an existing instance only, so that shutting down does not create a service just to
    // dispose of it.
    if (const UDP *service = existingInstance())
        service->_context->dispose();
}

void UDP::listen(quint16 port)
{
    _context->listen(port);
}

void UDP::close(quint16 port)
{
    _context->close(port);
}

void UDP::udpBroadcastBA(const QByteArray &bytes, quint16 port)
{
    // Null bytes are dropped, but an empty array that is not null is still passed on.
    if (!bytes.isNull())
        _context->udpBroadcastIt(bytes, port);
}

void UDP::udpSendBA(const QByteArray &bytes, const QString &address, quint16 port, quint16 localPort)
{
    if (!bytes.isNull())
        _context->udpSendIt(bytes, address, port, localPort);
}

void UDP::udpBroadcast(const QString &text, quint16 port)
{
    // A broadcast text ends with a zero byte, whereas udpSend() puts a length in front: "ab" goes
    // out as "ab" and 0 here, and as a 16-bit 2 and "ab" there.
    udpBroadcastBA(text.toUtf8() + '\0', port);
}

void UDP::udpSend(const QString &text, const QString &address, quint16 port, quint16 localPort)
{
    // The length has to count UTF-8 bytes, not characters: "ä" is 2.
    const QByteArray bytes = text.toUtf8();
    udpSendBA(platform::ByteWriter().u16(bytes.size()).bytes(bytes).data(), address, port, localPort);
}

QString UDP::getIPAddress() const
{
    return dottedOr(_context->getIPAddress(), "0.0.0.0");
}

QString UDP::getSubnetMask() const
{
    return dottedOr(_context->getSubnetMask(), "255.255.255.0");
}

platform::ConnectionType UDP::getConnectionType() const
{
    const auto interfaces = platform::NetworkInterfaces::getInstance()->list();
    // The extension is asked only when there is no interface list at all; an empty list is still
    // judged by connectionTypeOf().
    return interfaces ? platform::connectionTypeOf(*interfaces) : _context->getConnectionType();
}

QString UDP::getMacAddress() const
{
    // Over the relay the interfaces are not consulted and the result is empty. Otherwise the first
    // one in list order that has a hardware address decides.
    const auto interfaces = _relayed ? std::nullopt : platform::NetworkInterfaces::getInstance()->list();
    for (const platform::NetworkInterface &interface : interfaces.value_or(QList<platform::NetworkInterface>())) {
        if (!interface.hardwareAddress.isEmpty())
            return interface.hardwareAddress;
    }
    return {};
}

bool UDP::saveSnapshot(const QString &path, int rotation, int exifSize, const QStringList &attachments,
                       const QStringList &texts)
{
    return _context->saveSnapshot({path, rotation, exifSize, attachments}, texts);
}

bool UDP::createEMail(const QString &subject, const QString &body, const QString &path, int rotation, int exifSize,
                      const QStringList &attachments)
{
    return _context->createEMail(subject, body, {path, rotation, exifSize, attachments});
}

void UDP::onStatus(const QString &code, const QString &level)
{
    if (code == STATUS_CODE) {
        QByteArray buffer;
        // The packet comes either as the returned answer or in the buffer, and the event is built
        // from whichever applies. When no event results, nothing is emitted and _lastSender stays.
        auto answer = _context->getLastPacketReceived(packetIdIn(level), buffer);
        if (auto event = answer ? SocketDataEvent::fromAnswer(std::move(*answer), _lastSender)
                                : SocketDataEvent::fromBuffer(std::move(buffer), _lastSender)) {
            // Neither builder is given the port, so it is filled in here, before the listeners see
            // the event.
            event->dstPort = _context->getLastPacketPort();
            // The sender of a stream's every datagram is the one before, and sharing it again is no work.
            if (!event->srcAddress.isSharedWith(_lastSender))
                _lastSender = event->srcAddress;
            emit data(*event);
        }
    } else if (code == ERROR_CODE) {
        // For an error the level is handed on as it is, together with the extension's last error.
        emit udpError({level, _context->getLastError()});
    }
}

} // namespace nativeextensions
