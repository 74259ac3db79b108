// Keeps the keyboard focus on a page: while the keys are in use, the focus of an item that is hidden or deleted goes
// on to the nearest item that the Tab key reaches, instead of vanishing into the page. It also tells where on the
// page the focus is, so that a page made anew can give it back, and keeps it from what an overlay covers.
#pragma once

#include "ui/navigation/FocusPlace.h"

#include <QPointer>
#include <QQuickItem>

namespace ui {

class Cover;

class FocusKeeper : public QObject
{
    Q_OBJECT

public:
    /// Delete it before the page's items go.
    explicit FocusKeeper(QQuickItem *page);

    /// Whether the user works the window by keys: only then does the focus need to be kept in sight.
    bool isKeyboardInUse() const;
    static bool isKeyboardInUse(QQuickWindow *window);

    /// While the keys are in use, gives the focus to the control at `place` on the page. Where there is none yet, as
    /// when a button waits for the list that its screen asks for anew, the control that comes takes it, unless the
    /// user presses a key or taps first, or another page takes the focus.
    void giveBack(const FocusPlace &place);

    /// A cover has come into sight on the page, or has left it. While one is there, neither the Tab key nor anything
    /// else leaves the focus beneath it; when the last one goes, the focus returns to where it was when the first
    /// came, unless the user has chosen another control meanwhile.
    void setCovered(const Cover *cover, bool shown);
    /// Whether a cover on the page lies over `item`.
    bool isCovered(const QQuickItem &item) const;

signals:
    /// The active focus has gone to an item on the page.
    void focusedOnPage();

private:
    void follow(QQuickWindow *window);
    void onActiveFocusItemChanged();
    void keepIfLost();
    void passOn();
    QQuickItem *nearestToLastPlace() const;
    void tryGivingBack();
    void stopGivingBack();
    /// Moves the focus out from under the covers: on in the direction of the Tab key that took it there, else to
    /// the page itself, where the keys reach nothing.
    void keepUncovered(QQuickItem *focused);
    void clearCoveredFocus();
    void giveBackAfterCover();

    QQuickItem *_page;
    QPointer<QQuickWindow> _window;
    QMetaObject::Connection _windowConnection;
    /// The item inside the page that had the focus last, and where it stood; while watching, it has not lost it yet.
    QPointer<QQuickItem> _focused;
    QRectF _place;
    bool _watching = false;
    QMetaObject::Connection _hiding;
    /// Where the focus goes once there is a control, and how many keys and taps the window had had before.
    std::optional<FocusPlace> _toGiveBack;
    quint64 _pressesBefore = 0;
    QMetaObject::Connection _frames;
    QList<const Cover *> _covers;
    /// Where on the page the focus stood last.
    std::optional<FocusPlace> _lastPlace;
    /// Where it stood when the first cover came; it goes back there when the last one goes.
    std::optional<FocusPlace> _placeBeforeCover;
    /// The item that passOn() chose, until the focus goes elsewhere: not one that the user has chosen.
    QPointer<QQuickItem> _passedOnTo;
    bool _clearing = false;
};

} // namespace ui
