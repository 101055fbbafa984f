#include "families/QIM058/QIM058.h"

#include <algorithm>

namespace rw {

int SpinsAddedUnderCap(int added, int meter) {
    return std::clamp(added, 0, std::max(FreeSpinsCap - meter, 0));
}

// The meter is the total before the retrigger. A retrigger that reaches or passes the cap shows what still fits, and one
// that finds the meter at the cap shows the cap reached. An odd count of fewer spins than a unit has no pop-up of its own.
int RetriggerBranchFor(int added, int meter) {
    if (added <= 0 || meter >= FreeSpinsCap) return 4;
    if (meter + added >= FreeSpinsCap) return 3;
    if (added == SpinsPerUnit) return 1;
    return added > SpinsPerUnit ? 2 : 4;
}

}  // namespace rw
