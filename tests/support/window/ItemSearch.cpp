/*
 * Finds the items that a user could see or scroll to, and reads what they show. A walk from the
 * window's content item gathers the shown items, and the search by name filters these by object
 * name, text and accessible name in turn.
 */
#include "support/window/ItemSearch.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QTextDocumentFragment>

namespace test {
namespace {

// Visits siblings from low z to high and prepends, so that of two overlapping siblings the upper
// one comes first. The view is a copy, so narrowing it affects the descendants alone.
void collect(QQuickItem *item, QRectF view, QList<QQuickItem *> &found)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const QRectF place = item->mapRectToScene(QRectF(QPointF(), item->size()));
    const bool inView = view.intersects(place);
    if (inView)
        found.prepend(item);
    if (item->clip()) {
        // An item that does not clip is searched even when out of view, since its children may
        // reach into the view.
        if (!inView)
            return;
        view &= place;
        constexpr qreal FAR = 1e7;
        // What can be scrolled to vertically counts as shown: with a height of 400 and a
        // contentHeight of 2000, a child at 1500 is found.
        if (item->inherits("QQuickFlickable") && item->property("contentHeight").toReal() > item->height())
            view.adjust(0, -FAR, 0, FAR);
    }
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](auto *a, auto *b) { return a->z() < b->z(); });
    for (QQuickItem *child : children)
        collect(child, view, found);
}

} // namespace

bool isIgnoredByScreenReaders(const QQuickItem *item)
{
    // The attached Accessible object is a child of its item.
    const QObjectList &children = item->children();
    return std::ranges::any_of(children, [](const QObject *child) {
        return child->inherits("QQuickAccessibleAttached") && child->property("ignored").toBool();
    });
}

QString accessibleName(QQuickItem *item)
{
    const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible && item->inherits("QQuickControl") ? accessible->text(QAccessible::Name) : QString();
}

QList<QQuickItem *> shownItems(QQuickItem *root)
{
    QList<QQuickItem *> found;
    // Starting above the root lets its hidden or clipping ancestors count too. The root must be in
    // a window.
    collect(root->window()->contentItem(), QRectF(QPointF(), root->window()->size()), found);
    found.removeIf([root](const QQuickItem *item) { return !root->isAncestorOf(item); });
    return found;
}

QString shownText(const QQuickItem *item)
{
    const QString text = item->property("text").toString();
    // A masked password displays other characters than its text, so it yields no text.
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText") == text ? text : QString();
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit"))
        return {};
    const bool plain = item->property("textFormat").toInt() == Qt::PlainText;
    return plain || !text.contains(u'<') ? text : QTextDocumentFragment::fromHtml(text).toPlainText();
}

QList<QQuickItem *> itemsNamed(const QString &name, QQuickItem *root)
{
    using Reader = QString (*)(QQuickItem *);
    constexpr Reader READERS[] = {[](QQuickItem *item) { return item->objectName(); },
                                  [](QQuickItem *item) { return shownText(item); }, accessibleName};
    const QList<QQuickItem *> shown = shownItems(root);
    // The first reader with a match decides: an item with this object name hides another that
    // merely shows the same text.
    for (const Reader read : READERS) {
        QList<QQuickItem *> matches = shown;
        matches.removeIf([&](QQuickItem *item) { return read(item) != name; });
        if (!matches.isEmpty())
            return matches;
    }
    return {};
}

} // namespace test
