#include "domvari/views/DomvariWebView.h"

#include "common/utils/LocalizationUtils.h"
#include "domvari/model/DomvariModel.h"
#include "domvari/views/DomvariSettingsView.h"
#include "domvari/views/WebLocation.h"
#include "ui/navigation/ViewNavigator.h"
#include "zcloud/CloudSyncManager.h"

namespace domvari {

DomvariWebView::DomvariWebView(DomvariModel *model, QUrl url) : _model(*model), _url(std::move(url)), _opener(*model)
{
    setActionBarVisible(false);
    connect(&_webView, &ui::WebView::locationChanging, this, &DomvariWebView::onLocationChanging);
    connect(&_opener, &GatewayOpener::failed, this, &View::setErrorString);
    connect(&_opener, &GatewayOpener::resolved, this, &DomvariWebView::webViewCallBack);
}

void DomvariWebView::onViewActivate()
{
    _webView.setUrl(_url);
    zcloud::CloudSyncManager::getInstance()->setEnabled(false);
}

void DomvariWebView::onRemovedFromStage()
{
    _opener.cancel();
    zcloud::CloudSyncManager::getInstance()->setEnabled(true);
}

void DomvariWebView::dashboard()
{
    if (isActive())
        navigator()->popToFirstView();
}

void DomvariWebView::onLocationChanging(ui::LocationChangeEvent *event)
{
    const WebLocation location = WebLocation::parse(event->location());
    if (location.startPage)
        DomvariGatewayModel::setStartPage(*location.startPage);
    if (location.target) {
        _model.urlTarget = *location.target;
        _model.urlArgs = location.arguments;
    }

    switch (location.action) {
    case WebLocation::Action::Load:
        return;
    case WebLocation::Action::Edit:
        editGateway(location.gatewayId);
        return;
    case WebLocation::Action::Reload:
        webViewReload();
        break;
    case WebLocation::Action::Back:
        back();
        break;
    case WebLocation::Action::Dashboard:
        dashboard();
        break;
    }
    event->preventDefault();
}

// The settings take this screen's place; the carousel beneath opens the gateway again once they are left.
void DomvariWebView::editGateway(const QString &gatewayId)
{
    if (!isActive())
        return;
    _model.selectDomvariGateway(gatewayId);
    _model.reopen = true;
    navigator()->popView();
    navigator()->push<DomvariSettingsView>(&_model);
}

void DomvariWebView::webViewReload()
{
    if (isActive() && !_opener.open())
        setErrorString(common::LocalizationUtils::getString("views.DomvariCarousel.noSuchGateway"));
}

void DomvariWebView::webViewCallBack(const QString &address, const QString &fragment)
{
    setErrorString({});
    _webView.setUrl(QUrl(address + fragment));
}

} // namespace domvari
