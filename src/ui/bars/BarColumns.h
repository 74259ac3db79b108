// Lays out the three button groups of a bar, and has the buttons hide their labels when there is too little room.
#pragma once

#include <QQuickItem>

namespace ui {

/// Its three children are the left, the centre and the right group.
class BarColumns : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The width of each button while the labels are hidden; -1 while the buttons have their natural widths.
    Q_PROPERTY(qreal columnWidth READ columnWidth NOTIFY columnWidthChanged)

public:
    using QQuickItem::QQuickItem;
    ~BarColumns() override;

    qreal columnWidth() const { return _columnWidth; }

signals:
    void columnWidthChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private slots:
    void invalidate();

private:
    void watch(QQuickItem &group);
    void place(QQuickItem &group, Qt::Alignment side, qreal groupWidth) const;

    qreal _columnWidth = -1;
    bool _layingOut = false;
};

} // namespace ui
