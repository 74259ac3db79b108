// Creates the application-wide services and connects them to each other and to their settings.
#pragma once

#include "common/model/BaseApplicationContext.h"
#include "common/utils/ActivationManager.h"
#include "common/utils/LogTarget.h"
#include "domvari/DomvariServices.h"
#include "ipcam/cloud/CamDAO.h"
#include "ipcam/cloud/CamListModel.h"
#include "zcloud/CloudAccount.h"

namespace app {

class ApplicationContext : public common::BaseApplicationContext
{
    Q_OBJECT

public:
    ApplicationContext();

    // In the order of their creation.
    common::LogTarget logTarget;
    common::ActivationManager activationManager;
    zcloud::CloudAccount account;
    domvari::DomvariServices homeAutomation{account};
    domvari::DomvariModel &domvariModel = homeAutomation.model;
    ipcam::CamDAO camDAO{&account.zcloud};
    ipcam::CamListModel peekboxModel{&account.daos};
};

} // namespace app
