// Finds the items of a window that a user could see, or scroll to.
#pragma once

#include <QQuickItem>

namespace test {

/// The visible items below `root` that are not cut off, those in front first. What a vertical scroller hides counts.
QList<QQuickItem *> shownItems(QQuickItem *root);

/// What the item reads, without markup; empty for an item that is no text and for a masked input.
QString shownText(const QQuickItem *item);

/// What a screen reader says a control is called; empty for an item that is no control.
QString accessibleName(QQuickItem *item);
/// True for an item whose `Accessible.ignored` is set: a picture that is a button only at times, or a row whose switch
/// speaks for it.
bool isIgnoredByScreenReaders(const QQuickItem *item);

/// Among shownItems(): those with this objectName; else those with this text; else those with this accessible name.
QList<QQuickItem *> itemsNamed(const QString &name, QQuickItem *root);

} // namespace test
