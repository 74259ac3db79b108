// One entry of a menu: it may do something of its own, and may name a screen to open.
#pragma once

#include "ui/navigation/ViewFactory.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tile {

class MenuListItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A menu makes its entries")
    Q_PROPERTY(QString label MEMBER _label CONSTANT)
    Q_PROPERTY(QString icon MEMBER _icon CONSTANT)
    Q_PROPERTY(bool leadsToScreen READ leadsToScreen CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool notice READ notice NOTIFY noticeChanged)

public:
    enum class Tap { GoesOn, Stops };

    /// The name is for finding the entry's row.
    MenuListItem(const QString &name, QString label, QString icon, QObject *parent);

    bool leadsToScreen() const { return bool(view); }
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// The entry shows a badge.
    bool notice() const { return _notice; }
    void setNotice(bool notice);

    /// Runs first on a tap, and can keep the menu from opening the view.
    std::function<Tap()> action;
    ui::ViewFactory view;
    QVariant viewData;

signals:
    void enabledChanged();
    void noticeChanged();

private:
    QString _label;
    QString _icon;
    bool _enabled = true;
    bool _notice = false;
};

} // namespace tile
