#include "domvari/DomvariServices.h"
#include "fuzz/DocumentServer.h"
#include "fuzz/Targets.h"
#include "platform/Settings.h"
#include "support/Outcome.h"
#include "zcloud/CloudAccount.h"
#include "zcloud/CloudSyncManager.h"
#include "zcloud/FaultStringMapper.h"

namespace fuzz {

bool cloudDocuments(const QByteArray &input, Sandbox &sandbox)
{
    const DocumentServer cloud(input, "127.0.0.10", 0);
    platform::Settings::getInstance()->set("cloud.access", cloud.url("/access"));
    platform::Settings::getInstance()->set("cloud.register", cloud.url("/register"));

    zcloud::CloudAccount account;
    domvari::DomvariServices gateways(account);
    zcloud::CloudSyncManager::getInstance()->setLoginModel(&account.loginModel);
    zcloud::CloudSyncManager::getInstance()->sync(&gateways.model.gateways());

    // Whatever the cloud says, each operation ends, does so once, and has words for its failure.
    const auto succeeds = [&](const common::Token &token) {
        const test::Outcome outcome(token);
        sandbox.settle([&] { return outcome.isSettled() && account.zcloud.children().isEmpty(); });
        REQUIRE(outcome.results.size() + outcome.faults.size() == 1);
        REQUIRE(outcome.faults.isEmpty() || !zcloud::FaultStringMapper::errorString(outcome.faults[0].fault).isEmpty());
        return outcome.faults.isEmpty();
    };

    succeeds(account.loginModel.registerAccount({{"zumrak_id", "robin@home.example"}}));
    if (!succeeds(account.loginModel.login("robin@home.example", "quiet-harbour-7")))
        return false;
    REQUIRE(gateways.model.hasLoadEnded() || !account.loginModel.isLoggedIn());

    const domvari::GatewayPtr gateway = gateways.model.gateways().items().value(0);
    const bool opensGateway = gateway && succeeds(gateway->loadUrl()) && succeeds(gateway->save());
    succeeds(account.userModel.changePasswort("loud-harbour-8"));

    account.loginModel.logout();
    sandbox.settle([&] { return account.zcloud.children().isEmpty(); });
    REQUIRE(gateways.model.gateways().items().isEmpty());
    return opensGateway;
}

} // namespace fuzz
