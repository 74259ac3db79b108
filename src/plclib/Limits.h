// How much the application takes from powerline adapters, which anyone on the home network can impersonate.
#pragma once

#include <QtGlobal>

namespace plclib {

/// A powerline network addresses its stations with one byte.
inline constexpr qsizetype MAX_ADAPTERS = 256;

/// Names, versions, keys and paths are far shorter; the rest of a longer text is cut off.
inline constexpr qsizetype MAX_TEXT_LENGTH = 256;

/// A zHCI answer that lists a full network takes about a quarter of this.
inline constexpr qint64 MAX_ANSWER_SIZE = 512 * 1024;

} // namespace plclib
