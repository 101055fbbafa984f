// The mystery-reel family's start-up: how an act's reel mask names its mystery reels.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/MYSTERYSTACKS/MysteryStacks.h"

namespace rw {
namespace {

// Entry r is the digit of weight 2^(r - 1); the list ends at the highest 1.
List<int> GetMysteriousReels(StageUtility&, long long number) {
    List<int> digits;
    for (; number > 0; number /= 2) digits.push_back(static_cast<int>(number % 2));
    return digits;
}

void Load(Game& game) {
    game.MainUtility->Ext<MysteriousReels>().GetMysteriousReels = GetMysteriousReels;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
