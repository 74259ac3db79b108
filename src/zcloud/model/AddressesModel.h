// The postal addresses of the account. The application does not fetch them.
#pragma once

#include "zcloud/model/BaseModel.h"

namespace zcloud {

class AddressObject;

class AddressesModel : public BaseModel
{
    Q_OBJECT

public:
    using BaseModel::BaseModel;

    const QMap<QString, AddressObject *> &addresses() const { return _addresses; }

    common::Token load() override { return nullptr; }

private:
    QMap<QString, AddressObject *> _addresses;
};

} // namespace zcloud
