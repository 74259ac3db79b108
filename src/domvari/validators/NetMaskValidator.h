// Checks that a field holds an IPv4 network mask.
#pragma once

#include "domvari/validators/NetIPValidator.h"

namespace domvari {

class NetMaskValidator : public NetIPValidator
{
public:
    using NetIPValidator::NetIPValidator;

    QString invalidMask;

protected:
    ui::ValidationResults doValidation(const QVariant &value) const override;
};

} // namespace domvari
