// The settings of one adapter: renames it, and leads to everything else that can be done with it.
#pragma once

#include "plclib/events/zHCIErrorEvent.h"
#include "plclib/views/AdapterView.h"
#include "ui/forms/TextInput.h"

namespace plclib {

class PLCSettings : public plclib::AdapterView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::TextInput *tin_rename MEMBER _rename CONSTANT)
    Q_PROPERTY(bool applyEnabled MEMBER _applyEnabled NOTIFY applyEnabledChanged)
    Q_PROPERTY(bool canRemove MEMBER _canRemove CONSTANT)
    Q_PROPERTY(bool canReset MEMBER _canReset CONSTANT)

public:
    static constexpr int MAX_NAME_LENGTH = 63;

    explicit PLCSettings(PLCDataPtr adapter);

    Q_INVOKABLE void openRemove();
    Q_INVOKABLE void openReset();
    Q_INVOKABLE void openDataRates();
    Q_INVOKABLE void openGuestAccount();
    Q_INVOKABLE void openFirmwareVersion();
    Q_INVOKABLE void openWebConfiguration();

signals:
    void applyEnabledChanged();

protected:
    void creationCompleteHandler() override;

private:
    void apply();
    void onCommandSuccess(const zHCISetMessagePtr &message);
    void onError(const zHCIErrorEvent &event);
    void setApplyEnabled(bool enabled);

    ui::TextInput *_rename = new ui::TextInput(this);
    bool _applyEnabled = false;
    bool _canRemove;
    bool _canReset;
};

} // namespace plclib
