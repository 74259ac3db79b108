/*
 * Stores the state shared by fields and passes focus requests on to the layout.
 */
#include "ui/forms/FormField.h"

#include "common/utils/Assign.h"

namespace ui {

FormField::FormField(QObject *parent) : Input(parent) { }

void FormField::setErrorString(const QString &errorString)
{
    common::assign(this, _errorString, errorString, &FormField::errorStringChanged);
}

void FormField::setMandatory(bool mandatory)
{
    common::assign(this, _mandatory, mandatory, &FormField::mandatoryChanged);
}

void FormField::setEnabled(bool enabled)
{
    common::assign(this, _enabled, enabled, &FormField::enabledChanged);
}

void FormField::setFocus()
{
    // The flag keeps a request made before a layout listens to the signal; takeFocusRequest()
    // clears it on reading, so it is answered once.
    _focusRequested = true;
    emit focusRequested();
}

bool FormField::takeFocusRequest()
{
    return std::exchange(_focusRequested, false);
}

} // namespace ui
