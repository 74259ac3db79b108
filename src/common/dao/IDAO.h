// What every data-access object has: the unique name under which it is registered and found.
#pragma once

#include <QString>

namespace common {

class IDAO
{
public:
    virtual ~IDAO() = default;
    virtual QString name() const = 0;
};

} // namespace common
