// Asks whether a remote adapter is to leave the powerline network.
#pragma once

#include "plclib/model/PLCData.h"
#include "plclib/views/Confirmation.h"
#include "ui/views/BaseView2.h"

namespace plclib {

class RemoveView : public ui::BaseView2
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(plclib::PLCData *adapter READ adapter CONSTANT)
    Q_PROPERTY(bool waitingToApplyParameters READ waitingToApplyParameters NOTIFY waitingToApplyParametersChanged)

public:
    explicit RemoveView(PLCDataPtr adapter);

    // A bare pointer for QML, taken from the PLCDataPtr that the view holds for itself.
    PLCData *adapter() const { return _plcData.get(); }
    // Read from the confirmation each time, so there is no second flag to keep in step.
    bool waitingToApplyParameters() const { return _confirmation->isWaiting(); }

signals:
    void waitingToApplyParametersChanged();

private:
    PLCDataPtr _plcData;
    // Made in the constructor for the leave command, and used again on Apply.
    Confirmation *_confirmation;
};

} // namespace plclib
