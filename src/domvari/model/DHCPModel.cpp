#include "domvari/model/DHCPModel.h"

#include "common/dao/command/AsyncTokenCacheResponse.h"
#include "common/dao/command/Sequence.h"
#include "domvari/model/NetworkUtils.h"

using namespace common;

namespace domvari {

DHCPModel::DHCPModel(ZhciDAO &zhciDAO) : _zhciDAO(zhciDAO)
{
    connect(&_waitTimer, &platform::Timer::completed, this, [this] { std::exchange(_waitToken, {})->applyResult(); });
}

std::unique_ptr<DHCPModel> DHCPModel::clone() const
{
    auto copy = std::make_unique<DHCPModel>(_zhciDAO);
    copy->_address = _address;
    copy->_settings = _settings;
    copy->_dataChanged = _dataChanged;
    copy->_isLoaded = _isLoaded;
    copy->_hasLoadFailed = _hasLoadFailed;
    return copy;
}

void DHCPModel::setSettings(const Settings &settings)
{
    if (settings == _settings)
        return;
    _settings = settings;
    _dataChanged = true;
    emit changed();
}

void DHCPModel::setSavedSettings(const Settings &settings)
{
    _settings = settings;
    _dataChanged = false;
    emit changed();
}

Token DHCPModel::load(const QString &address)
{
    _address = address;
    _isLoaded = false;
    _hasLoadFailed = false;
    setSavedSettings({});

    using Take = std::function<void(Settings &, const QString &)>;
    const int thisLoad = ++_loadCount;
    const auto step = [this, address, thisLoad](Token (ZhciDAO::*read)(const QString &), const char *name, Take take) {
        return Step([=, this] {
            Token token = std::invoke(read, _zhciDAO, address);
            token->addResponder(this, [=, this](const ResultEvent &event) {
                if (thisLoad != _loadCount)
                    throw AnswerError("The gateway's address has changed");
                Settings settings = _settings;
                take(settings, ZhciDAO::valueOf(event, name));
                setSettings(settings);
            });
            return token;
        });
    };
    const Steps steps{
        step(&ZhciDAO::getType, "Type", [](Settings &to, const QString &type) { to.dhcp = type == "DHCP"; }),
        // Under DHCP the gateway tells its unused static address, so the one at which it was found is taken.
        step(&ZhciDAO::getIpAddress, "IpAddress",
             [address](Settings &to, const QString &ip) { to.ipAddress = to.dhcp ? address.section("//", -1) : ip; }),
        step(&ZhciDAO::getDefaultGatewayStatic, "IpStatic",
             [](Settings &to, const QString &ip) { to.defaultGateway = ip; }),
        step(&ZhciDAO::getNameserver, "Nameserver", [](Settings &to, const QString &ip) { to.nameServer = ip; }),
        step(&ZhciDAO::getPrefixLength, "PrefixLength",
             [](Settings &to, const QString &length) {
                 to.networkMask = NetworkUtils::prefixLengthToNetmask(length).value_or(QString());
             }),
    };
    Token token = Sequence(this, true, steps).execute();
    token->addResponder(
        this,
        [this](const ResultEvent &) {
            _isLoaded = true;
            setSavedSettings(_settings);
        },
        [this, thisLoad](const FaultEvent &) {
            if (thisLoad == _loadCount) {
                _hasLoadFailed = true;
                emit changed();
            }
        });
    return token;
}

Token DHCPModel::save()
{
    const QString prefixLength = NetworkUtils::netmaskV4ToPrefixLength(_settings.networkMask).value_or(QString());
    return _zhciDAO.setDhcp(_address, _settings.dhcp, _settings.ipAddress, prefixLength, _settings.defaultGateway,
                            _settings.nameServer);
}

Token DHCPModel::wait()
{
    if (!_waitToken) {
        _waitToken = AsyncTokenCacheResponse::create();
        _waitTimer.restart();
    }
    return _waitToken;
}

} // namespace domvari
