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
    return RecordCommand::run(zcloud(), GET, href);
}

Token DomvariGatewayDAO::loadGateway(DomvariGatewayModel &gateway)
{
    return RecordCommand::run(zcloud(), GET, gateway.href(), &gateway, [this, &gateway](const QJsonObject &answer) {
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
    });
}

Token DomvariGatewayDAO::loadAddress(AddressModel &address)
{
    return RecordCommand::run(zcloud(), GET, address.href(), &address, [&address](const QJsonObject &answer) {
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
    });
}

Token DomvariGatewayDAO::loadGatewayStatus(GatewayStatusModel &status)
{
    return RecordCommand::run(zcloud(), GET, status.href(), &status,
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
    return RecordCommand::run(zcloud(), GET, gateways.hrefGatewayStatus(), &gateways, fill);
}

Token DomvariGatewayDAO::saveGateway(const DomvariGatewayModel &gateway)
{
    auto *command = new zcloud::BaseZCloudCommand(zcloud(), gateway.href(), UPDATE);
    return command->send({{"externalAccess", gateway.externalAccess()}});
}

// Tied to the session, which the gateway owns and a later request replaces.
Token DomvariGatewayDAO::getStartPage(DomvariGatewayModel &gateway, const QString &resource)
{
    const auto fill = [&gateway](const QJsonObject &answer) {
        gateway.indexUrl = textOf(answer["url"]);
        gateway.apiSessionModel()->sessionId = textOf(answer["apiSession"]);
    };
    return RecordCommand::run(zcloud(), GET, gateway.href() + resource, gateway.apiSessionModel(), fill);
}

Token DomvariGatewayDAO::loginLocal(const DomvariGatewayModel &gateway)
{
    auto *command = new LoginLocalGatewayCommand(gateway.localUrl(), zcloud());
    return command->execute(zcloud()->uuid(), gateway.document().localPasskey);
}

} // namespace domvari
