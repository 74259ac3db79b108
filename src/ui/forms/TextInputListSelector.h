// The screen that lists the choices of a TextInputList.
#pragma once

#include "ui/forms/PickerView.h"
#include "ui/forms/TextInputList.h"

namespace ui {

class TextInputListSelector : public ui::PickerView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    /// At first the row of the field's value; -1 while no row is selected.
    Q_PROPERTY(int selectedIndex MEMBER _selectedIndex NOTIFY selectedIndexChanged)

public:
    TextInputListSelector(TextInputList *field, const QString &title);

    QStringList labels() const { return _choices.labelFields(); }

    Q_INVOKABLE bool isSeparator(int row) const { return _choices.isSeparator(row); }
    /// Selects the row above (-1) or below (+1), passing over separators.
    Q_INVOKABLE void moveSelection(int direction);
    /// Selects the next row whose label starts with `typed`, for finding a row of a long list by keyboard.
    Q_INVOKABLE void selectNextStartingWith(const QString &typed);

signals:
    void selectedIndexChanged();

private:
    QString chosenValue() const override { return _choices.getSelection(_selectedIndex); }

    TextInputListData _choices;
    int _selectedIndex;
};

} // namespace ui
