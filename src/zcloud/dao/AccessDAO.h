// Calls the access resource.
#pragma once

#include "zcloud/dao/BaseZCloudDAO.h"

namespace zcloud {

class AccessModel;

class AccessDAO : public BaseZCloudDAO
{
public:
    static constexpr auto NAME = "AccessDAO";

    using BaseZCloudDAO::BaseZCloudDAO;

    QString name() const override { return NAME; }

    // The model is filled before the token gets its result. The credentials model becomes the
    // command's parent.
    common::Token load(AccessModel *model);
};

} // namespace zcloud
