// A form with fields that open screens of their own.
#pragma once

#include "ui/forms/DatePicker.h"
#include "ui/forms/TextInput.h"
#include "ui/forms/TextInputList.h"
#include "ui/views/BaseStatesView.h"

namespace example {

class ProfileView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::TextInput *name MEMBER name CONSTANT)
    Q_PROPERTY(ui::TextInputList *answer MEMBER answer CONSTANT)
    Q_PROPERTY(ui::DatePicker *birthday MEMBER birthday CONSTANT)

public:
    ui::TextInput *name = new ui::TextInput(this);
    ui::TextInputList *answer = new ui::TextInputList(this);
    ui::DatePicker *birthday = new ui::DatePicker(this);
};

} // namespace example
