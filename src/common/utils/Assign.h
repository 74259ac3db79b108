// The body of a property's setter.
#pragma once

#include <type_traits>
#include <utility>

namespace common {

/// Stores the value and sends the change signal, but only on a real change. Tells whether it was one.
template <typename Owner, typename Sender, typename T>
bool assign(Owner *owner, T &field, std::type_identity_t<T> value, void (Sender::*changed)())
{
    if (field == value)
        return false;
    field = std::move(value);
    (owner->*changed)();
    return true;
}

} // namespace common
