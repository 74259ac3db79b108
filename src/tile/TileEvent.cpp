#include "tile/TileEvent.h"

#include <QStringList>

namespace tile {
namespace {

QStringList statusTexts()
{
    return {"Active", "Inactive", "Deleted", "Error", "Execute", "Exit", "Add"};
}

} // namespace

QString toString(TileEvent::Status status)
{
    return statusTexts().at(static_cast<int>(status));
}

std::optional<TileEvent::Status> tileStatusNamed(const QString &text)
{
    // Only the first three are states; a store that holds a request must not make a tile raise it.
    const qsizetype index = statusTexts().first(3).indexOf(text);
    return index < 0 ? std::nullopt : std::optional(static_cast<TileEvent::Status>(index));
}

} // namespace tile
