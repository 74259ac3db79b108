#include "common/dao/ZhciDAO.h"

#include "common/dao/command/ZhciCommand.h"

#include <QJsonObject>

namespace common {

Token ZhciDAO::getSerialNumber(const QStringList &addresses)
{
    return read(addresses, ZhciCommand::SYSTEM_SERIAL_NUMBER);
}

Token ZhciDAO::getType(const QString &address)
{
    return read({address}, ZhciCommand::NETWORK_MANAGEMENT_TYPE);
}

Token ZhciDAO::getIpAddress(const QString &address)
{
    return read({address}, ZhciCommand::NETWORK_MANAGEMENT_V4_IPADDRESS);
}

Token ZhciDAO::getPrefixLength(const QString &address)
{
    return read({address}, ZhciCommand::NETWORK_MANAGEMENT_V4_PREFIXLENGTH);
}

Token ZhciDAO::getDefaultGatewayStatic(const QString &address)
{
    return read({address}, ZhciCommand::NETWORK_MANAGEMENT_V4_DEFAULTGATEWAY_IPSTATIC);
}

Token ZhciDAO::getNameserver(const QString &address)
{
    return read({address}, ZhciCommand::NETWORK_MANAGEMENT_V4_NAMESERVER);
}

Token ZhciDAO::setDhcp(const QString &address, bool dhcp, const QString &ipAddress, const QString &prefixLength,
                       const QString &defaultGateway, const QString &nameserver)
{
    QList<ZhciFunction> functions{ZhciCommand::NETWORK_MANAGEMENT_TYPE.getCloneWithValue(dhcp ? "DHCP" : "static")};
    if (!dhcp) {
        functions.append({ZhciCommand::NETWORK_MANAGEMENT_V4_IPADDRESS.getCloneWithValue(ipAddress),
                          ZhciCommand::NETWORK_MANAGEMENT_V4_PREFIXLENGTH.getCloneWithValue(prefixLength),
                          ZhciCommand::NETWORK_MANAGEMENT_V4_DEFAULTGATEWAY_IPSTATIC.getCloneWithValue(defaultGateway),
                          ZhciCommand::NETWORK_MANAGEMENT_V4_NAMESERVER.getCloneWithValue(nameserver)});
    }
    return write(address, functions);
}

Token ZhciDAO::getStatusLEDsOff(const QString &address)
{
    return read({address}, ZhciCommand::LEDS_AND_BUTTONS_LEDS_ALLWAYS_OFF);
}

Token ZhciDAO::setStatusLEDsOff(const QString &address, bool off)
{
    return write(address, {ZhciCommand::LEDS_AND_BUTTONS_LEDS_ALLWAYS_OFF.getCloneWithYesNoValue(off)});
}

QString ZhciDAO::valueOf(const ResultEvent &read, const QString &name)
{
    const QJsonValue result = read.result.toJsonObject().value("result");
    if (!result.isObject())
        throw AnswerError("The answer has no result");
    return result[name].toVariant().toString();
}

Token ZhciDAO::read(const QStringList &addresses, const ZhciFunction &function)
{
    return (new ZhciCommand(addresses, {function}, ZhciCommand::Kind::Read, &_commands))->execute();
}

Token ZhciDAO::write(const QString &address, const QList<ZhciFunction> &functions)
{
    return (new ZhciCommand({address}, functions, ZhciCommand::Kind::Write, &_commands))->execute();
}

} // namespace common
