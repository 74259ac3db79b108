#include "common/dao/Fault.h"

namespace common {

Fault Fault::of(const std::exception &exception)
{
    const auto *numbered = dynamic_cast<const AnswerError *>(&exception);
    return {"error" + QString::number(numbered ? numbered->number() : 0), QString::fromUtf8(exception.what())};
}

} // namespace common
