// The sandbox in which the web view runs its pages.
#pragma once

namespace platform::WebSandbox {

/// Call it before the first web view is made. The sandbox stays on wherever it can run at all.
void prepare();

} // namespace platform::WebSandbox
