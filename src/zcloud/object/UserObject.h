// The profile of an account.
#pragma once

#include <QString>

namespace zcloud {

struct UserObject
{
    QString zumrak_id;
    QString firstname;
    QString lastname;
    QString birthday;
    QString language;
    QString gender;

    bool operator==(const UserObject &) const = default;
};

} // namespace zcloud
