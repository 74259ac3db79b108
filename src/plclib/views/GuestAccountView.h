// Shows an adapter's guest Wi-Fi and switches it, then waits until the adapter has restarted.
#pragma once

#include "platform/Timer.h"
#include "plclib/events/zHCIErrorEvent.h"
#include "plclib/views/AdapterView.h"

namespace plclib {

class GuestAccountView : public plclib::AdapterView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(bool switchValue MEMBER _switchValue NOTIFY switchValueChanged)

public:
    static constexpr std::chrono::seconds RESTART_WAIT{25};

    /// The adapter settings have already asked for the guest values.
    explicit GuestAccountView(PLCDataPtr adapter);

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
    bool _switchValue;
};

} // namespace plclib
