#include "ipcam/views/Confirmations.h"

#include "common/utils/LocalizationUtils.h"
#include "common/utils/MACAddress.h"
#include "ipcam/CamManager.h"
#include "ipcam/utils/DeviceId.h"
#include "ipcam/views/AddView.h"
#include "ui/navigation/ViewNavigator.h"

namespace ipcam {

using common::LocalizationUtils::getString;

CamQuestion::CamQuestion(const QString &titleKey, const QString &infoKey, const QString &questionKey,
                         const QString &yesPurpose)
    : ViewNoYes(yesPurpose), _questionKey(questionKey)
{
    setTitle(getString(titleKey));
    setInfo(getString(infoKey));
    setDefaultImage("Peekbox.png");
    connect(this, &View::applyClicked, this, [this] { answer(true); });
    connect(this, &View::cancelClicked, this, [this] { answer(false); });
}

void CamQuestion::onAddedToStage()
{
    ViewNoYes::onAddedToStage();
    if (const auto cam = dataAs<CamPtr>()) {
        setDeviceLabel(_questionKey.isEmpty() ? cam->name() : getString(_questionKey, {cam->name()}));
        setDeviceInfo(cam->deviceInfo());
        setDeviceLit(!cam->isUnreachable());
    }
}

void CamQuestion::answer(bool yes)
{
    if (!isActive())
        return;
    pop();
    answered(yes);
}

FoundNewCamView::FoundNewCamView()
    : CamQuestion("views.cam.FoundNewCamView.title", "views.cam.FoundNewCamView.info") { }

void FoundNewCamView::onAddedToStage()
{
    CamQuestion::onAddedToStage();
    setDeviceLabel(common::MACAddress(getMACFromDeviceId(dataAs<QString>())).toString());
}

void FoundNewCamView::answered(bool yes)
{
    _accepted = yes;
    if (yes)
        navigator()->pushView(ui::viewOf<AddView>(), data());
    else
        CamManager::getInstance()->doneAllLanDevices();
}

void FoundNewCamView::onRemovedFromStage()
{
    CamQuestion::onRemovedFromStage();
    // A camera that stayed waiting would keep every later one from being offered.
    if (!_accepted)
        CamManager::getInstance()->doneLanDevice(dataAs<QString>());
}

ResetView::ResetView()
    : CamQuestion("views.cam.ResetView.title", "views.cam.ResetView.info", "views.cam.ResetView.question", "Reset")
{ }

RemoveView::RemoveView()
    : CamQuestion("views.cam.RemoveView.title", "views.cam.RemoveView.info", "views.cam.RemoveView.question", "Remove")
{ }

void RemoveView::answered(bool yes)
{
    if (yes)
        CamManager::getInstance()->removeDevice(dataAs<CamPtr>());
}

} // namespace ipcam
