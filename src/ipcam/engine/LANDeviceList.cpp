/*
 * Keeps one entry per device id, in the order of first answers, with a mark for those dealt with.
 * A new camera is announced only if no unmarked entry was waiting; the others are fetched through
 * next() once the earlier ones are marked.
 */
#include "ipcam/engine/LANDeviceList.h"

#include <algorithm>

namespace ipcam {

void LANDeviceList::storeItem(const P2PIPCam_CONFIGMSG_RSP &answer)
{
    if (answer.device_id.isEmpty())
        return;
    if (const qsizetype index = indexOf(answer.device_id); index >= 0) {
        // Only the answer is replaced. The entry keeps its place and its mark, so a camera already
        // dealt with is not announced again.
        _entries[index].response = answer;
        return;
    }

    if (_entries.size() == MAX_DEVICES)
        _entries.removeFirst();
    // This must be asked before the append, since next() would otherwise find the new entry itself
    // and the signal would never go out.
    const bool othersWait = next().has_value();
    _entries.append({answer});
    if (!othersWait)
        emit lanDeviceListEvent(answer.device_id);
}

const P2PIPCam_CONFIGMSG_RSP *LANDeviceList::response(const QString &deviceId) const
{
    const qsizetype index = indexOf(deviceId);
    return index < 0 ? nullptr : &_entries[index].response;
}

void LANDeviceList::done(const QString &deviceId)
{
    if (const qsizetype index = indexOf(deviceId); index >= 0)
        _entries[index].handle = true;
}

void LANDeviceList::doneAll()
{
    for (Entry &entry : _entries)
        entry.handle = true;
}

std::optional<QString> LANDeviceList::next() const
{
    const auto entry = std::ranges::find(_entries, false, &Entry::handle);
    return entry == _entries.end() ? std::nullopt : std::optional(entry->response.device_id);
}

qsizetype LANDeviceList::indexOf(const QString &deviceId) const
{
    const auto entry = std::ranges::find(_entries, deviceId, [](const Entry &each) { return each.response.device_id; });
    return entry == _entries.end() ? -1 : entry - _entries.begin();
}

} // namespace ipcam
