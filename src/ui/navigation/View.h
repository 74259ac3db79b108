// The base of every screen: its state and reactions. `<Class>Layout.qml` shows it; see docs/screens.md.
#pragma once

#include "ui/forms/Input.h"
#include "ui/navigation/FocusPlace.h"
#include "ui/navigation/ViewFactory.h"

#include <QObject>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace ui {

class ViewNavigator;

class View : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool actionBarVisible READ actionBarVisible WRITE setActionBarVisible NOTIFY actionBarVisibleChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString NOTIFY errorStringChanged)
    Q_PROPERTY(bool swipeEnabled READ isSwipeEnabled NOTIFY swipeEnabledChanged)

public:
    /// The stack that holds the screen. Null in the constructor, set from dataChanged() on.
    ViewNavigator *navigator() const { return _navigator; }

    /// What the screen was pushed with. A covered screen is made anew with the data that it had last, and its inputs
    /// get back what the user had set on them and not applied (Input::retype()).
    const QVariant &data() const { return _data; }
    template <class T>
    T dataAs() const
    {
        return _data.value<T>();
    }
    void setData(const QVariant &data);

    /// True from onAddedToStage() until a push or pop is asked for that will take the screen away.
    bool isActive() const;

    /// These three do nothing unless the screen isActive(), so a second tap or a late answer cannot move the stack.
    Q_INVOKABLE void pop();
    void pushView(ViewFactory factory, const QVariant &data = {}, const QString &context = {});
    template <class V, class... Arguments>
    void push(Arguments... arguments)
    {
        pushView(viewOf<V>(std::move(arguments)...));
    }

    QString title() const { return _title; }
    void setTitle(const QString &title);
    bool actionBarVisible() const { return _actionBarVisible; }
    void setActionBarVisible(bool visible);
    /// A disabled screen lies under a veil and takes no input.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Shown in a banner that the user can dismiss.
    QString errorString() const { return _errorString; }
    virtual void setErrorString(const QString &errorString);
    /// Whether horizontal swipes, and the left and right arrow keys, send swiped().
    bool isSwipeEnabled() const { return _swipeEnabled; }
    void setSwipeEnabled(bool enabled);

    /// Any Back, Escape among them, before it goes back: a screen that waits for something the user may call off
    /// calls it off and returns true.
    virtual bool takeBack() { return false; }
    /// Escape, before it goes back as the Back key does: a screen in a mode of its own leaves the mode and returns
    /// true. The Back key itself does not come here.
    virtual bool takeEscape() { return false; }

    /// The room that the layout has; empty until it is shown.
    QSizeF size() const { return _size; }
    void setSize(const QSizeF &size);

signals:
    void dataChanged();
    void titleChanged();
    void actionBarVisibleChanged();
    void enabledChanged();
    void errorStringChanged();
    void swipeEnabledChanged();

    /// Sent by the layout's ButtonApply, ButtonCancel and ButtonClose, wherever they stand.
    void applyClicked();
    void cancelClicked();
    void closeClicked();
    /// -1 for a swipe towards the left, +1 for one towards the right.
    void swiped(int offset);
    /// A notice only: the application goes back afterwards.
    void backKeyPressed();

protected:
    View();

    /// The life cycle, in this order. The data and the navigator are there; any of them may push or pop.
    virtual void onAddedToStage() { }
    /// Only once the screen has been made: a kept form that is uncovered again hears onAddedToStage() alone.
    virtual void creationCompleteHandler() { }
    /// The transition to the screen has ended.
    virtual void onViewActivate() { }
    /// The screen is popped or covered. It stays in sight until the transition ends and is then deleted.
    virtual void onRemovedFromStage() { }

    virtual void onResizeEvent() { }

    /// What the screen beneath reads from ViewNavigator::poppedViewReturnedObject().
    virtual QVariant createReturnObject() const { return {}; }

    /// True for a screen that only fills in a field of the form beneath it: that form is kept instead of made anew.
    virtual bool keepsCoveredView() const { return false; }

    /// For something that replaces all that the form shows, such as a reset: what the user has set on the screen gives
    /// way to whatever the screen shows next, and is no longer kept while another screen covers it.
    void forgetTypedInput();

    /// Connects `signal` to a member function or a lambda of this screen until the screen leaves the stage.
    template <class Sender, class Signal, class Slot>
    void listen(const Sender *sender, Signal signal, Slot slot)
    {
        // The receiver is chosen before the slot is moved into the connection.
        auto *receiver = receiverFor(slot);
        _stageConnections.append(connect(sender, signal, receiver, std::move(slot)));
    }

private:
    friend class ViewNavigator;
    friend class ViewPage;

    /// What the user set on one of the screen's inputs, which are its descendants of type Input, by its place among
    /// them. A screen made anew from the same data has the same inputs in the same order.
    struct TypedInput
    {
        qsizetype place;
        const QMetaObject *kind;
        Input::Typed typed;
    };
    std::vector<TypedInput> typedInput() const;
    void retype(const std::vector<TypedInput> &typedInput);

    template <class Member, class Screen>
    Screen *receiverFor(Member Screen::*)
    {
        return static_cast<Screen *>(this);
    }
    template <class Functor>
    View *receiverFor(const Functor &)
    {
        return this;
    }

    void leaveStage();

    ViewNavigator *_navigator = nullptr;
    QVariant _data;
    QString _title;
    QString _errorString;
    QSizeF _size{0, 0};
    QList<QMetaObject::Connection> _stageConnections;
    /// Where the keyboard's focus was last on the screen's page. A screen made anew gets it from the one before.
    std::optional<FocusPlace> _focusPlace;
    bool _actionBarVisible = true;
    bool _enabled = true;
    bool _swipeEnabled = false;
};

} // namespace ui
