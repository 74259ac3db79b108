// Waiting for what arrives over real sockets. None of this moves the hand-moved clock.
#pragma once

#include <chrono>
#include <functional>

namespace test {

/// Generous, since it only runs out in a test that fails anyway.
inline constexpr std::chrono::seconds PATIENCE{20};

/// Handles the events that are ready now, deferred deletions included.
void drainEvents();

/// Handles events until the condition holds; false when the patience runs out first.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds patience = PATIENCE);

} // namespace test

/// Waits until the expression is true, and ends the test if it never is.
#define ASSERT_SOON(...) ASSERT_TRUE(test::waitUntil([&] { return bool(__VA_ARGS__); })) << "never true: " #__VA_ARGS__
