// The verbs of the REST commands.
#pragma once

namespace zcloud {

enum class CommandType { GET, CREATE, UPDATE, DELETE };

constexpr const char *httpMethodOf(CommandType type)
{
    constexpr const char *METHODS[] = {"GET", "POST", "PUT", "DELETE"};
    return METHODS[static_cast<int>(type)];
}

} // namespace zcloud
