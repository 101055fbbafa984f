/*
 * Raises the Error for a bad list index; an empty list has no range to quote.
 */
#include "core/List.h"

namespace rw {

void detail::FailIndex(Index index, int size) {
    if (size == 0) rw::Fail("index {} of an empty list ({})", index.value, NameOf(index.place));
    rw::Fail("index {} is outside 1 to {} ({})", index.value, size, NameOf(index.place));
}

}  // namespace rw
