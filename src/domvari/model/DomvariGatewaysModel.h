// The account's gateways, kept in step with the cloud and polled for their status.
#pragma once

#include "common/utils/SuspendTimer.h"
#include "domvari/model/DomvariGatewayModel.h"
#include "zcloud/ICloudSync.h"
#include "zcloud/model/BaseArrayModel.h"

namespace domvari {

class DomvariGatewaysModel : public zcloud::BaseArrayModel<GatewayPtr>, public zcloud::ICloudSync
{
    Q_OBJECT

public:
    static constexpr auto UNIQUE_NAME = "DomvariGatewaysModel";
    static constexpr std::chrono::seconds STATUS_PERIOD{30};
    /// More than any installer looks after. Each gateway costs two requests at once, and a page.
    static constexpr qsizetype MAX_GATEWAYS = 500;

    DomvariGatewaysModel();

    QString uniqueName() const override { return UNIQUE_NAME; }
    common::Token syncData() override { return load(); }

    /// Replaces all records in one step when the cloud's list has changed and every gateway in it could be read.
    common::Token load() override;
    /// Loads whether or not the cloud's list has changed.
    common::Token forceRefresh();
    /// Forgets the records and where they came from. A load under way changes nothing any more.
    void clear();

    /// A load has replaced the list since the sign-in.
    bool loadedDone() const { return _loadedDone; }
    /// The number of gateways that the cloud named last in this run, loaded or not.
    int gatewayCount() const { return _gatewayCount; }
    /// Null when there is none.
    GatewayPtr getGateway(const QString &gatewayId) const;

    QString hrefGatewayStatus() const { return href() + "/status"; }
    /// Switching on also polls at once.
    void setCheckGatewayStatus(bool check);

    /// Handed on to each record.
    QString hrefSessions;

signals:
    /// A load has replaced the records; follows itemsChanged().
    void loaded();
    /// A status poll has ended, well or badly.
    void statusPolled();

private:
    common::Token loadGateways(const QJsonObject &answer);
    void pollStatus();

    QDateTime _lastChanged;
    int _gatewayCount = 0;
    int _clearCount = 0;
    bool _loadedDone = false;
    common::SuspendTimer _statusTimer{STATUS_PERIOD};
};

} // namespace domvari
