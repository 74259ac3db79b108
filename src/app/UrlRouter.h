// Leads from a custom URL to the gateway screens.
#pragma once

#include "app/CustomUrl.h"
#include "platform/Timer.h"

namespace domvari {
class DomvariModel;
}

namespace app {

class MainStack;
class TamberuMobile;

/// A link waits until the user is signed in and the start screen has moved on; a later link takes its place.
class UrlRouter : public QObject
{
public:
    UrlRouter(TamberuMobile &application, domvari::DomvariModel &model);

private:
    void onBrowserInvokeEvent(const QStringList &arguments);
    void handleUrlCommands();
    void showCarousel(MainStack &stack);

    TamberuMobile &_application;
    domvari::DomvariModel &_model;
    const QString CUSTOM_URL;
    std::optional<CustomUrl> _pending;
    /// Gives the gateway list a moment to arrive when the link names a gateway that is not known yet.
    platform::Timer _listWait{std::chrono::seconds(1), 2};
};

} // namespace app
