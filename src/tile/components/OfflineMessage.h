// The message that covers a screen's content while there is no connection, or while the screen has something to say.
#pragma once

#include "common/utils/Assign.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tile {

class OfflineMessage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A BaseView makes it")
    Q_PROPERTY(QString msg READ msg NOTIFY msgChanged)
    Q_PROPERTY(bool activated READ isActivated NOTIFY activatedChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(Cause cause READ cause NOTIFY causeChanged)

public:
    /// What the message is about, which its picture shows.
    enum class Cause { NoConnection, NoWifi, NothingFound };
    Q_ENUM(Cause)

    using QObject::QObject;

    QString msg() const { return _msg; }
    void setMsg(const QString &msg) { common::assign(this, _msg, msg, &OfflineMessage::msgChanged); }
    /// A busy indicator runs beside the message.
    bool isActivated() const { return _activated; }
    void setActivated(bool activated)
    {
        common::assign(this, _activated, activated, &OfflineMessage::activatedChanged);
    }
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { common::assign(this, _visible, visible, &OfflineMessage::visibleChanged); }
    Cause cause() const { return _cause; }
    void setCause(Cause cause) { common::assign(this, _cause, cause, &OfflineMessage::causeChanged); }

signals:
    void msgChanged();
    void activatedChanged();
    void visibleChanged();
    void causeChanged();

private:
    QString _msg;
    bool _activated = false;
    bool _visible = false;
    Cause _cause = Cause::NoConnection;
};

} // namespace tile
