// One choice out of a few, shown as a row of icon buttons and bound to a value.
#pragma once

#include "ui/buttonbar/BarData.h"
#include "ui/forms/Input.h"
#include "ui/lists/ItemList.h"

namespace ui {

/// A screen owns the bar; its layout shows it with `StyledButtonBarLayout { bar: ... }`.
class StyledButtonBar : public ui::Input
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::ItemList *items READ items CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QVariant selectedValue READ selectedValue WRITE setSelectedValue NOTIFY selectedValueChanged USER true)
    Q_PROPERTY(bool showLabels READ showLabels WRITE setShowLabels NOTIFY showLabelsChanged)

public:
    explicit StyledButtonBar(QObject *parent = nullptr) : Input(parent) { }

    ItemList *items() { return &_items; }
    /// Selects the item with the selected value, or else the first; the value stays as it is.
    void setItems(const QList<BarData *> &items);

    /// The property of an item that holds its value.
    QByteArray valueField() const { return _valueField; }
    void setValueField(const QByteArray &name);

    /// -1 only while there are no items.
    int selectedIndex() const { return _selectedIndex; }
    /// Invalid until it is set or the user picks. A value that no item has leaves the selection alone.
    QVariant selectedValue() const { return _selectedValue; }
    void setSelectedValue(const QVariant &value);

    bool showLabels() const { return _showLabels; }
    void setShowLabels(bool show);

    /// The user's choice of a button.
    Q_INVOKABLE void pick(int index);

signals:
    void selectedIndexChanged();
    void selectedValueChanged();
    void showLabelsChanged();

private:
    QVariant valueAt(int index) const;
    void store(const QVariant &value);
    void select(int index);
    void applySelectedValue();

    ItemList _items;
    QByteArray _valueField = "value";
    QVariant _selectedValue;
    int _selectedIndex = -1;
    bool _showLabels = false;
};

} // namespace ui
