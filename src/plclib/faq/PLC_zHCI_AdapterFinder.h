// Finds the powerline adapters on the phone's network by broadcast, and verifies each by its status document.
#pragma once

#include "common/utils/SuspendTimer.h"
#include "platform/Singleton.h"
#include "plclib/model/PLCData.h"

#include <QHostAddress>

#include <map>

namespace platform {
class HttpCall;
struct HttpResponse;
} // namespace platform

namespace plclib {

struct FAQ_hello;

class PLC_zHCI_AdapterFinder : public QObject, public platform::Singleton<PLC_zHCI_AdapterFinder>
{
    Q_OBJECT

public:
    static constexpr quint16 FAQ_BROADCAST_PORT = 19375;
    static constexpr std::chrono::seconds SEARCH_PERIOD{15};
    /// Shorter than the search period, so that the next answer of a stalled adapter starts a new fetch.
    static constexpr std::chrono::seconds FETCH_TIMEOUT{10};
    /// One host that invents adapters must not crowd out the real ones.
    static constexpr int MAX_ADAPTERS_PER_ADDRESS = 4;

    ~PLC_zHCI_AdapterFinder() override;

    void initialize();
    /// Forgets all adapters and searches again. A finder that is not searching stays idle.
    void reset();
    void exit();

    /// Makes sure that the port is listened on, and asks.
    void findAdapter();
    void sendFAQWhoisThere();

    void setHTCDevice(bool isHTCDevice) { _isHTCDevice = isHTCDevice; }

    /// Null when no status document has named this MAC address.
    PLCDataPtr getDeviceInfo(const QString &macAddress) const;

signals:
    /// The adapter is verified and offers zHCI.
    void adapterFound(const plclib::PLCDataPtr &FAQData);

private:
    struct Entry
    {
        PLCDataPtr record;
        std::unique_ptr<platform::HttpCall> fetch;
    };

    friend Singleton;
    PLC_zHCI_AdapterFinder();

    void receive(const QByteArray &datagram, const QString &sender);
    bool isCredible(const FAQ_hello &hello, const QString &sender) const;
    bool makeRoomFor(const QString &ipAddress);
    void verify(Entry &entry);
    void applyStatus(const PLCDataPtr &record, const platform::HttpResponse &response);
    void forgetAdapters();

    common::SuspendTimer _searchTimer{SEARCH_PERIOD};
    /// By device identifier.
    std::map<QString, Entry> _adapters;
    QHostAddress _ownAddress;
    QHostAddress _ownMask;
    bool _isListening = false;
    bool _isHTCDevice = false;
};

} // namespace plclib
