// A screen that is one orientable list of records, sorted by their `order`, which comes back where it was left.
#pragma once

#include "tile/views/BaseView.h"
#include "ui/lists/OrientableList.h"

#include <QPoint>

namespace tile {

/// A subclass's layout is a ModuleViewLayout that sets `itemRenderer`.
class ModuleView : public tile::BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::OrientableList *list READ list CONSTANT)
    Q_PROPERTY(QString titleImage READ titleImage WRITE setTitleImage NOTIFY titleImageChanged)
    Q_PROPERTY(int numListElements READ numListElements NOTIFY itemsChanged)
    Q_PROPERTY(int hScrollPosition READ hScrollPosition NOTIFY scrollPositionWritten)
    Q_PROPERTY(int vScrollPosition READ vScrollPosition NOTIFY scrollPositionWritten)

public:
    ui::OrientableList *list() const { return _lst; }

    QObjectList items() const { return _lst->items()->items(); }
    void setItems(QObjectList items);
    int numListElements() const { return _lst->items()->rowCount(); }
    QObject *selectedItem() const { return items().value(_lst->selectedIndex()); }

    /// The name of an icon that stands before the title.
    QString titleImage() const { return _titleImage; }
    void setTitleImage(const QString &iconName);

    bool isInReorderState() const { return _lst->isInReorderState(); }
    void setInReorderState(bool reorder) { _lst->setInReorderState(reorder); }

    // They are remembered for each class of screen, until the application ends.
    int hScrollPosition() const;
    int vScrollPosition() const;
    void setHScrollPosition(int position);
    void setVScrollPosition(int position);
    /// For the layout: where the user has dragged the list to.
    Q_INVOKABLE void handlerListTouchMove(int horizontal, int vertical);

signals:
    void itemSelected();
    void itemsReordered();
    void itemsChanged();
    void titleImageChanged();
    /// The layout scrolls there.
    void scrollPositionWritten();

protected:
    ModuleView();

    void onAddedToStage() override;
    void onResizeEvent() override;
    void displayOfflineStatusMessage(bool online) override;

private:
    ui::OrientableList *_lst = new ui::OrientableList(this);
    QString _titleImage;
};

} // namespace tile
