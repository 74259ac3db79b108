// The base of the pop-ups. A screen owns one and shows it with `PopupBaseLayout { popup: ... }`.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tile {

/// The layout keeps it centred. While it is open it stands in Utils::openedPopups().
class PopupBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool landscape READ isLandscape NOTIFY landscapeChanged)
    Q_PROPERTY(qreal maximumSize READ maximumSize NOTIFY maximumSizeChanged)

public:
    explicit PopupBase(QObject *parent = nullptr);
    ~PopupBase() override;

    bool isOpen() const { return _isOpen; }
    void open();
    Q_INVOKABLE void close();

    bool isLandscape() const { return _landscape; }
    /// The limit of its width and of its content's height: it fits whichever way the device is turned.
    qreal maximumSize() const { return _maximumSize; }

signals:
    void isOpenChanged();
    void landscapeChanged();
    void maximumSizeChanged();

protected:
    virtual void handlerPopupOpen() { }
    virtual void handlerRemovedFromStage() { }
    virtual void handlerOrientationChange();
    void setPortraitSize();
    void setLandscapeSize();

private:
    void fitStage();

    QMetaObject::Connection _orientation;
    qreal _maximumSize = 0;
    bool _isOpen = false;
    bool _landscape = false;
};

} // namespace tile
