// The gateways' resources in the cloud, and the sign-in at a gateway's own portal.
#pragma once

#include "zcloud/dao/BaseZCloudDAO.h"

namespace domvari {

class AddressModel;
class DomvariGatewayModel;
class DomvariGatewaysModel;
class GatewayStatusModel;

/// An operation fills the record that it is given. A failure changes nothing in it.
class DomvariGatewayDAO : public zcloud::BaseZCloudDAO
{
public:
    static constexpr auto NAME = "DomvariGatewayDAO";

    using BaseZCloudDAO::BaseZCloudDAO;

    QString name() const override { return NAME; }

    /// The result is the list's document, a QJsonObject.
    common::Token loadGateways(const QString &href);
    common::Token loadGateway(DomvariGatewayModel &gateway);
    common::Token loadAddress(AddressModel &address);
    common::Token loadGatewayStatus(GatewayStatusModel &status);
    /// Also fills the GatewayStatusCache.
    common::Token loadGatewaysStatus(DomvariGatewaysModel &gateways);
    /// Sends the external access and nothing else.
    common::Token saveGateway(const DomvariGatewayModel &gateway);

    // The two start pages of the web interface. Each also fills the gateway's API session.
    common::Token getLightUrl(DomvariGatewayModel &gateway);
    common::Token getFullUrl(DomvariGatewayModel &gateway);

    common::Token loginLocal(const DomvariGatewayModel &gateway);

    // Given to each gateway that is loaded.
    QString defaultLocalLogin;
    QString defaultLocalPassword;

private:
    common::Token getStartPage(const char *name, DomvariGatewayModel &gateway, const QString &resource);
};

} // namespace domvari
