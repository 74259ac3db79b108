// A stack of screens of which the top one is shown. It owns them: a covered screen is dropped and made anew later.
#pragma once

#include "ui/navigation/View.h"

#include <optional>
#include <vector>

namespace ui {

/// What a popped screen hands to the one beneath, with the context that it was pushed with.
struct ViewReturnObject
{
    QVariant object;
    QString context;
};

/// A push or pop changes length() at once, but the screens are exchanged only after the current event. So a screen
/// can pop itself in the middle of a handler, and of several steps in a row only the outcome is made and shown.
class ViewNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the navigators")
    Q_PROPERTY(ui::View *activeView READ activeView NOTIFY activeViewChanged)

public:
    explicit ViewNavigator(QObject *parent = nullptr);
    ~ViewNavigator() override;

    void pushView(ViewFactory factory, const QVariant &data = {}, const QString &context = {},
                  Transition transition = Transition::Default);
    template <class V, class... Arguments>
    void push(Arguments... arguments)
    {
        pushView(viewOf<V>(std::move(arguments)...));
    }
    /// The first screen is never popped.
    void popView(Transition transition = Transition::Default);
    void popToFirstView(Transition transition = Transition::Default);

    int length() const { return static_cast<int>(_stack.size()); }

    /// The screen on the stage; null until the first one is made.
    View *activeView() const { return _active ? _active->view.get() : nullptr; }
    /// The active screen if it is a `V`, else null.
    template <class V>
    V *activeViewAs() const
    {
        return dynamic_cast<V *>(activeView());
    }

    /// Set while the active screen is one that a pop uncovered.
    const std::optional<ViewReturnObject> &poppedViewReturnedObject() const { return _returned; }

    /// True while the active screen is no longer the top of the stack.
    bool isChangePending() const;
    /// Exchanges the screens now. A screen that calls this is deleted by it, unless it is one that is kept.
    void validateNow();

    /// True from transitionStart() to transitionEnd().
    bool isTransitioning() const { return _transitioning; }
    /// Ends a running transition. The stage calls this when its animation is over.
    void finishTransition();

signals:
    void activeViewChanged();
    void transitionStart();
    void transitionEnd();

    /// For the stage: show the active screen. While no stage listens, transitions take no time.
    void showRequested(ui::Transition transition);
    /// For the stage: `view` is about to be deleted.
    void viewDropped(ui::View *view);

private:
    struct Entry
    {
        ViewFactory factory;
        QVariant data;
        QString context;
        std::unique_ptr<View> view;
        /// While the screen is covered: what the user had set on it and not applied, and where the focus was.
        std::vector<View::TypedInput> typedInput;
        std::optional<FocusPlace> focusPlace;
        bool wasShown = false;
    };

    void popTo(int remaining, Transition transition);
    void requestChange(Transition transition, Transition byDefault);
    void exchangeActiveView();
    void retire(Entry &entry);
    void dropRetiredViews();

    std::vector<std::shared_ptr<Entry>> _stack;
    /// Shared with the stack, since a popped screen stays active until the exchange.
    std::shared_ptr<Entry> _active;
    std::vector<std::unique_ptr<View>> _retired;
    std::optional<ViewReturnObject> _returned;
    Transition _nextTransition = Transition::None;
    bool _transitioning = false;
};

} // namespace ui
