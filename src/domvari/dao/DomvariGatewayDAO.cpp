#include "domvari/dao/DomvariGatewayDAO.h"

#include "domvari/command/LoginLocalGatewayCommand.h"
#include "domvari/command/RecordCommand.h"
#include "domvari/model/DomvariGatewaysModel.h"

#include <QJsonArray>

using common::Token;
using enum zcloud::CommandType;

namespace domvari {
namespace {

/// Ids, house numbers and postal codes come as texts or as numbers.
QString textOf(const QJsonValue &value)
{
    return value.toVariant().toString();
}

} // namespace

Token DomvariGatewayDAO::loadGateways(const QString &href)
{
    return RecordCommand::run(zcloud(), {"GetDomvariGatewaysCommand", GET, href});
}

Token DomvariGatewayDAO::loadGateway(DomvariGatewayModel &gateway)
{
    const auto fill = [this, &gateway](const QJsonObject &answer) {
        const QString id = answer.contains("gatewayId") ? textOf(answer["gatewayId"]) : gateway.gatewayId();
        gateway.setDocument({
            .gatewayId = id.isEmpty() ? gateway.href().section(u'/', -1) : id,
            .name = textOf(answer["name"]),
            .role = textOf(answer["role"]),
            .location = textOf(answer["location"]),
            .localLogin = defaultLocalLogin,
            .localPassword = defaultLocalPassword,
            .localPasskey = textOf(answer["localPasskey"]),
            .externalAccess = answer["externalAccess"].toBool(),
        });
    };
    return RecordCommand::run(zcloud(), {"GetDomvariGatewayCommand", GET, gateway.href()}, &gateway, fill);
}

Token DomvariGatewayDAO::loadAddress(AddressModel &address)
{
    const auto fill = [&address](const QJsonObject &answer) {
        address.setFields({
            .name = answer["name"].isString() ? std::optional(answer["name"].toString()) : std::nullopt,
            .street = textOf(answer["street"]),
            .houseno = textOf(answer["houseno"]),
            .zipcode = textOf(answer["zipcode"]),
            .city = textOf(answer["city"]),
            .country = textOf(answer["country"]),
            .timezone = textOf(answer["timezone"]),
            .timezoneCEEJ = textOf(answer["timezoneCEEJ"]),
        });
    };
    return RecordCommand::run(zcloud(), {"GetAddressCommand", GET, address.href()}, &address, fill);
}

Token DomvariGatewayDAO::loadGatewayStatus(GatewayStatusModel &status)
{
    return RecordCommand::run(zcloud(), {"GetGatewayStatusCommand", GET, status.href()}, &status,
                              [&status](const QJsonObject &answer) { status.init(answer); });
}

Token DomvariGatewayDAO::loadGatewaysStatus(DomvariGatewaysModel &gateways)
{
    const auto fill = [&gateways](const QJsonObject &answer) {
        const QJsonArray items = answer["items"].toArray();
        for (const QJsonValue item : items) {
            const GatewayPtr gateway = gateways.getGateway(textOf(item["gatewayId"]));
            if (!gateway || item["href"].isUndefined())
                continue;
            gateway->gatewayStatusModel().init(item.toObject());
            GatewayStatusCache::getInstance()->store(gateway->gatewayId(), gateway->gatewayStatusModel());
        }
    };
    return RecordCommand::run(zcloud(), {"GetGatewaysStatusCommand", GET, gateways.hrefGatewayStatus()}, &gateways,
                              fill);
}

Token DomvariGatewayDAO::saveGateway(const DomvariGatewayModel &gateway)
{
    auto *command = new zcloud::BaseZCloudCommand(zcloud(), gateway.href(), UPDATE);
    command->setObjectName("SaveDomvariGatewayCommand");
    return command->send({{"externalAccess", gateway.externalAccess()}});
}

Token DomvariGatewayDAO::getLightUrl(DomvariGatewayModel &gateway)
{
    return getStartPage("GetLightUrlCommand", gateway, "/lightURL");
}

Token DomvariGatewayDAO::getFullUrl(DomvariGatewayModel &gateway)
{
    return getStartPage("GetFullUrlCommand", gateway, "/fullURL");
}

// Tied to the session, which the gateway owns and a later request replaces.
Token DomvariGatewayDAO::getStartPage(const char *name, DomvariGatewayModel &gateway, const QString &resource)
{
    const auto fill = [&gateway](const QJsonObject &answer) {
        gateway.indexUrl = textOf(answer["url"]);
        gateway.apiSessionModel()->sessionId = textOf(answer["apiSession"]);
    };
    return RecordCommand::run(zcloud(), {name, GET, gateway.href() + resource}, gateway.apiSessionModel(), fill);
}

Token DomvariGatewayDAO::loginLocal(const DomvariGatewayModel &gateway)
{
    auto *command = new LoginLocalGatewayCommand(gateway.localUrl(), zcloud());
    return command->execute(zcloud()->uuid(), gateway.document().localPasskey);
}

} // namespace domvari
