#include "domvari/model/DomvariGatewayModel.h"

#include "common/dao/command/Sequence.h"
#include "common/persistence/AppLocalStore.h"
#include "common/utils/Assign.h"
#include "common/utils/LocalizationUtils.h"
#include "domvari/dao/DomvariGatewayDAO.h"
#include "domvari/persistence/GatewaySecrets.h"
#include "platform/Settings.h"
#include "zcloud/command/BaseCommand.h"

using namespace common;

namespace domvari {
namespace {

using Document = DomvariGatewayModel::Document;

constexpr auto STARTPAGE = "dvStartPage";
constexpr auto PAGE_LIGHT = "light";
constexpr auto PAGE_FULL = "full";

constexpr std::pair<const char *, QString Document::*> TEXT_MEMBERS[] = {
    {"gatewayId", &Document::gatewayId},
    {"name", &Document::name},
    {"role", &Document::role},
    {"location", &Document::location},
    {"localLogin", &Document::localLogin},
    {"localPassword", &Document::localPassword},
    {"localPasskey", &Document::localPasskey},
};

/// The usual texts speak of the cloud and the account's password, and the portal has to do with neither.
QString portalErrorString(const Fault &fault)
{
    const bool refused = fault.code == "401" || fault.code == "403" || fault.code == Fault::AUTH_IS_EMPTY;
    return LocalizationUtils::getString(refused ? "views.DomvariItem.loginRefused"
                                                : "error.zcloud.gateway.unreachable");
}

} // namespace

std::optional<DomvariGatewayModel::StartPage> DomvariGatewayModel::startPage()
{
    const std::optional<QString> page = AppLocalStore::load(STARTPAGE);
    if (page == PAGE_FULL)
        return StartPage::Full;
    return page == PAGE_LIGHT ? std::optional(StartPage::Light) : std::nullopt;
}

void DomvariGatewayModel::setStartPage(StartPage page)
{
    if (page != startPage())
        AppLocalStore::save(STARTPAGE, page == StartPage::Full ? PAGE_FULL : PAGE_LIGHT);
}

QJsonObject DomvariGatewayModel::toJson() const
{
    QJsonObject object{{"href", href()},
                       {"statusLEDsOff", _statusLEDsOff},
                       {"externalAccess", externalAccess()},
                       {"localDevice", _localDevice},
                       {"localAddress", _localAddress.isEmpty() ? QJsonValue() : _localAddress}};
    for (const auto &[name, member] : TEXT_MEMBERS)
        object[name] = _document.*member;
    return object;
}

void DomvariGatewayModel::init(const QJsonObject &object)
{
    Document document = _document;
    for (const auto &[name, member] : TEXT_MEMBERS) {
        if (object.contains(name))
            document.*member = object[name].toString();
    }
    document.externalAccess = object["externalAccess"].toBool(document.externalAccess);
    setDocument(document);
    setHref(object["href"].toString(href()));
    if (object.contains("statusLEDsOff"))
        setStatusLEDsOff(object["statusLEDsOff"].toBool());
    if (object.contains("localAddress"))
        _localAddress = object["localAddress"].toString();
    setLocalDevice(object["localDevice"].toBool(_localDevice));
    readStatusCache();
}

void DomvariGatewayModel::setDocument(const Document &document)
{
    assign(this, _document, document, &DomvariGatewayModel::documentChanged);
}

void DomvariGatewayModel::setExternalAccess(bool externalAccess)
{
    assign(this, _document.externalAccess, externalAccess, &DomvariGatewayModel::documentChanged);
}

void DomvariGatewayModel::setState(State state)
{
    _statusDone |= state != _state;
    assign(this, _state, state, &DomvariGatewayModel::stateChanged);
}

void DomvariGatewayModel::setLocalDevice(bool localDevice)
{
    _statusDone |= localDevice;
    assign(this, _localDevice, localDevice, &DomvariGatewayModel::localDeviceChanged);
}

bool DomvariGatewayModel::isLocalOnly() const
{
    return _state == State::LanOnly
           || (_gatewayStatusModel.disabled() && _gatewayStatusModel.status() == GatewayStatusModel::Status::None);
}

// Whoever hears of the new address finds the IPv4 settings that are read there.
void DomvariGatewayModel::setLocalAddress(const QString &address)
{
    if (address == _localAddress)
        return;
    _localAddress = address;
    if (address.isEmpty()) {
        _dhcpModel.reset();
        emit localAddressChanged();
        return;
    }
    auto *zhci = daos()->getDAO<ZhciDAO>();
    if (!_dhcpModel)
        _dhcpModel = std::make_unique<DHCPModel>(*zhci);
    _dhcpModel->load(address);
    emit localAddressChanged();
    zhci->getStatusLEDsOff(address)->addResponder(this, [this](const ResultEvent &event) {
        assign(this, _statusLEDsOff, ZhciDAO::valueOf(event, "AlwaysOff") == "yes",
               &DomvariGatewayModel::statusLEDsOffChanged);
        _otherChanged = false;
    });
}

QString DomvariGatewayModel::localUrl() const
{
    if (_localAddress.isEmpty())
        return {};
    const QString port = platform::Settings::getInstance()->text("gateway.portalPort");
    return _localAddress + (port == "80" ? QString() : u':' + port) + "/zhlp/portal/light";
}

void DomvariGatewayModel::setStatusLEDsOff(bool off)
{
    assign(this, _statusLEDsOff, off, &DomvariGatewayModel::statusLEDsOffChanged);
    _otherChanged = true;
}

void DomvariGatewayModel::setErrorString(const QString &errorString)
{
    assign(this, _errorString, errorString, &DomvariGatewayModel::errorStringChanged);
}

Token DomvariGatewayModel::load()
{
    const Steps steps{[this] { return daos()->getDAO<DomvariGatewayDAO>()->loadGateway(*this); },
                      [this] {
                          GatewaySecrets::setPasskey(gatewayId(), _document.localPasskey);
                          return loadLocation();
                      }};
    Token token = Sequence(this, true, steps).execute();
    token->addResponder(this, [this](const ResultEvent &) {
        readStatusCache();
        if (const QString name = _locationAddress->fields().name.value_or(QString()); !name.trimmed().isEmpty())
            assign(this, _document.name, name, &DomvariGatewayModel::documentChanged);
    });
    return token;
}

Token DomvariGatewayModel::loadLocation()
{
    _locationAddress = std::make_unique<AddressModel>(daos());
    _locationAddress->setHref(_document.location);
    return _document.location.isEmpty() ? nullptr : _locationAddress->load();
}

void DomvariGatewayModel::readStatusCache()
{
    if (const auto status = GatewayStatusCache::getInstance()->gatewayStatus(gatewayId()))
        _gatewayStatusModel.init(*status);
}

Token DomvariGatewayModel::save()
{
    return daos()->getDAO<DomvariGatewayDAO>()->saveGateway(*this);
}

Token DomvariGatewayModel::saveOther()
{
    _otherChanged = false;
    return daos()->getDAO<ZhciDAO>()->setStatusLEDsOff(_localAddress, _statusLEDsOff);
}

Token DomvariGatewayModel::saveDHCP()
{
    DHCPModel *model = _dhcpModel.get();
    return Sequence(model, true, {[model] { return model->save(); }, [model] { return model->wait(); }}).execute();
}

Token DomvariGatewayModel::loadUrl()
{
    indexUrl.clear();
    _apiSessionModel = std::make_unique<SessionModel>(daos());
    _apiSessionModel->setHref(hrefSessions);
    auto *dao = daos()->getDAO<DomvariGatewayDAO>();
    return startPage() == StartPage::Full ? dao->getFullUrl(*this) : dao->getLightUrl(*this);
}

Token DomvariGatewayModel::localLoginGateway()
{
    Token token = daos()->getDAO<DomvariGatewayDAO>()->loginLocal(*this);
    token->addResponder(
        this,
        [this](const ResultEvent &event) {
            localUrlWithSecurityToken = zcloud::BaseCommand::JSONdecode(event.result).value("link").toString();
        },
        [this](const FaultEvent &event) { setErrorString(portalErrorString(event.fault)); });
    return token;
}

} // namespace domvari
