// The service behind the second family of gateways.
#pragma once

#include "zcloud/command/CommandType.h"
#include "zcloud/dao/BaseZCloudDAO.h"

namespace domvari {

class PyrelinkGatewayModel;

class PyrelinkDAO : public zcloud::BaseZCloudDAO
{
public:
    static constexpr auto NAME = "PyrelinkDAO";

    using BaseZCloudDAO::BaseZCloudDAO;

    QString name() const override { return NAME; }
    /// Throws std::logic_error without a `serviceUrl`.
    void afterProertiesSet() override;

    common::Token getGateway(PyrelinkGatewayModel &gateway);
    common::Token discoverGateway(PyrelinkGatewayModel &gateway);
    common::Token deleteGateway(PyrelinkGatewayModel &gateway);

    QString serviceUrl;

private:
    common::Token call(const char *name, zcloud::CommandType type, PyrelinkGatewayModel &gateway);
};

} // namespace domvari
