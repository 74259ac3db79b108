// Where the keyboard's focus stands among the controls of a container, so that the same control of a container made
// alike can take it: the page of a carousel that a key turned to, or the page of a screen that is made anew.
#pragma once

#include <QString>

#include <optional>

class QQuickItem;

namespace ui {

class FocusPlace
{
public:
    /// None while the active focus is outside `container`.
    static std::optional<FocusPlace> of(QQuickItem &container);

    /// Gives the focus, as the Tab key does, to the control that stands in `container` where this one stood. False,
    /// and the focus stays, when the container has no such control.
    bool giveTo(QQuickItem &container) const;

    friend bool operator==(const FocusPlace &, const FocusPlace &) = default;

private:
    /// Its place among the container's controls in the order of the Tab key; a like control at another place is
    /// taken only where none stands at this one.
    qsizetype _index = -1;
    /// The objectName of the control, or else of the nearest item around it in the container that has one.
    QString _name;
};

} // namespace ui
