// The base of the screens on which the value of a PickerField is chosen: Apply writes it, Cancel only goes back.
#pragma once

#include "ui/forms/PickerField.h"
#include "ui/views/BaseStatesView.h"

namespace ui {

class PickerView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// `field` outlives the screen, because the form beneath is kept.
    PickerView(PickerField *field, const QString &title);

    virtual QString chosenValue() const = 0;

private:
    bool keepsCoveredView() const override { return true; }
};

} // namespace ui
