// The powerline service that the tile and the screens talk to: it keeps the adapter list and sends every command.
#pragma once

#include "platform/Singleton.h"
#include "platform/Timer.h"
#include "plclib/events/zHCIErrorEvent.h"
#include "plclib/model/AdapterList.h"
#include "plclib/zhci/zHCIAnswer.h"

#include <QSet>

namespace plclib {

class PLC_zHCI_AdapterFinder;
class zHCIMessageController;

/// The first adapter that is found becomes the default adapter, through which the whole network is reached. Every set
/// command ends with commandSuccess() or error(), and never before the call has returned.
class PLCManager : public QObject, public platform::Singleton<PLCManager>
{
    Q_OBJECT

public:
    /// An adapter that is found at once but fails every query would otherwise keep the search spinning.
    static constexpr std::chrono::seconds MIN_PAUSE_BETWEEN_SEARCHES{2};

    /// Also notes the phone's MAC address: the given one, else the connectivity monitor's.
    static PLCManager *getInstance(const QString &macAddress = {});

    /// The quality of a rate in Mbit/s, from 0 (none) to 3 (good).
    static int getDataRateColorValue(int dataRate);

    /// Starts discovery, unless it runs.
    void initialize();
    void exit();

    QString MACAddress() const { return _macAddress; }
    bool isHTCDevice() const;
    bool zHCIAdapterFound() const;
    /// Of the default adapter, or of the last one while there is none.
    bool isBuggedFirmware() const { return _isBuggedFirmware; }

    AdapterList *devices() { return &_devices; }
    /// The local adapter, else the first one; null for an empty list.
    PLCDataPtr getLocalDevice() const;
    /// Empties the list and asks for it again.
    void getDevices();

    void setUserString(const PLCDataPtr &adapter, const QString &name);
    void setAVLNPassword(const QString &password);
    void addRemote(const QString &securityId);
    void leaveAVLN(const PLCDataPtr &adapter);
    void factoryReset(const PLCDataPtr &adapter);
    void factoryResetNetwork();
    void activateGuestAccount(bool power, const PLCDataPtr &adapter = nullptr);

    // The answers to these land in the records.
    void getTxRatesForLocal(const QString &macAddress);
    void getTxRatesForRemote(const QString &macAddress);
    void getTxRates(const PLCData &adapter);
    void readGuestAccountInfo(const PLCDataPtr &adapter);

signals:
    void adapterFound(const plclib::PLCDataPtr &FAQData);
    /// An answer has been merged into the list.
    void devicesFound();
    /// The list shows the rates of an answer.
    void dataRatesFound();
    /// The list already shows the change.
    void commandSuccess(const plclib::zHCISetMessagePtr &msg);
    void error(const plclib::zHCIErrorEvent &event);
    /// The guest access point has been switched.
    void guestAccountActiveFound(bool power, const QString &fromURL);
    /// The first adapter listed after an accepted security ID that was not listed before it. It is in the list.
    void adapterAdded(const plclib::PLCDataPtr &adapter);
    void zHCIAdapterFoundChanged();
    void isBuggedFirmwareChanged();

private:
    friend Singleton;
    PLCManager();

    template <typename Message, typename... Arguments>
    void send(const Arguments &...arguments);
    template <typename Message, typename... Arguments>
    void sendForNetwork(const Arguments &...arguments);
    void sendTo(const PLCDataPtr &adapter, const std::shared_ptr<zHCIBaseMessage> &message);
    PLCDataPtr guestTarget(const PLCDataPtr &adapter) const;
    void reportNoAdapter();

    void onAdapterFound(const PLCDataPtr &found);
    void onDevicesFound(const QList<zHCIDevice> &devices);
    void onDataRatesFound(const QList<zHCIDataRate> &dataRates);
    void onCommandSuccess(const zHCISetMessagePtr &message);
    void onError(const zHCIErrorEvent &event);
    void searchAgain();

    PLC_zHCI_AdapterFinder *_finder;
    zHCIMessageController *_controller;
    AdapterList _devices;
    /// The adapters listed when a security ID was sent, and, once the ID has been accepted, until a newcomer has been
    /// reported.
    std::optional<QSet<QString>> _listedWhenAdding;
    std::optional<QSet<QString>> _listedBeforeAdding;
    platform::Timer _searchPause{MIN_PAUSE_BETWEEN_SEARCHES, 1};
    QString _macAddress;
    bool _isSearchDue = false;
    bool _isBuggedFirmware = false;
    bool _initialized = false;
};

} // namespace plclib
