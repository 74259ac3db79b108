// A postal address of an account.
#pragma once

#include <QObject>

namespace zcloud {

class AddressObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString href MEMBER _href NOTIFY changed)
    Q_PROPERTY(QString name MEMBER _name NOTIFY changed)
    Q_PROPERTY(QString street MEMBER _street NOTIFY changed)
    Q_PROPERTY(QString houseno MEMBER _houseno NOTIFY changed)
    Q_PROPERTY(QString zipcode MEMBER _zipcode NOTIFY changed)
    Q_PROPERTY(QString city MEMBER _city NOTIFY changed)
    Q_PROPERTY(QString country MEMBER _country NOTIFY changed)

public:
    using QObject::QObject;

signals:
    void changed();

private:
    QString _href;
    QString _name;
    QString _street;
    QString _houseno;
    QString _zipcode;
    QString _city;
    QString _country;
};

} // namespace zcloud
