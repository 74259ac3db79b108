// Which page of a list is shown, and the slide from one page to the next.
#pragma once

#include "platform/Timer.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// A screen owns its carousel and gives it the list (an ItemList, or any list model); its layout shows it with
/// `CarouselSkin { carousel: ...; itemRenderer: ... }`.
class Carousel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QVariant selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(bool swipeAnimation READ swipeAnimation NOTIFY swipeAnimationChanged)
    Q_PROPERTY(qreal position READ position NOTIFY positionChanged)
    Q_PROPERTY(bool touchBlocked READ isTouchBlocked NOTIFY touchBlockedChanged)

public:
    static constexpr std::chrono::milliseconds SLIDE_DURATION{500};
    /// So that the end of a swipe is not taken for a tap on a page.
    static constexpr std::chrono::milliseconds TOUCH_BLOCK{500};

    explicit Carousel(QObject *parent = nullptr);

    QAbstractItemModel *dataProvider() const { return _list; }
    void setDataProvider(QAbstractItemModel *list);
    int count() const { return _list ? _list->rowCount() : 0; }

    /// Changes only when a slide has ended.
    int selectedIndex() const { return _selectedIndex; }
    /// Jumps to the page, or to the nearest that exists.
    void setSelectedIndex(int index);

    /// An item is what the list holds under its first role from Qt::UserRole on. Invalid when no page is shown.
    QVariant selectedItem() const { return itemAt(_selectedIndex); }
    /// Ignores an item that is not in the list.
    void setSelectedItem(const QVariant &item);

    Q_INVOKABLE void scrollToIndex(int index);
    Q_INVOKABLE void selectNextItem() { scrollToIndex(_selectedIndex + 1); }
    Q_INVOKABLE void selectPreviousItem() { scrollToIndex(_selectedIndex - 1); }
    /// The offset is 1 for a swipe to the right, -1 for one to the left and 0 for a vertical one.
    Q_INVOKABLE void swipe(int offsetX);

    bool swipeAnimation() const { return _swipeAnimation; }
    /// Where the row of pages stands, in pages: between two of them during a slide.
    qreal position() const { return _position; }
    bool isTouchBlocked() const { return _touchBlocked; }

signals:
    /// `newIndex` is the index that was asked for, which may lie outside the list.
    void change(int oldIndex, int newIndex);

    void dataProviderChanged();
    void countChanged();
    /// Items were added, removed or moved, and every view of the list knows of it by now.
    void itemsChanged();
    void selectedIndexChanged();
    void selectedItemChanged();
    void swipeAnimationChanged();
    void positionChanged();
    void touchBlockedChanged();

private:
    int checkSelectedIndex(int index) const;
    QVariant itemAt(int index) const;
    void followItems();
    void endSlide();
    void rest();

    QPointer<QAbstractItemModel> _list;
    int _selectedIndex = 0;
    int _pendingIndex = 0;
    qreal _position = 0;
    bool _swipeAnimation = false;
    bool _touchBlocked = false;
    /// What countChanged() last reported.
    int _knownCount = 0;
    bool _itemsChangePending = false;
    QVariantAnimation _slide;
    platform::Timer _slideEnd{SLIDE_DURATION, 1};
    platform::Timer _touchBlockEnd{TOUCH_BLOCK, 1};
};

} // namespace ui
