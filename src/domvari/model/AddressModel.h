// The postal address of the place where a gateway stands.
#pragma once

#include "zcloud/model/BaseModel.h"

namespace domvari {

class AddressModel : public zcloud::BaseModel
{
    Q_OBJECT

public:
    struct Fields
    {
        /// A location without a name is not the same as one whose name is empty.
        std::optional<QString> name;
        QString street;
        QString houseno;
        QString zipcode;
        QString city;
        QString country;
        QString timezone;
        QString timezoneCEEJ;
    };

    using BaseModel::BaseModel;

    const Fields &fields() const { return _fields; }
    void setFields(Fields fields);

    // Lines for display, of the parts that are not blank.
    QString streetAndNo() const;
    QString countryZipCity() const;

    common::Token load() override;

signals:
    void changed();

private:
    Fields _fields;
};

} // namespace domvari
