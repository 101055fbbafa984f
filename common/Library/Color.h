#pragma once

#include "host/Screen.h"

// Named colours for game code, as the draw calls take them. The framework itself draws with none of them.
namespace rw::colors {

inline constexpr host::Color Black{.alpha = 1, .red = 0, .green = 0, .blue = 0};
inline constexpr host::Color Red{.alpha = 1, .red = 1, .green = 0, .blue = 0};
inline constexpr host::Color Green{.alpha = 1, .red = 0, .green = 1, .blue = 0};
inline constexpr host::Color Blue{.alpha = 1, .red = 0, .green = 0, .blue = 1};
inline constexpr host::Color White{.alpha = 1, .red = 1, .green = 1, .blue = 1};

}  // namespace rw::colors
