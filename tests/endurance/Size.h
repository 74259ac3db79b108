// How long the endurance runs are.
#pragma once

#include <QtGlobal>

namespace test {

/// `full` where TAMBERU_ENDURANCE is set, as scripts/endurance does.
template <class T>
T sized(T full, T brief)
{
    return qEnvironmentVariableIsSet("TAMBERU_ENDURANCE") ? full : brief;
}

/// For the dice: TAMBERU_SEED, or else 0.
inline quint32 seed()
{
    return quint32(qEnvironmentVariableIntValue("TAMBERU_SEED"));
}

} // namespace test
