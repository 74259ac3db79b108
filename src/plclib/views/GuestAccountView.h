// Shows an adapter's guest Wi-Fi and switches it, then waits until the adapter has restarted.
#pragma once

#include "platform/Timer.h"
#include "plclib/events/zHCIErrorEvent.h"
#include "plclib/views/AdapterView.h"
#include "ui/forms/ToggleSwitchWithLabel.h"

namespace plclib {

class GuestAccountView : public plclib::AdapterView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    /// The switch row sets it when the user flips the switch.
    Q_PROPERTY(bool switchValue READ switchValue WRITE flipSwitch NOTIFY switchValueChanged)

public:
    static constexpr std::chrono::seconds RESTART_WAIT{25};

    /// The adapter settings have already asked for the guest values.
    explicit GuestAccountView(PLCDataPtr adapter);

    bool switchValue() const { return _switch->isSelected(); }
    void flipSwitch(bool on);

signals:
    void switchValueChanged();

protected:
    void onAddedToStage() override;

private:
    void followAdapter();
    void onCommandSuccess(const zHCISetMessagePtr &message);
    void onError(const zHCIErrorEvent &event);
    void endRestartWait();

    platform::Timer _restartWait{RESTART_WAIT, 1};
    bool _lastKnownActive;
    /// Holds the user's choice, which thus outlasts a screen that covers this one.
    ui::CheckableField *_switch = new ui::ToggleSwitchWithLabel(this);
};

} // namespace plclib
