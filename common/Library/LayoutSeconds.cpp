/*
 * Lets a layout time through unchanged, or fails with its key.
 */
#include "common/Library/LayoutSeconds.h"

#include <cmath>

#include "core/Error.h"

namespace rw {

double CheckLayoutSeconds(double seconds, std::string_view key) {
    constexpr double Hour = 3600;
    // NaN passes both comparisons unnoticed, so isfinite must catch it.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > Hour)
        Fail("layout {} is {}: it needs a number of seconds from 0 to {}", key, seconds, Hour);
    return seconds;
}

}  // namespace rw
