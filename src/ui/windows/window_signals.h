// The five signals of a window's life, each naming the window's type.
#pragma once

#include "engine/base/type_name.h"
#include "engine/di/signal_bus.h"

#include <optional>

namespace plumerin {

class UIWindow;

struct BaseWindowSignal : Signal {
    BaseWindowSignal() = default;
    explicit BaseWindowSignal(const UIWindow& window);

    TypeId WindowType = TypeId::Of<void>();
};

struct UIWindowWillAppearSignal : BaseWindowSignal {
    using BaseWindowSignal::BaseWindowSignal;
};
struct UIWindowOpenedSignal : BaseWindowSignal {
    using BaseWindowSignal::BaseWindowSignal;
};
struct UIWindowClosedSignal : BaseWindowSignal {
    using BaseWindowSignal::BaseWindowSignal;
};
struct UIWindowUnFocusedSignal : BaseWindowSignal {
    using BaseWindowSignal::BaseWindowSignal;
};

struct UIWindowFocusedSignal : BaseWindowSignal {
    UIWindowFocusedSignal() = default;
    // `previous` counts only while it still exists.
    UIWindowFocusedSignal(const UIWindow& window, const UIWindow* previous);

    std::optional<TypeId> PreviousWindowType;
};

}  // namespace plumerin
