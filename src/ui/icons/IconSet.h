// The application's vector icons: which there are, how large each is and what draws it.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace ui {

/// An icon is named by its family and its own name, as in "normal_40x40/Apply" or "picture/IcoAbout".
class IconSet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Entry
    {
        QString family;
        QString name;
        QSizeF viewSize;
        QString drawing; ///< The SVG file; several icons may share one.
        QColor tint;     ///< Invalid for a drawing that has colours of its own.

        QString fullName() const { return family + u'/' + name; }
    };

    /// Called by QML on first use; it also gives the engine the provider behind source().
    static IconSet *create(QQmlEngine *engine, QJSEngine *);

    static const QList<Entry> &entries();
    Q_INVOKABLE static QStringList names();
    /// Null for a name that the set does not have.
    static const Entry *find(const QString &fullName);

    /// Draws the icon so that it fills `pixels`, each axis scaled by itself. A valid `color` replaces its look.
    static QImage render(const Entry &icon, QSize pixels, const QColor &color = {});

    /// Zero for an empty or unknown name.
    Q_INVOKABLE static QSizeF viewSize(const QString &fullName);
    /// The address under which an Image finds the icon; empty for an empty name.
    /// A wholly transparent `color` leaves the icon its own look.
    Q_INVOKABLE static QUrl source(const QString &fullName, const QColor &color = Qt::transparent);

private:
    // Private, or QML would prefer it to create().
    IconSet() = default;
};

} // namespace ui
