// The base of everything on a form that the user sets. What the user has set and not applied outlives the screen while
// another screen covers it: the navigator hands it to the same input of the screen that it makes anew.
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ui {

/// A subclass marks the property that the user sets as USER. Its setter asks programSets() first; a change that the
/// user makes calls userSets() before it and emits change() after it.
class Input : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The user's value, and the program's value that it replaced.
    struct Typed
    {
        QVariant value;
        QVariant over;
    };

    /// None while the input holds the program's value, or the user has set it back to that.
    std::optional<Typed> typed() const;

    /// For the input of a screen that is made anew: takes the user's value as if the user set it again. Whatever the
    /// program gives the input first, now or later, decides. The value that the user had replaced brings nothing new,
    /// and the user's value stays; any other is an applied value or an answer of a device or the cloud, and wins.
    void retype(const Typed &typed);
    /// From now on the program's values win over what the user has set.
    void forgetTyped();

signals:
    /// The user changed the value, which the input already holds.
    void change();

protected:
    explicit Input(QObject *parent);

    /// Before the input takes a value from the user.
    void userSets();
    /// Before the input takes `value` from the program. False when the input is to keep the user's value instead.
    [[nodiscard]] bool programSets(const QVariant &value);

private:
    QVariant value() const;

    /// The program's value that the user has replaced; none while the input holds the program's value.
    std::optional<QVariant> _typedOver;
    /// Whether the program has given the input a value since it was made.
    bool _programHasSet = false;
    /// A retyped value waits for the program's first one.
    bool _awaitsProgram = false;
    bool _retyping = false;
};

} // namespace ui
