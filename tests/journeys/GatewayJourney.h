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
    /// the cloud answer, by default that there is no such resource. Without an answer, the cloud never gives one.
    void startWhileTheCloudHoldsBack(const QString &path,
                                     std::optional<sim::HttpResponse> answer = sim::HttpResponse{404})
    {
        home.cloud.server().routeRaw("GET", path,
                                     [this](const sim::HttpRequest &, QTcpSocket *socket) { heldBack = socket; });
        start();
        ASSERT_SOON(heldBack);
        clock.advance(domvari::DomvariCarousel::LOAD_STATUS_DELAY);
        EXPECT_TRUE(shows("busyIndicator"));

        if (answer) {
            heldBack->write(answer->toBytes());
            ASSERT_SOON(!shows("busyIndicator"));
        } else {
            // The request is sent again and again, and given up after 17 minutes.
            ASSERT_TRUE(clock.advanceUntil([&] { return !shows("busyIndicator"); }, 20min));
        }
    }

    /// The latest request that the cloud holds back, on the path given at the start.
    QPointer<QTcpSocket> heldBack;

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
