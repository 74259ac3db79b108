// A screen as a value: what the navigator needs to make it, and to make it anew after it was covered.
#pragma once

#include <functional>
#include <memory>

namespace ui {

class View;

using ViewFactory = std::function<std::unique_ptr<View>()>;

/// The factory of the screen `V(arguments...)`. The arguments are copied; pass a model as a pointer or by `std::ref`.
template <class V, class... Arguments>
ViewFactory viewOf(Arguments... arguments)
{
    return [arguments...] { return std::make_unique<V>(arguments...); };
}

enum class Transition {
    Default, ///< a slide to the left for a push, to the right for a pop
    SlideLeft,
    SlideRight,
    CrossFade,
    None,
};

} // namespace ui
