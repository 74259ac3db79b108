// The home-automation model of an account, against the simulated cloud and its three gateways.
#pragma once

#include "domvari/DomvariServices.h"
#include "sim/gateways/GatewayCloud.h"
#include "support/cloud/CloudFixture.h"
#include "zcloud/CloudSyncManager.h"

namespace test {

class GatewayFixture : public CloudFixture
{
public:
    static constexpr auto LOCAL = sim::GatewayCloud::LOCAL_ID;
    static constexpr auto REMOTE = sim::GatewayCloud::REMOTE_ID;
    static constexpr auto OFFLINE = sim::GatewayCloud::OFFLINE_ID;

    GatewayFixture() { set(gateways.settings()); }

    domvari::DomvariServices &services()
    {
        if (!_services) {
            _services = std::make_unique<domvari::DomvariServices>(account());
            zcloud::CloudSyncManager::instance()->sync(&_services->model.gateways());
        }
        return *_services;
    }
    domvari::DomvariModel &model() { return services().model; }
    domvari::DomvariGatewaysModel &list() { return model().gateways(); }
    domvari::GatewayPtr gateway(const QString &id) { return list().getGateway(id); }

    /// Signs in, and waits for the load that follows and for its statuses.
    void load()
    {
        services();
        signIn();
        ASSERT_SOON(model().hasLoadEnded());
        settle();
    }

    /// Waits until the gateway on the local network has been found and read.
    void findLocalGateway()
    {
        model().setActive(true);
        ASSERT_SOON(gateway(LOCAL)->dhcpModel() && gateway(LOCAL)->dhcpModel()->isLoaded());
    }

    QStringList names()
    {
        QStringList all;
        for (const domvari::GatewayPtr &each : list().items())
            all.append(each->displayName());
        return all;
    }

    /// From now on the cloud answers this for the path below the user's address.
    void answer(const QString &path, const sim::HttpResponse &response)
    {
        cloud.route("GET", path, [response](const sim::Account &, const sim::HttpRequest &) { return response; });
    }
    QString hrefOf(const QString &id) { return cloud.href(cloud.account(), "/dv/gateways/" + id); }

    void restart()
    {
        _services.reset();
        CloudFixture::restart();
    }

    sim::GatewayCloud gateways{cloud};

private:
    std::unique_ptr<domvari::DomvariServices> _services;
};

} // namespace test
