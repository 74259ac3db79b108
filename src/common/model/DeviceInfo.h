// The name of the picture that shows a device.
#pragma once

#include "common/utils/Assign.h"

#include <QObject>

namespace common {

class DeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString image READ image WRITE setImage NOTIFY imageChanged)

public:
    using QObject::QObject;

    QString image() const { return _image; }
    void setImage(const QString &image) { assign(this, _image, image, &DeviceInfo::imageChanged); }

signals:
    void imageChanged();

private:
    QString _image;
};

} // namespace common
