/*
 * Connects the two buttons; the field is the context of Apply's connection, so the lambda is
 * dropped with the field it captures.
 */
#include "ui/forms/PickerView.h"

namespace ui {

PickerView::PickerView(PickerField *field, const QString &title)
{
    setTitle(title);
    connect(this, &View::applyClicked, field, [this, field] {
        field->choose(chosenValue());
        pop();
    });
    connect(this, &View::cancelClicked, this, &View::pop);
}

} // namespace ui
