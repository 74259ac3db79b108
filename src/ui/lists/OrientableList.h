// A list that is a column in portrait and a row in landscape, scrolls from item to item and can be reordered.
#pragma once

#include "platform/Timer.h"
#include "ui/lists/ItemList.h"

namespace ui {

/// A screen owns the list; its layout shows it with `OrientableListLayout { list: ...; itemRenderer: ... }`.
class OrientableList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::ItemList *items READ items CONSTANT)
    Q_PROPERTY(bool landscape READ isLandscape WRITE setLandscape NOTIFY landscapeChanged)
    Q_PROPERTY(bool mobileScrolling READ mobileScrolling WRITE setMobileScrolling NOTIFY mobileScrollingChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool arrowLeftVisible READ arrowLeftVisible NOTIFY selectionChanged)
    Q_PROPERTY(bool arrowRightVisible READ arrowRightVisible NOTIFY selectionChanged)
    Q_PROPERTY(bool isInReorderState READ isInReorderState WRITE setInReorderState NOTIFY isInReorderStateChanged)

public:
    static constexpr std::chrono::milliseconds SCROLL_DURATION{1000};
    /// The window's first turns belong to its opening.
    static constexpr std::chrono::milliseconds LISTENING_DELAY{1000};
    /// By then the layout has its new size.
    static constexpr std::chrono::milliseconds TURN_DELAY{500};

    explicit OrientableList(QObject *parent = nullptr);

    /// Records with a property `order` can be moved.
    ItemList *items() { return &_items; }

    bool isLandscape() const { return _landscape; }
    void setLandscape(bool landscape);
    /// Whether the user may drag the list along its direction.
    bool mobileScrolling() const { return _mobileScrolling; }
    void setMobileScrolling(bool allowed);

    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    bool arrowLeftVisible() const { return _selectedIndex > 0; }
    bool arrowRightVisible() const { return _selectedIndex < _items.rowCount() - 1; }

    /// Jumps to the index, or with -1 to where any orientable list was scrolled last.
    void restore(int index = -1);
    /// To the item before or after; ignored while a scroll runs.
    Q_INVOKABLE void scrollLeft();
    Q_INVOKABLE void scrollRight();

    bool isInReorderState() const { return _isInReorderState; }
    void setInReorderState(bool reorder);
    Q_INVOKABLE void toggleReorderState() { setInReorderState(!_isInReorderState); }
    /// Move the selected item by one place and number all items anew.
    Q_INVOKABLE void handlerOrderUp() { moveSelectedItem(-1); }
    Q_INVOKABLE void handlerOrderDown() { moveSelectedItem(1); }

signals:
    void itemsReordered();
    /// The user tapped an item, which is now the selected one.
    void itemClicked();
    /// The user opened the selected item.
    void execute();
    void enterReorderState();
    void leaveReorderState();

    /// For the layout; the duration is in milliseconds.
    void scrollRequested(int index, int duration);

    void landscapeChanged();
    void mobileScrollingChanged();
    void selectionChanged();
    void isInReorderStateChanged();

private:
    void scrollToIndex(int index, std::chrono::milliseconds duration = SCROLL_DURATION);
    void moveSelectedItem(int step);
    void listenToOrientation();
    void updateAspectRatio();

    ItemList _items;
    int _selectedIndex = 0;
    bool _landscape = false;
    bool _mobileScrolling = false;
    bool _isInReorderState = false;
    platform::Timer _scroll{SCROLL_DURATION, 1};
};

} // namespace ui
