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
    // The rows of what the adapter offers itself stay in their places while it has not answered, so that a tap
    // meant for one of them cannot meet the row below.
    Q_PROPERTY(bool showsGuestAccount READ showsGuestAccount NOTIFY adapterChanged)
    Q_PROPERTY(bool showsWebConfiguration READ showsWebConfiguration NOTIFY adapterChanged)
    /// Why rows are disabled; empty while none is.
    Q_PROPERTY(QString silenceNote READ silenceNote NOTIFY adapterChanged)

public:
    static constexpr int MAX_NAME_LENGTH = 63;

    explicit PLCSettings(PLCDataPtr adapter);

    bool showsGuestAccount() const { return plcData->hasGuestAccount(); }
    /// An adapter of another maker does not tell of one.
    bool showsWebConfiguration() const { return !plcData->alien() || hasWebConfiguration(); }
    QString silenceNote() const;

    Q_INVOKABLE void openRemove();
    Q_INVOKABLE void openReset();
    Q_INVOKABLE void openDataRates();
    Q_INVOKABLE void openGuestAccount();
    Q_INVOKABLE void openFirmwareVersion();
    Q_INVOKABLE void openWebConfiguration();

signals:
    void applyEnabledChanged();
    void adapterChanged();

protected:
    void creationCompleteHandler() override;

private:
    bool hasWebConfiguration() const { return !plcData->webConfigurationURL().isEmpty(); }
    /// Once the adapter can be reached, for its guest Wi-Fi screen.
    void readGuestAccount();
    void apply();
    void onCommandSuccess(const zHCISetMessagePtr &message);
    void onError(const zHCIErrorEvent &event);
    void setApplyEnabled(bool enabled);

    ui::TextInput *_rename = new ui::TextInput(this);
    bool _applyEnabled = false;
    bool _canRemove;
    bool _canReset;
    bool _hasReadGuestAccount = false;
};

} // namespace plclib
