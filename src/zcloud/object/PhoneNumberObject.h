// A phone number of an account.
#pragma once

#include <QObject>

namespace zcloud {

class PhoneNumberObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString href MEMBER _href NOTIFY changed)
    Q_PROPERTY(QString name MEMBER _name NOTIFY changed)
    Q_PROPERTY(QString phonenumber MEMBER _phonenumber NOTIFY changed)

public:
    using QObject::QObject;

signals:
    void changed();

private:
    QString _href;
    QString _name;
    QString _phonenumber;
};

} // namespace zcloud
