// The base of tests that need the cloud account: the simulated cloud, and the account's models pointed at it.
#pragma once

#include "sim/cloud/Cloud.h"
#include "support/Fixture.h"
#include "support/Outcome.h"
#include "zcloud/CloudAccount.h"

namespace test {

/// Link test_cloud.
class CloudFixture : public Fixture
{
public:
    CloudFixture();

    /// Made on first use, so that settings can be changed before.
    zcloud::CloudAccount &account();
    zcloud::LoginModel &loginModel() { return account().loginModel; }

    /// Returns when the login has succeeded. What follows a login may still be under way.
    void signIn(const QString &userId = sim::Cloud::USER_ID, const QString &password = sim::Cloud::PASSWORD);
    /// Waits until no call in the account's name is under way.
    void settle();

    /// Ends the account with the singletons.
    void restart();

    sim::Cloud cloud;

private:
    std::unique_ptr<zcloud::CloudAccount> _account;
};

} // namespace test
