// What a busy overlay lays over the part of a screen that it hides: while it is shown the keys reach
// nothing beneath it, and when it goes the focus returns to the control where the user was when it came.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ui {

class FocusKeeper;

/// Lay it over what the overlay hides, as large as that. Pointer input it leaves to an InputBlocker beside it.
class Cover : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Cover(QQuickItem *parent = nullptr);
    ~Cover() override;

    /// Whether `item` lies beneath it: within its area, and no part of the overlay that it belongs to.
    bool covers(const QQuickItem &item) const;

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    /// Tells the page's keeper whenever the cover comes into sight on a page or leaves it.
    void report();

    QPointer<FocusKeeper> _keeper;
};

} // namespace ui
