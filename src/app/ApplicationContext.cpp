#include "app/ApplicationContext.h"

#include "common/utils/SuspendTimer.h"

namespace app {

ApplicationContext::ApplicationContext()
{
    logTarget.setLevel(getProperty("log.level"));
    logTarget.setFilters(getProperty("log.filters"));

    activationManager.setActivationsSetter({
        &common::SuspendTimer::setActivated,
        &common::ActivationManager::setUDPActivated,
        &domvari::DomvariModel::setMDNSActivated,
    });

    account.daos.setParent(this); // so that checkProperties() reaches it
}

} // namespace app
