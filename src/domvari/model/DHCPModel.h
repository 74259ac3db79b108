// The IPv4 settings of a gateway, read from it and written to it over zHCI.
#pragma once

#include "common/dao/ZhciDAO.h"
#include "platform/Timer.h"

namespace domvari {

class DHCPModel : public QObject
{
    Q_OBJECT

public:
    /// How long a gateway needs to come back under its new address.
    static constexpr std::chrono::seconds WAIT_TIME{10};

    struct Settings
    {
        bool dhcp = false;
        // In dotted decimal.
        QString ipAddress;
        QString networkMask;
        QString defaultGateway;
        QString nameServer;

        bool operator==(const Settings &) const = default;
    };

    explicit DHCPModel(common::ZhciDAO &zhciDAO);

    /// Takes everything along but a load or a wait that is under way.
    std::unique_ptr<DHCPModel> clone() const;

    const Settings &settings() const { return _settings; }
    /// A real change sets dataChanged().
    void setSettings(const Settings &settings);
    /// Takes settings that the gateway is known to have.
    void setSavedSettings(const Settings &settings);
    /// Whether a setting has changed since the last complete load.
    bool dataChanged() const { return _dataChanged; }
    /// Whether all settings have been read. Writing half of them back would cut the gateway off.
    bool isLoaded() const { return _isLoaded; }
    /// The last load has ended without all settings. Nothing asks again before the address changes.
    bool hasLoadFailed() const { return _hasLoadFailed; }

    /// Forgets the settings and reads them one by one. The address is "http://" and an IPv4 address.
    common::Token load(const QString &address);
    /// Where the settings were read, and where save() writes them.
    QString address() const { return _address; }
    common::Token save();
    /// Answers WAIT_TIME after the call that began the wait.
    common::Token wait();

signals:
    void changed();

private:
    common::ZhciDAO &_zhciDAO;
    QString _address;
    Settings _settings;
    bool _dataChanged = false;
    bool _isLoaded = false;
    bool _hasLoadFailed = false;
    /// Counts the loads, so that the answers to an earlier one can be told apart.
    int _loadCount = 0;
    platform::Timer _waitTimer{WAIT_TIME, 1};
    common::Token _waitToken;
};

} // namespace domvari
