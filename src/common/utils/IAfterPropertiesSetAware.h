// For objects that can check their configuration once all their properties have been set.
#pragma once

namespace common {

class IAfterPropertiesSetAware
{
public:
    virtual ~IAfterPropertiesSetAware() = default;

    /// Throws std::logic_error for a setting that is missing.
    virtual void afterProertiesSet() = 0;
};

} // namespace common
