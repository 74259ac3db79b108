// The powerline tile's first screen: a page for each adapter, refreshed every minute.
#pragma once

#include "common/utils/SuspendTimer.h"
#include "plclib/events/zHCIErrorEvent.h"
#include "plclib/model/PLCData.h"
#include "plclib/model/PLCModel.h"
#include "tile/views/BaseView.h"
#include "ui/carousel/Carousel.h"

namespace plclib {

class PLCManager;

class PLCView : public tile::BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::Carousel *carousel MEMBER _carousel CONSTANT)
    Q_PROPERTY(int localRate READ localRate NOTIFY localRateChanged)

public:
    static constexpr std::chrono::seconds REFRESH_PERIOD{60};
    /// How long after a refresh an empty list is called a search, and how long a failure.
    static constexpr std::chrono::seconds CONNECTING_DELAY{10};
    static constexpr std::chrono::seconds TIME_OUT_DELAY{30};

    PLCView();

    /// The local adapter has no rate to itself; its page shows its best link.
    int localRate() const;

    Q_INVOKABLE void goToStart();
    Q_INVOKABLE void refreshDevices();
    Q_INVOKABLE void openAdd();
    Q_INVOKABLE void openSecurity();
    /// Opens the settings of the adapter that is shown.
    Q_INVOKABLE void handlerItemEdit();

signals:
    void localRateChanged();

protected:
    void onAddedToStage() override;
    void creationCompleteHandler() override;
    void onRemovedFromStage() override;

private:
    void followList();
    void rememberPage();
    void restorePage();
    /// The user who has just added an adapter wants to see it.
    void showAdapter(const PLCDataPtr &adapter);

    void handlerRefreshDevices();
    void handlerDevicesFound();
    void handlerError(const zHCIErrorEvent &event);

    /// Asks the user for Wi-Fi when there is none.
    bool requireWifi();
    bool isSearching() const;
    void displayLabelConnecting();
    void displayLabelTimeOut();
    void scheduleCheck(std::chrono::seconds delay, void (PLCView::*check)());

    PLCManager *_manager;
    ui::Carousel *_carousel = new ui::Carousel(this);
    common::SuspendTimer _refreshTimer{REFRESH_PERIOD};
    PLCModel _model;
    /// The pages that the carousel falls back on meanwhile are not the user's choice.
    bool _isListChanging = false;
};

} // namespace plclib
