#include "domvari/dao/PyrelinkDAO.h"

#include "domvari/command/RecordCommand.h"
#include "domvari/model/PyrelinkGatewayModel.h"

using common::Token;
using enum zcloud::CommandType;

namespace domvari {

void PyrelinkDAO::afterProertiesSet()
{
    if (serviceUrl.isEmpty())
        throw std::logic_error("serviceUrl is required");
}

Token PyrelinkDAO::getGateway(PyrelinkGatewayModel &gateway)
{
    return call("GetPyrelinkGatewayCommand", GET, gateway);
}

Token PyrelinkDAO::discoverGateway(PyrelinkGatewayModel &gateway)
{
    return call("DiscoverPyrelinkGatewayCommand", CREATE, gateway);
}

Token PyrelinkDAO::deleteGateway(PyrelinkGatewayModel &gateway)
{
    return call("DeletePyrelinkGatewayCommand", DELETE, gateway);
}

Token PyrelinkDAO::call(const char *name, zcloud::CommandType type, PyrelinkGatewayModel &gateway)
{
    const QString sessionId = QUrl::toPercentEncoding(gateway.session.sessionId);
    QString url = serviceUrl + "/user/" + zcloud()->uuid() + "/session/" + sessionId + "/gateway";
    if (type != CREATE)
        url += '/' + QUrl::toPercentEncoding(gateway.gatewayId);
    const auto fill = [&gateway](const QJsonObject &answer) { gateway.url = answer["url"].toString(); };
    return RecordCommand::run(zcloud(), {name, type, url, sessionId}, &gateway, fill);
}

} // namespace domvari
