// Hands a web address to the user's browser.
#pragma once

#include <QUrl>

namespace platform::SystemBrowser {

/// Refuses everything but http and https, since addresses come from devices and the cloud.
bool open(const QUrl &url);

} // namespace platform::SystemBrowser
