/*
 * Builds the account on first use and hands its login model to the sync manager; waiting for
 * logins and calls runs the event loop.
 */
#include "support/cloud/CloudFixture.h"

#include "zcloud/CloudSyncManager.h"

namespace test {

CloudFixture::CloudFixture()
{
    set(cloud.settings());
}

zcloud::CloudAccount &CloudFixture::account()
{
    if (!_account) {
        _account = std::make_unique<zcloud::CloudAccount>();
        zcloud::CloudSyncManager::instance()->setLoginModel(&_account->loginModel);
    }
    return *_account;
}

void CloudFixture::signIn(const QString &userId, const QString &password)
{
    ASSERT_EQ(Outcome(loginModel().login(userId, password)).wait(), "result");
}

void CloudFixture::settle()
{
    ASSERT_SOON(account().zcloud.children().isEmpty());
}

void CloudFixture::restart()
{
    // The account goes before the singletons end; the next account() makes and registers a new
    // one.
    _account.reset();
    Fixture::restart();
}

} // namespace test
