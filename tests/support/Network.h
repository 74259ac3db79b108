// The network of a test process, which has nothing but loopback.
#pragma once

namespace test {

/// Handles events until nothing more is on its way between the application and the simulated home, so that the
/// hand-moved clock does not outrun an answer. What another process does is not waited for.
void awaitQuietNetwork();

} // namespace test
