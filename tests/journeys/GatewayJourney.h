// What the journeys through the gateway screens share.
#pragma once

#include "domvari/views/DomvariCarousel.h"
#include "journeys/Journey.h"

#include <QTcpSocket>

namespace test {

class GatewayJourney : public Journey
{
public:
    static constexpr auto LOCAL = sim::GatewayCloud::LOCAL_ID;
    static constexpr auto REMOTE = sim::GatewayCloud::REMOTE_ID;
    static constexpr auto OFFLINE = sim::GatewayCloud::OFFLINE_ID;

    GatewayJourney() { useBrand("zumrak"); }

    /// With the other tiles switched off, the application goes straight to the carousel.
    void useBrand(const QString &brand)
    {
        useBuildSettings(
            "<brand>" + brand
            + "</brand><tiles><qoru><disabled>true</disabled></qoru><cam><disabled>true</disabled></cam></tiles>");
    }

    domvari::DomvariModel &model() { return context().domvariModel; }
    domvari::GatewayPtr gateway(const QString &id) { return model().gateways().getGateway(id); }

    /// Returns when all statuses have arrived and the gateway on the local network has been read.
    void startWithGateways()
    {
        start();
        ASSERT_SOON(gateway(OFFLINE) && gateway(OFFLINE)->gatewayStatusModel().disabled());
        ASSERT_SOON(gateway(LOCAL)->dhcpModel() && gateway(LOCAL)->dhcpModel()->isLoaded());
        ASSERT_TRUE(active<domvari::DomvariCarousel>());
    }

    /// Starts while the cloud holds back its answer to `path`, shows that the carousel waits for it, and then lets
    /// the cloud answer that there is no such resource.
    void startWhileTheCloudHoldsBack(const QString &path)
    {
        QPointer<QTcpSocket> held;
        home.cloud.server().routeRaw("GET", path,
                                     [&held](const sim::HttpRequest &, QTcpSocket *socket) { held = socket; });
        start();
        ASSERT_SOON(held);
        clock.advance(domvari::DomvariCarousel::LOAD_STATUS_DELAY);
        EXPECT_TRUE(shows("busyIndicator"));

        held->write(sim::HttpResponse{404}.toBytes());
        ASSERT_SOON(!shows("busyIndicator"));
    }

    void nextPage()
    {
        tap("rightButton");
        clock.advance(ui::Carousel::SLIDE_DURATION);
    }

    /// Answers the two screens that come before the first opening in a browser.
    void allowBrowser()
    {
        tap("openGateway");
        tap(text("views.ExternalBrowserView.allow"));
        tap(text("components.ButtonClose.label"));
    }

    void TearDown() override
    {
        EXPECT_EQ(log.count("passkey-|api-session-|portal-token-"), 0) << "a secret is in the log";
        Journey::TearDown();
    }

    sim::GatewayCloud &gateways = home.gateways;
};

} // namespace test
