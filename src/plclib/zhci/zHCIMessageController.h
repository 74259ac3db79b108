// The one client of the adapters' zHCI endpoints: sends messages, and reports what it learned or what failed.
#pragma once

#include "common/utils/SuspendTimer.h"
#include "platform/Singleton.h"
#include "plclib/events/zHCIErrorEvent.h"
#include "plclib/model/PLCData.h"
#include "plclib/zhci/zHCIAnswer.h"

namespace platform {
struct HttpResponse;
}

namespace plclib {

/// Queries share one time-out, which counts from the first of them and ends with any answer. Each set message has its
/// own, so that it always gets an outcome.
class zHCIMessageController : public QObject, public platform::Singleton<zHCIMessageController>
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds TIMEOUT{10};
    /// A late answer still counts, but a connection that never answers is closed after this long.
    static constexpr std::chrono::seconds MAX_EXCHANGE_TIME{60};

    PLCDataPtr defaultAdapter() const { return _defaultAdapter; }
    void setDefaultAdapter(PLCDataPtr adapter) { _defaultAdapter = std::move(adapter); }

    /// To the given adapter, else to the default one. Without a default adapter nothing happens.
    void send(const std::shared_ptr<zHCIBaseMessage> &message, const PLCDataPtr &adapter = nullptr);

signals:
    void devicesFound(const QList<plclib::zHCIDevice> &devices);
    void dataRatesFound(const QList<plclib::zHCIDataRate> &dataRates);
    // fromURL is the zHCIAPIURL of the adapter that answered.
    void guestAccountSSIDFound(const QString &ssid, const QString &fromURL);
    void guestAccountPasswordFound(const QString &password, const QString &fromURL);
    void guestAccountActiveFound(bool power, const QString &fromURL);
    void commandSuccess(const plclib::zHCISetMessagePtr &msg);
    void error(const plclib::zHCIErrorEvent &event);

private:
    friend Singleton;
    zHCIMessageController();

    void sendQuery(const std::shared_ptr<const zHCIBaseMessage> &query);
    void readQueryAnswer(const zHCIBaseMessage &query, const platform::HttpResponse &response);
    void sendSet(const zHCISetMessagePtr &message, const PLCData &adapter);
    void readSetAnswer(const zHCISetMessagePtr &message, const zHCIAnswer &answer);

    PLCDataPtr _defaultAdapter;
    common::SuspendTimer _queryTimeout{TIMEOUT, 1};
    /// Owns the queries that are under way.
    std::unique_ptr<QObject> _queries = std::make_unique<QObject>();
};

} // namespace plclib
