// Gives a device a new name.
#pragma once

#include "ui/forms/TextInput.h"
#include "ui/forms/ToggleSwitchWithLabel.h"
#include "ui/validators/Validator.h"
#include "ui/views/BaseStatesView.h"

namespace example {

/// Stands in for a model that takes its time.
class Lamp : public QObject
{
    Q_OBJECT

public:
    QString name;

signals:
    void saveRequested(const QString &name, bool blink);
    void saved();
};

class RenameView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::TextInput *name MEMBER _name CONSTANT)
    Q_PROPERTY(ui::ToggleSwitchWithLabel *blink MEMBER _blink CONSTANT)

public:
    explicit RenameView(Lamp *lamp);

private:
    void onAddedToStage() override;
    void apply();

    Lamp *_lamp;
    ui::TextInput *_name = new ui::TextInput(this);
    ui::ToggleSwitchWithLabel *_blink = new ui::ToggleSwitchWithLabel(this);
    ui::Validator *_nameValidator = new ui::Validator(_name);
};

} // namespace example
