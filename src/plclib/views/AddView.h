// Adds an adapter to the network by its security ID. It closes at once; the carousel beneath tells the outcome.
#pragma once

#include "plclib/components/TUISecuIDTextInput.h"
#include "plclib/components/TUISecuIDValidator.h"
#include "ui/views/BaseStatesView.h"

namespace plclib {

class AddView : public ui::BaseStatesView
{
    Q_OBJECT
    // The dashboard has an AddView of its own.
    QML_NAMED_ELEMENT(AdapterAddView)
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(plclib::TUITextInput *tin READ tin CONSTANT)

public:
    AddView();

    TUITextInput *tin() const { return _tin; }

protected:
    void creationCompleteHandler() override;

private:
    void apply();

    TUISecuIDTextInput *_tin = new TUISecuIDTextInput(this);
    /// Not handed to the field, which would then keep the keyboard from reaching Cancel.
    TUISecuIDValidator *_validator = new TUISecuIDValidator(_tin);
};

} // namespace plclib
