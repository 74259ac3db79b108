// An address that the web view is about to load, and the means to stop it.
#pragma once

#include <QString>

namespace ui {

class LocationChangeEvent
{
public:
    explicit LocationChangeEvent(QString location) : _location(std::move(location)) { }

    const QString &location() const { return _location; }
    /// The page stays where it is.
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    QString _location;
    bool _defaultPrevented = false;
};

} // namespace ui
