#include "ui/example/RenameView.h"

namespace example {

RenameView::RenameView(Lamp *lamp) : _lamp(lamp)
{
    _name->setText(lamp->name);
    _name->setMaxChars(32);
    _nameValidator->setRequired("Please enter a name.");

    connect(this, &View::cancelClicked, this, &View::pop);
    connect(this, &View::applyClicked, this, &RenameView::apply);
    connect(_name, &ui::TextInput::enter, this, &RenameView::apply);
}

void RenameView::onAddedToStage()
{
    BaseStatesView::onAddedToStage();
    listen(_lamp, &Lamp::saved, &View::pop);
    _name->setFocus();
}

void RenameView::apply()
{
    if (waiting() || !_nameValidator->validate().isEmpty())
        return;
    setWaiting(true);
    emit _lamp->saveRequested(_name->text(), _blink->isSelected());
}

} // namespace example
