// Reads and writes the settings of a home-automation gateway on the local network.
#pragma once

#include "common/dao/AsyncToken.h"
#include "common/dao/IDAO.h"

#include <QObject>

namespace common {

struct ZhciFunction;

/// An address is an IPv4 address, with or without "http://" before it. ZhciCommand tells what the results are.
class ZhciDAO : public IDAO
{
public:
    static constexpr auto NAME = "ZhciDAO";

    QString name() const override { return NAME; }

    /// Asks all addresses at once; the first usable answer wins.
    Token getSerialNumber(const QStringList &addresses);

    Token getType(const QString &address);
    Token getIpAddress(const QString &address);
    Token getPrefixLength(const QString &address);
    Token getDefaultGatewayStatic(const QString &address);
    Token getNameserver(const QString &address);
    /// With DHCP the last four are not sent.
    Token setDhcp(const QString &address, bool dhcp, const QString &ipAddress, const QString &prefixLength,
                  const QString &defaultGateway, const QString &nameserver);

    Token getStatusLEDsOff(const QString &address);
    Token setStatusLEDsOff(const QString &address, bool off);

    /// The member of this name in the `result` of a read, as a text. Throws AnswerError when there is no `result`.
    static QString valueOf(const ResultEvent &read, const QString &name);

private:
    Token read(const QStringList &addresses, const ZhciFunction &function);
    Token write(const QString &address, const QList<ZhciFunction> &functions);

    /// The parent of the commands under way.
    QObject _commands;
};

} // namespace common
