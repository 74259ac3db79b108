/*
 * Gives the buttons of three groups their natural widths or, in a tight bar, columns of equal
 * width without labels. Changes of the children or of the size reach invalidate(), which schedules
 * a polish; updatePolish() then chooses the mode and calls place() for each group. The flag
 * _layingOut keeps the changes made during that pass from scheduling another one.
 */
#include "ui/bars/BarColumns.h"

#include "common/utils/Assign.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace ui {

namespace {

/// What a side group needs beyond its buttons, and what a tight bar holds back.
constexpr qreal RESERVE = 20;
/// A button brings air of its own on its left, where its icon is.
constexpr qreal LEFT_PADDING = 4;
constexpr qreal RIGHT_PADDING = 12;
constexpr qreal GAP = 4;

QList<QQuickItem *> shownElements(const QQuickItem &group)
{
    QList<QQuickItem *> elements = group.childItems();
    elements.removeIf([](const QQuickItem *element) { return !element->isVisible(); });
    return elements;
}

qreal naturalWidth(const QQuickItem &group)
{
    // Starting at minus one gap leaves n - 1 gaps for n buttons: widths 50 and 30 give -4 + 54 +
    // 34 = 84. An empty group gives -4, which is raised to 0.
    qreal width = -GAP;
    for (const QQuickItem *element : shownElements(group))
        width += element->implicitWidth() + GAP;
    return std::max(0.0, width);
}

void setHideLabel(const QQuickItem &container, bool hide)
{
    for (QQuickItem *element : container.childItems()) {
        if (element->metaObject()->indexOfProperty("hideLabel") >= 0)
            element->setProperty("hideLabel", hide);
        else
            setHideLabel(*element, hide);
        // Applies a pending polish at once, since the widths are read right after this.
        element->ensurePolished();
    }
}

} // namespace

// Before the base takes the items apart, the buttons stop reaching this: an item taken from a hidden parent counts as
// shown again, and each button inside would call invalidate() on what is left of the columns.
BarColumns::~BarColumns()
{
    for (const QQuickItem *group : childItems()) {
        group->disconnect(this);
        for (const QQuickItem *element : group->childItems())
            element->disconnect(this);
    }
}

void BarColumns::componentComplete()
{
    QQuickItem::componentComplete();
    Q_ASSERT(childItems().size() == 3);
    for (QQuickItem *group : childItems()) {
        connect(group, &QQuickItem::childrenChanged, this, [this, group] { watch(*group); });
        watch(*group);
    }
}

void BarColumns::watch(QQuickItem &group)
{
    for (QQuickItem *element : group.childItems()) {
        for (const auto change :
             {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged, &QQuickItem::visibleChanged})
            connect(element, change, this, &BarColumns::invalidate, Qt::UniqueConnection);
        // A hidden label has no part in its button's width, yet a shorter one may fit.
        if (element->inherits("QQuickAbstractButton"))
            connect(element, SIGNAL(textChanged()), this, SLOT(invalidate()), Qt::UniqueConnection);
    }
    invalidate();
}

void BarColumns::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    invalidate();
}

void BarColumns::invalidate()
{
    if (!_layingOut)
        polish();
}

void BarColumns::updatePolish()
{
    const QScopedValueRollback layingOut(_layingOut, true);
    const QList<QQuickItem *> groups = childItems();
    QQuickItem &left = *groups[0];
    QQuickItem &center = *groups[1];
    QQuickItem &right = *groups[2];

    // The widths must be measured with the labels shown, or buttons without them would make a
    // tight bar look roomy enough.
    setHideLabel(*this, false);
    // Both sides get the width of the wider one, so the centre stays in the middle: 84 and 60 give
    // 104 each.
    qreal sideWidth = std::max(naturalWidth(left), naturalWidth(right)) + RESERVE;
    qreal centerWidth = naturalWidth(center);
    qreal columnWidth = -1;

    // Hidden children count here as well, so hiding a button does not change the width of a
    // column.
    const auto sideColumns = static_cast<qreal>(std::max(left.childItems().size(), right.childItems().size()));
    const auto centerColumns = static_cast<qreal>(center.childItems().size());
    const qreal columns = centerColumns + 2 * sideColumns;
    // In a bar of 300, sides of 104 and a centre of 100 need 308, which is too much. With at most
    // two buttons on a side and three in the centre there are 3 + 2 * 2 = 7 columns of (300 - 20)
    // / 7 = 40, so the sides get 80 and the centre 120.
    if (2 * sideWidth + centerWidth > width() && columns > 0) {
        columnWidth = std::max(0.0, width() - RESERVE) / columns;
        sideWidth = columnWidth * sideColumns;
        centerWidth = columnWidth * centerColumns;
        setHideLabel(*this, true);
    }

    // place() reads _columnWidth to tell the two modes apart, so it is set first.
    common::assign(this, _columnWidth, columnWidth, &BarColumns::columnWidthChanged);
    place(left, Qt::AlignLeft, sideWidth);
    place(center, Qt::AlignHCenter, centerWidth);
    place(right, Qt::AlignRight, sideWidth);
}

void BarColumns::place(QQuickItem &group, Qt::Alignment side, qreal groupWidth) const
{
    const auto align = [side](qreal length, qreal room, qreal padding) {
        if (side == Qt::AlignLeft)
            return padding;
        return side == Qt::AlignRight ? room - length - padding : (room - length) / 2;
    };
    const bool natural = _columnWidth < 0;
    group.setSize({groupWidth, height()});
    // In a tight bar half the reserve, 10, stays free at each outer edge.
    group.setX(qRound(align(groupWidth, width(), natural ? 0 : RESERVE / 2)));

    const QList<QQuickItem *> elements = shownElements(group);
    // Only shown buttons take up room here: in a tight bar, one button of 40 in a right group of
    // 80 starts at 40.
    qreal x = natural ? align(naturalWidth(group), groupWidth, side == Qt::AlignLeft ? LEFT_PADDING : RIGHT_PADDING)
                      : align(_columnWidth * static_cast<qreal>(elements.size()), groupWidth, 0);
    for (QQuickItem *element : elements) {
        element->setWidth(natural ? element->implicitWidth() : _columnWidth);
        // Only the position is rounded; x keeps its fraction, so rounding errors do not add up
        // along the row.
        element->setPosition(QPoint(qRound(x), qRound((height() - element->height()) / 2)));
        x += element->width() + (natural ? GAP : 0);
    }
}

} // namespace ui
