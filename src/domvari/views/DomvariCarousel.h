// The first screen of the home-automation tile: a card for each gateway, and the ways of opening one.
#pragma once

#include "common/utils/SuspendTimer.h"
#include "domvari/events/DomvariModelEvent.h"
#include "domvari/views/GatewayOpener.h"
#include "ui/carousel/Carousel.h"
#include "ui/lists/ItemList.h"
#include "ui/views/BaseStatesView.h"

namespace domvari {

class DomvariCarousel : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::Carousel *carousel READ carousel CONSTANT)
    Q_PROPERTY(QString connectionType2 READ connectionType2 NOTIFY connectionType2Changed)
    Q_PROPERTY(QString shownConnection READ shownConnection NOTIFY connectionType2Changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY gatewaysChanged)
    Q_PROPERTY(bool loadedDone READ loadedDone NOTIFY gatewaysChanged)
    Q_PROPERTY(bool lanOnly READ isLanOnly NOTIFY gatewaysChanged)
    Q_PROPERTY(bool loadFailed READ hasLoadFailed NOTIFY gatewaysChanged)
    Q_PROPERTY(bool loadUnanswered READ isLoadUnanswered NOTIFY gatewaysChanged)
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY gatewaysChanged)
    Q_PROPERTY(QString invitationLink READ invitationLink CONSTANT)

public:
    /// The secure-store key of the user's consent to an outside browser.
    static constexpr auto EXTERNAL_FLAG = "externalBrowser";
    /// A list that arrives sooner needs no busy indicator.
    static constexpr std::chrono::seconds LOAD_STATUS_DELAY{2};
    static constexpr std::chrono::seconds CONNECTION_TYPE_PERIOD{5};

    explicit DomvariCarousel(DomvariModel *model);

    ui::Carousel *carousel() { return &_carousel; }
    /// "CONN_OFF", "CONN_WIFI" or "CONN_MOBILE" by the screen's own reading; "-" before the first.
    QString connectionType2() const { return _connectionType2; }
    /// The reading, but no network at all while the connectivity monitor finds none.
    QString shownConnection() const;
    bool canEdit() const;
    bool loadedDone() const;
    bool isLanOnly() const;
    /// No list has come, and the last try to get it has failed.
    bool hasLoadFailed() const;
    /// The last try has got no answer from the cloud, so that the connection may be at fault.
    bool isLoadUnanswered() const;
    bool isRefreshing() const { return _isRefreshing; }
    QString invitationLink() const;

    bool waitingForStatus() const { return _loadStatusTimer.running() || waiting(); }

    Q_INVOKABLE static void goHome();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void edit();
    Q_INVOKABLE void openInvitation() const;

signals:
    void connectionType2Changed();
    void gatewaysChanged();

protected:
    void onAddedToStage() override;
    void creationCompleteHandler() override;
    void onRemovedFromStage() override;

private:
    void makeCards();
    void followLoading();
    /// Never blames the connection when the cloud has answered.
    QString loadFailureText() const;
    void onStatusTimeoutEvent();
    void endWaitingForStatus();
    void endWaiting();
    void followConnection();
    void readConnectionType();

    void onDomvariModelEvent(const DomvariModelEvent &event);
    void openGateway(const GatewayPtr &gateway);
    /// True when the opening ends in the separate application, or in a question or notice for the user.
    bool divertOpening();
    void showAddress(const QString &address, const QString &fragment);

    DomvariModel &_model;
    GatewayOpener _opener;
    ui::ItemList _cards;
    ui::Carousel _carousel;
    QString _connectionType2 = QStringLiteral("-");
    bool _isMakingCards = false;
    bool _isRefreshing = false;
    platform::Timer _loadStatusTimer{LOAD_STATUS_DELAY, 1};
    common::SuspendTimer _connectionTypeTimer{CONNECTION_TYPE_PERIOD};
};

} // namespace domvari
