// A super stack sounds as its symbol followed by "Oversized"; stacks of M1 and M2 wider than three reels have a second
// sound, with "B" after that. The bonus copy of the animate state carries the rule too.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

std::string GetSuperStackSound(Animate&, const SuperStack& stack) {
    const bool wideSound = stack.width > 3 && (stack.symbolName == "M1" || stack.symbolName == "M2");
    return Cat(stack.symbolName, "Oversized", wideSound ? "B" : "");
}

void Load(Game& game) {
    SuperStacksOf(*game.MainStates.animate).GetSuperStackSound = GetSuperStackSound;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
