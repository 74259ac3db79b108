// Keeps the display on for as long as anybody has a reason.
#pragma once

#include "platform/Singleton.h"

#include <QSet>

namespace platform {

class ScreenSaver : public Singleton<ScreenSaver>
{
public:
    enum class Reason { KeepAwake, DisplayRequired };

    static std::unique_ptr<ScreenSaver> createInstance();
    virtual ~ScreenSaver() = default;

    bool isInhibited() const { return !_reasons.isEmpty(); }

    void setInhibited(Reason reason, bool inhibited)
    {
        if (inhibited)
            _reasons.insert(reason);
        else
            _reasons.remove(reason);
        apply();
    }

protected:
    /// Brings the system in line with isInhibited(), which need not have changed.
    virtual void apply() = 0;

private:
    QSet<Reason> _reasons;
};

} // namespace platform
