// The main stage always looks for stacks, and keeps a landing flag for each reel.
#include "common/Game.h"
#include "families/QIM129/QIM129.h"

namespace rw {

void MakeStackValues(StageUtility& utility, bool landingFlags) {
    constexpr int Reels = 5;
    utility.stackMovies.emplace();
    BonusStacks& stacks = BonusStacksOf(utility);
    if (landingFlags) stacks.SmartAnimPlayed = List<bool>::Filled(Reels, false);
    stacks.StackTrigger = List<bool>::Filled(Reels, false);
    stacks.StackAnticipationSymbol = -1;
    stacks.StackCount = 0;
    stacks.StackStart = -1;
}

namespace {

void Load(Game& game) {
    MakeStackValues(*game.MainUtility, true);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
