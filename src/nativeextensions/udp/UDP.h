// The one datagram service of the application, with the two picture services that share its extension.
#pragma once

#include "nativeextensions/udp/UDPEvents.h"
#include "platform/ConnectionType.h"
#include "platform/Singleton.h"

#include <QObject>

namespace platform {
class UdpExtension;
}

namespace nativeextensions {

/// Every call returns at once; what the network makes of it arrives later as a signal. Every listener gets the
/// datagrams of all ports, the application's own broadcasts among them. Where the extension is missing the relay takes
/// its place for good: it cannot broadcast, names no senders and reports no errors.
class UDP final : public QObject, public platform::Singleton<UDP>
{
    Q_OBJECT

public:
    static bool isSupported();
    static void suspend();
    static void wakeup();
    static void destroy();

    /// Two lower-case hexadecimal digits for each byte.
    static QString dumpByteArray(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex()); }
    /// Lower case, at least two digits.
    static QString hexToString(uint value) { return QString("%1").arg(value, 2, 16, QChar(u'0')); }

    /// Listening twice is listening once, and one close() ends it.
    void listen(quint16 port);
    void close(quint16 port);

    // A null array sends nothing. The address is numeric or a host name; the local port, unless 0, is one that
    // listen() has opened. Answers are received whichever socket has sent.
    void udpBroadcastBA(const QByteArray &bytes, quint16 port);
    void udpSendBA(const QByteArray &bytes, const QString &address, quint16 port, quint16 localPort = 0);
    /// The text in UTF-8, followed by a zero byte.
    void udpBroadcast(const QString &text, quint16 port);
    /// The text in UTF-8, after its length in 16 bits.
    void udpSend(const QString &text, const QString &address, quint16 port, quint16 localPort = 0);

    /// On the home network; "0.0.0.0" when there is none.
    QString getIPAddress() const;
    /// "255.255.255.0" when it is not known.
    QString getSubnetMask() const;
    platform::ConnectionType getConnectionType() const;
    /// Null when it is not known.
    QString getMacAddress() const;

    // See platform::Snapshot for the arguments.
    /// Puts the picture into the photo library; false when it was not saved.
    bool saveSnapshot(const QString &path, int rotation, int exifSize, const QStringList &attachments,
                      const QStringList &texts);
    /// False when no mail was opened.
    bool createEMail(const QString &subject, const QString &body, const QString &path, int rotation, int exifSize,
                     const QStringList &attachments);

signals:
    void data(const nativeextensions::SocketDataEvent &event);
    void udpError(const nativeextensions::UDPErrorEvent &event);

private:
    friend Singleton;
    UDP();

    void onStatus(const QString &code, const QString &level);

    platform::UdpExtension *_context;
    bool _relayed = false;
    QString _lastSender;
};

} // namespace nativeextensions
