/*
 * Runs the cloud client through whole sessions against a server that answers from the input:
 * signing in, syncing, changing and signing out. Each operation goes through succeeds(), which
 * waits until it has settled and checks that it ended exactly once. A fault is a normal outcome
 * here, and only a broken rule ends the process. The readers return true when the steps they
 * combine have gone well.
 */
#include "common/persistence/AppLocalStore.h"
#include "domvari/DomvariServices.h"
#include "fuzz/DocumentServer.h"
#include "fuzz/Targets.h"
#include "ipcam/CamManager.h"
#include "ipcam/cloud/CamDAO.h"
#include "ipcam/cloud/CamListModel.h"
#include "platform/Settings.h"
#include "support/Outcome.h"
#include "zcloud/CloudAccount.h"
#include "zcloud/CloudSyncManager.h"
#include "zcloud/FaultStringMapper.h"

using zcloud::CloudSyncManager;

namespace fuzz {
namespace {

constexpr auto USER_ID = "robin@home.example";

/// A cloud that answers what the input says, and an account that uses it.
class Session
{
public:
    // Port 0 lets the system pick a free one, so url() is right only once the server listens. The
    // account is optional for this reason: it is created in the body, after the settings name the
    // server.
    Session(const QByteArray &input, Sandbox &sandbox) : _sandbox(sandbox), _cloud(input, "127.0.0.10", 0)
    {
        platform::Settings::getInstance()->set("cloud.access", _cloud.url("/access"));
        platform::Settings::getInstance()->set("cloud.register", _cloud.url("/register"));
        CloudSyncManager::getInstance()->setLoginModel(&_account.emplace().loginModel);
    }

    zcloud::CloudAccount &account() { return *_account; }

    /// Whatever the cloud says, an operation ends, does so once, and has words for its failure.
    bool succeeds(const common::Token &token)
    {
        const test::Outcome outcome(token);
        // Waiting for the token alone would not do, as other work of the account could still run
        // into the next step.
        _sandbox.settle([&] { return outcome.isSettled() && isIdle(); });
        REQUIRE(outcome.results.size() + outcome.faults.size() == 1);
        REQUIRE(outcome.faults.isEmpty() || !zcloud::FaultStringMapper::errorString(outcome.faults[0].fault).isEmpty());
        return outcome.faults.isEmpty();
    }

    bool signIn() { return succeeds(account().loginModel.login(USER_ID, "quiet-harbour-7")); }

    void signOut()
    {
        account().loginModel.logout();
        _sandbox.settle([this] { return isIdle(); });
    }

private:
    // Work in progress is recognised by the children of zcloud. An object that stayed there for
    // good would make settle() fail.
    bool isIdle() { return account().zcloud.children().isEmpty(); }

    Sandbox &_sandbox;
    DocumentServer _cloud;
    std::optional<zcloud::CloudAccount> _account;
};

} // namespace

bool cloudAccount(const QByteArray &input, Sandbox &sandbox)
{
    Session session(input, sandbox);
    zcloud::CloudAccount &account = session.account();
    common::AppLocalStore::save(zcloud::PushNotificationsModel::TOKEN_KEY, "token");

    // The outcome is ignored, so a refused registration does not keep the rest from running.
    session.succeeds(account.loginModel.registerAccount({{"zumrak_id", USER_ID}}));
    // The password is changed only after a successful sign-in, but the sign-out below happens in
    // either case.
    const bool isDone = session.signIn() && session.succeeds(account.userModel.changePasswort("loud-harbour-8"));
    session.signOut();
    return isDone;
}

bool cloudCameras(const QByteArray &input, Sandbox &sandbox)
{
    Session session(input, sandbox);
    // Declared after the session, so the DAO and the list are destroyed before the account they
    // point to.
    ipcam::CamDAO dao(&session.account().zcloud);
    session.account().daos.registerDAO(&dao);
    ipcam::CamListModel list(&session.account().daos);
    CloudSyncManager::getInstance()->sync(&list);
    if (!session.signIn())
        return false;
    list.setHref(session.account().userModel.hrefCams());
    const bool isLoaded = session.succeeds(list.syncData());

    ipcam::CamManager *manager = ipcam::CamManager::getInstance();
    // A copy from before the changes below, so it holds only what the first sync left.
    const ipcam::CamRecords cameras = manager->devices();
    const auto added = std::make_shared<ipcam::CamData>();
    added->setConfig(ipcam::PeekboxConfig("025A130000FF", "garden-gate"));
    manager->addDevice(added);
    // With two or more, the first and the last differ, so the camera that is updated is not the
    // one removed.
    if (cameras.size() >= 2) {
        manager->updateDevice(cameras.first());
        manager->removeDevice(cameras.last());
    }
    // Runs even if the first sync failed, since a client may try again after a failure. This one
    // meets the local changes.
    const bool isSent = session.succeeds(list.syncData());

    // The next start finds the same cameras.
    const qsizetype count = manager->devices().size();
    manager->refresh();
    REQUIRE(manager->devices().size() == count);
    return isLoaded && isSent && !cameras.isEmpty();
}

bool cloudGateways(const QByteArray &input, Sandbox &sandbox)
{
    Session session(input, sandbox);
    domvari::DomvariServices services(session.account());
    domvari::DomvariGatewaysModel &list = services.model.gateways();
    CloudSyncManager::getInstance()->sync(&list);
    if (!session.signIn())
        return false;
    // Signing in must leave the list loaded, unless the account has been logged out again in the
    // meantime.
    REQUIRE(services.model.hasLoadEnded() || !session.account().loginModel.isLoggedIn());

    // Null if the list is empty, in which case nothing is opened and the input does not count as
    // understood.
    const domvari::GatewayPtr gateway = list.items().value(0);
    const bool opens = gateway && session.succeeds(gateway->loadUrl()) && session.succeeds(gateway->save());
    session.signOut();
    REQUIRE(list.items().isEmpty());
    return opens;
}

} // namespace fuzz
