#include "platform/Singleton.h"

#include <vector>

namespace platform {
namespace {

std::vector<std::function<void()>> &endings()
{
    static std::vector<std::function<void()>> list;
    return list;
}

} // namespace

void detail::registerSingleton(std::function<void()> end)
{
    endings().push_back(std::move(end));
}

void endSingletons()
{
    // A destructor may ask for a service that has already ended; that one joins the list and ends next.
    while (!endings().empty()) {
        const auto end = std::move(endings().back());
        endings().pop_back();
        end();
    }
}

} // namespace platform
