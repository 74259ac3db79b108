// Tells that the settings screen could not reach its camera, and offers to try again.
#pragma once

#include "ipcam/views/CamSettings.h"
#include "ui/navigation/ViewNavigator.h"
#include "ui/views/BaseStatesView.h"

namespace ipcam {

/// Its data is the CamSettingsJob that failed. Going back, however it is done, hands it to the settings screen again.
class UnableToConnectToDeviceView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QString camName READ camName CONSTANT)
    Q_PROPERTY(bool writing READ isWriting CONSTANT)

public:
    UnableToConnectToDeviceView()
    {
        connect(this, &View::closeClicked, this, [this] {
            if (!isActive())
                return;
            navigator()->popView();
            navigator()->popView();
        });
    }

    QString camName() const { return dataAs<CamSettingsJob>().cam->name(); }
    bool isWriting() const { return dataAs<CamSettingsJob>().kind != CamSettingsJob::Read; }

protected:
    QVariant createReturnObject() const override { return data(); }
};

} // namespace ipcam
