// The base of the screens that change the whole powerline network, which warn of a faulty firmware.
#pragma once

#include "plclib/views/Confirmation.h"
#include "ui/views/BaseStatesView.h"

namespace plclib {

class NetworkView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(bool isBuggedFirmware READ isBuggedFirmware NOTIFY isBuggedFirmwareChanged)

public:
    static bool isBuggedFirmware();

signals:
    void isBuggedFirmwareChanged();

protected:
    NetworkView();

    /// The busy flag follows the confirmation.
    template <typename Message>
    Confirmation *confirm()
    {
        Confirmation *confirmation = Confirmation::of<Message>(this);
        connect(confirmation, &Confirmation::waitingChanged, this, &BaseStatesView::setWaiting);
        return confirmation;
    }
};

} // namespace plclib
