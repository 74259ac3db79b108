/*
 * Chooses the localized text for a powerline error and passes it, with the caller's source name,
 * to the tile manager's error screen.
 */
#include "plclib/views/ErrorReport.h"

#include "common/utils/LocalizationUtils.h"
#include "tile/TileManager.h"

using namespace common::LocalizationUtils;

namespace plclib {

QString errorText(const zHCIErrorEvent &event)
{
    // Other messages need both the "errors." prefix and an existing string; failing either, a
    // general text replaces them.
    if (event.isAdapterNotFound() || (event.msg.startsWith("errors.") && hasString(event.msg)))
        return getString(event.msg);
    return getString(event.isFault() ? "errors.plc.unreachable" : "errors.plc.notConfirmed");
}

void reportError(const QString &source, const zHCIErrorEvent &event)
{
    if (!event.isHide())
        tile::TileManager::getInstance()->handleError(source, errorText(event));
}

} // namespace plclib
