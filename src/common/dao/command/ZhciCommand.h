// One zHCI exchange with a gateway: a read that is raced over its addresses, or a write of several functions.
#pragma once

#include "common/dao/AsyncToken.h"
#include "common/dao/command/ZhciFunction.h"

#include <QObject>

#include <chrono>

namespace platform {
struct HttpRequest;
struct HttpResponse;
} // namespace platform

namespace common {

/// Made with `new` and executed once; it deletes itself when its requests have ended. The result is a QJsonObject:
/// for a read the gateway's answer with the `address` that gave it, for a write {result: "OK"}.
class ZhciCommand : public QObject
{
    Q_OBJECT

public:
    static inline const ZhciFunction SYSTEM_SERIAL_NUMBER{"System", "SerialNumber"};
    static inline const ZhciFunction NETWORK_MANAGEMENT_TYPE{"Network", "Management.Type"};
    static inline const ZhciFunction NETWORK_MANAGEMENT_V4_IPADDRESS{"Network", "Management.V4.IpAddress"};
    static inline const ZhciFunction NETWORK_MANAGEMENT_V4_PREFIXLENGTH{"Network", "Management.V4.PrefixLength"};
    static inline const ZhciFunction NETWORK_MANAGEMENT_V4_DEFAULTGATEWAY_IPSTATIC{
        "Network", "Management.V4.DefaultGateway.IpStatic"};
    static inline const ZhciFunction NETWORK_MANAGEMENT_V4_NAMESERVER{"Network", "Management.V4.Nameserver"};
    static inline const ZhciFunction LEDS_AND_BUTTONS_LEDS_ALLWAYS_OFF{"LedsAndButtons", "Leds.AlwaysOff"};

    /// A gateway that changes its address cannot answer, so this much silence after a write counts as success.
    static constexpr std::chrono::seconds WRITE_SILENCE{3};
    /// A neighbour on the LAN that takes longer is not going to answer.
    static constexpr std::chrono::seconds REQUEST_TIMEOUT{10};

    enum class Kind { Read, Write };

    /// A read uses the first function only, a write the first address only. Neither list may be empty.
    ZhciCommand(QStringList addresses, QList<ZhciFunction> functions, Kind kind, QObject *parent);

    /// The outcome never comes before this has returned.
    Token execute();

private:
    void read(const QString &address);
    void write();
    void send(platform::HttpRequest request, std::function<void(const platform::HttpResponse &)> handler);
    void succeed(const QJsonObject &result);
    void fail(const Fault &fault);

    QStringList _addresses;
    QList<ZhciFunction> _functions;
    Kind _kind;
    /// Null once the outcome has been delivered.
    Token _token;
    int _outstanding = 0;
};

} // namespace common
