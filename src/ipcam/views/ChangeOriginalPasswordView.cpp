#include "ipcam/views/ChangeOriginalPasswordView.h"

#include "ipcam/views/CamSettingsView.h"
#include "ui/navigation/ViewNavigator.h"

namespace ipcam {

ChangeOriginalPasswordView::ChangeOriginalPasswordView()
{
    setContentPadding(10);
    connect(this, &View::cancelClicked, this, &View::pop);
    connect(this, &View::applyClicked, this, [this] {
        if (!isActive())
            return;
        pop();
        navigator()->pushView(ui::viewOf<CamSettingsView>(CamSettingsView::Purpose::NewPassword), data());
    });
}

QString ChangeOriginalPasswordView::camName() const
{
    return dataAs<CamPtr>()->name();
}

} // namespace ipcam
