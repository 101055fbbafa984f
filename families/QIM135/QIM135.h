#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "common/StageUtility.h"
#include "core/Maybe.h"

// Family QIM135: five reels of four rows whose free games last until three hairpins are gone; each free game whose act has
// a hairpin award takes one away. Stacks of two mixable symbols join into one mixed super stack.
namespace rw {

// What the family adds to the bonus stage's utility.
struct Hairpins : Extension<StageUtility> {
    // The hairpins still standing: 3 as the bonus stage starts, 0 as the main stage starts, one less for each free game
    // whose act has a hairpin award. Hairpin k stands while the count is at least k.
    int PinDisplayCount = 0;
    // The free game and act whose hairpin went: a retrigger brings the same act's win cycle back, whose end takes none.
    Maybe<std::pair<int, int>> removedFor;
};
Hairpins& HairpinsOf(Game& game);

// The name under which a mixed stack and a mixed win are presented.
inline constexpr std::string_view MixedStackName = "AABB";
// The stage's mixed symbol: the first carrying "Mixed"; none where no symbol does.
std::optional<int> MixedSymbol(Game& game);

}  // namespace rw
