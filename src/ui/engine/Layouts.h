// Finds the QML layout that belongs to a C++ class.
#pragma once

#include <QUrl>

struct QMetaObject;

namespace ui {

/// `<Class>Layout.qml` in the QML module of the class's namespace. A class without a layout of its own has that of
/// its nearest base. Empty when there is none at all.
QUrl layoutUrlOf(const QMetaObject &type);

} // namespace ui
