// Keeps the keyboard focus on a page: while the keys are in use, the focus of an item that is hidden or deleted goes
// on to the nearest item that the Tab key reaches, instead of vanishing into the page.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace ui {

class FocusKeeper : public QObject
{
    Q_OBJECT

public:
    /// Delete it before the page's items go.
    explicit FocusKeeper(QQuickItem *page);

private:
    void follow(QQuickWindow *window);
    void onActiveFocusItemChanged();
    void keepIfLost();
    bool isKeyboardInUse() const;
    void passOn();
    QQuickItem *nearestToLastPlace() const;

    QQuickItem *_page;
    QPointer<QQuickWindow> _window;
    QMetaObject::Connection _windowConnection;
    /// The item inside the page that had the focus last, and where it stood; while watching, it has not lost it yet.
    QPointer<QQuickItem> _focused;
    QRectF _place;
    bool _watching = false;
    QMetaObject::Connection _hiding;
};

} // namespace ui
