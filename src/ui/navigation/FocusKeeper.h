// Keeps the keyboard focus on a page: when the item that has it is hidden or deleted, it goes on to the nearest item
// that the Tab key reaches, instead of vanishing into the page.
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
    void passOn();
    QQuickItem *nearestToLastPlace() const;

    QQuickItem *_page;
    QPointer<QQuickWindow> _window;
    QMetaObject::Connection _windowConnection;
    /// The item inside the page that had the focus last, where it stood, and whether the keyboard gave it.
    QPointer<QQuickItem> _focused;
    QRectF _place;
    bool _byKeyboard = false;
    QMetaObject::Connection _hiding;
};

} // namespace ui
