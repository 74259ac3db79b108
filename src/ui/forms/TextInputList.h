// A field for one value out of a fixed list, chosen on a TextInputListSelector.
#pragma once

#include "ui/forms/PickerField.h"
#include "ui/forms/TextInputListData.h"

namespace ui {

class TextInputList : public ui::PickerField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its fields")

public:
    explicit TextInputList(QObject *parent = nullptr);

    const TextInputListData &dataProvider() const { return _dataProvider; }
    void setDataProvider(const TextInputListData &choices);

private:
    QString labelOf(const QString &value) const override;
    ViewFactory selector(const QString &title) override;

    TextInputListData _dataProvider;
};

} // namespace ui
