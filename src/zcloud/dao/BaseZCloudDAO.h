// The base of the data-access objects of the cloud: it holds the credentials model for the commands that they make.
#pragma once

#include "common/dao/AsyncToken.h"
#include "common/dao/IDAO.h"
#include "common/utils/IAfterPropertiesSetAware.h"

namespace zcloud {

class ZCloudModel;

/// A subclass offers its name as `static constexpr auto NAME`, by which DAOHolder::getDAO<T>() finds it.
class BaseZCloudDAO : public common::IDAO, public common::IAfterPropertiesSetAware
{
public:
    explicit BaseZCloudDAO(ZCloudModel *zcloud = nullptr) : _zcloud(zcloud) { }

    ZCloudModel *zcloud() const { return _zcloud; }
    void setZcloud(ZCloudModel *zcloud) { _zcloud = zcloud; }

    void afterProertiesSet() override { }

private:
    ZCloudModel *_zcloud;
};

} // namespace zcloud
