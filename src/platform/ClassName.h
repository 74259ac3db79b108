// Names a class that has no meta-object, for messages to developers.
#pragma once

#include <QString>

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace platform {

inline QString className(const std::type_info &type)
{
    const std::unique_ptr<char, void (*)(void *)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    return QString::fromUtf8(name ? name.get() : type.name());
}

} // namespace platform
