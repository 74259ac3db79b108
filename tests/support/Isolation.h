// Keeps a test process away from the network and the desktop of whoever runs it.
#pragma once

namespace test {

/// Enters a network namespace with nothing but loopback, so that tests can use the same ports side by side. Where the
/// system refuses one, waits until no other test runs. Call it before the first thread starts.
void isolateNetwork();

/// Takes loopback down or brings it back, as when a cable is pulled. False, and nothing happens, where this process has
/// no network of its own.
bool setNetworkUp(bool up);

/// Draws offscreen, and hides the session bus, the user's folders and proxies.
void isolateDesktop();

} // namespace test
