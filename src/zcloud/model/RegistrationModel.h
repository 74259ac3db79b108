// The values of the registration form, which outlive its screen.
#pragma once

#include "zcloud/model/BaseModel.h"
#include "zcloud/object/AddressObject.h"
#include "zcloud/object/PhoneNumberObject.h"

#include <QJsonObject>

namespace zcloud {

/// The properties have the names that the cloud expects. A null text is one that was never given.
class RegistrationModel : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(QString zumrak_id MEMBER _zumrak_id NOTIFY changed)
    Q_PROPERTY(QString password MEMBER _password NOTIFY changed)
    Q_PROPERTY(QString passverify MEMBER _passverify NOTIFY changed)
    Q_PROPERTY(QString firstname MEMBER _firstname NOTIFY changed)
    Q_PROPERTY(QString lastname MEMBER _lastname NOTIFY changed)
    Q_PROPERTY(QString birthday MEMBER _birthday NOTIFY changed)
    Q_PROPERTY(QString language MEMBER _language NOTIFY changed)
    Q_PROPERTY(QString country MEMBER _country NOTIFY changed)
    Q_PROPERTY(QString gender MEMBER _gender NOTIFY changed)
    Q_PROPERTY(bool terms MEMBER _terms NOTIFY changed)
    Q_PROPERTY(zcloud::AddressObject *addresses MEMBER _addresses NOTIFY changed)
    Q_PROPERTY(zcloud::PhoneNumberObject *phoneNumbers MEMBER _phoneNumbers NOTIFY changed)

public:
    using BaseModel::BaseModel;

    common::Token load() override { return nullptr; }

    /// Every value as its text or as null, without the repeated password.
    QJsonObject requestBody();
    void clearPasswords();

signals:
    void changed();

private:
    QString _zumrak_id;
    QString _password;
    QString _passverify;
    QString _firstname;
    QString _lastname;
    QString _birthday;
    QString _language;
    QString _country;
    QString _gender;
    bool _terms = false;
    AddressObject *_addresses = nullptr;
    PhoneNumberObject *_phoneNumbers = nullptr;
};

} // namespace zcloud
