/*
 * Takes a value from a selection screen back to its field. onPushSelector() pushes that screen on
 * the navigator of the view around the field, and choose() later stores the result as the user's,
 * while setValue() stores the program's.
 */
#include "ui/forms/PickerField.h"

#include "common/utils/Assign.h"
#include "ui/navigation/ViewNavigator.h"

#include <QLoggingCategory>

namespace ui {

namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.common.components.PickerField")

View *viewAround(QObject *object)
{
    // Climbs the QObject parents and ends with null when none is a View, which the caller has to
    // check.
    while (object && !qobject_cast<View *>(object))
        object = object->parent();
    return static_cast<View *>(object);
}

} // namespace

void PickerField::setValue(const QString &value)
{
    if (programSets(value))
        store(value);
}

void PickerField::store(const QString &value)
{
    if (common::assign(this, _value, value, &PickerField::valueChanged))
        emit fieldLabelChanged();
}

void PickerField::setPrompt(const QString &prompt)
{
    common::assign(this, _prompt, prompt, &PickerField::promptChanged);
}

void PickerField::onPushSelector(const QString &title)
{
    View *view = viewAround(this);
    if (!view || !view->navigator()) {
        qCCritical(lc) << "navigator not set! cannot open selection view!";
    } else if (view->isActive()) {
        view->pushView(selector(title));
        // At once: were a further screen pushed in the same turn, the form, and with it this field, would be dropped.
        view->navigator()->validateNow();
    }
}

void PickerField::choose(const QString &value)
{
    if (value == _value)
        return;
    // Has to come before store(), which overwrites the value that userSets() records.
    userSets();
    store(value);
    emit change();
}

} // namespace ui
