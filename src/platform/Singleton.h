// The base of the process-wide services, and the one owner that ends them.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace platform {

/// Ends every singleton, the youngest first, so that each outlives those that used it while they were made.
/// The next getInstance() makes a fresh one.
void endSingletons();

namespace detail {
void registerSingleton(std::function<void()> end);
}

/// Gives T its getInstance(). T keeps its constructor private and befriends this class; an interface supplies
/// `static std::unique_ptr<T> createInstance()` to choose its implementation.
template <typename T>
class Singleton
{
public:
    Singleton(const Singleton &) = delete;
    Singleton &operator=(const Singleton &) = delete;

    static T *getInstance() { return _instance ? _instance : install(create()); }

    /// The instance, or null while nobody has asked for it.
    static T *existingInstance() { return _instance; }

    /// Makes this object the instance, for a service that needs arguments or has several implementations.
    template <typename Implementation>
    static Implementation *install(std::unique_ptr<Implementation> instance)
    {
        if (_instance)
            throw std::logic_error(SECOND_CONSTRUCTION);
        _instance = instance.get();
        detail::registerSingleton([] {
            delete _instance;
            _instance = nullptr;
        });
        return instance.release();
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::unique_ptr<T> create()
    {
        struct Guard
        {
            ~Guard() { _creating = false; }
        };
        if (std::exchange(_creating, true))
            throw std::logic_error(SECOND_CONSTRUCTION);
        const Guard guard;
        if constexpr (requires { T::createInstance(); })
            return T::createInstance();
        else
            return std::unique_ptr<T>(new T);
    }

    static constexpr auto SECOND_CONSTRUCTION = "Singleton can only be accessed through getInstance()";
    static inline T *_instance = nullptr;
    static inline bool _creating = false;
};

} // namespace platform
