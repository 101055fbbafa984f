// The mystery-reel family's start-up: its pick, transform and progressive states, its members of the main stage utility,
// and how an act's reel mask names its mystery reels.
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"
#include "features/MYSTERYSTACKS/MysteryStacks.h"

namespace rw {
namespace QIM183 {

MysteryUtility& MysteryOf(Game& game) {
    return game.MainUtility->Ext<MysteryUtility>();
}

// Each call seeds the host's generator with the calendar's whole seconds first, so that two shuffles within one second
// come out the same.
List<int> GetShuffle(Game& game, int numelems) {
    game.Seed(static_cast<std::uint64_t>(std::floor(game.WallTime())));
    List<int> shuffled;
    for (int i = 1; i <= numelems; ++i) shuffled.push_back(i);
    for (int i = 1; i <= numelems; ++i) std::swap(shuffled[i], shuffled[game.Random(i, numelems)]);
    return shuffled;
}

host::Point BackgroundPoint(Game& game) {
    const std::optional<PanelPoint>& at = ActiveSettings(game).background;
    return at ? host::Point{at->x, at->y} : host::Point{};
}

host::Color Faded(double alpha) {
    return {.alpha = alpha, .red = 1, .green = 1, .blue = 1};
}

void DrawBaseGame(Game& game) {
    StageUtility& utility = game.Utility();
    utility.DrawSymbols();
    utility.CommonRender();
}

}  // namespace QIM183

namespace {

// Entry r is the digit of weight 2^(r - 1); the list ends at the highest 1.
List<int> GetMysteriousReels(StageUtility&, long long number) {
    List<int> digits;
    for (; number > 0; number /= 2) digits.push_back(static_cast<int>(number % 2));
    return digits;
}

void Load(Game& game) {
    game.Load("MainStates/MainPickFG");
    game.Load("MainStates/MainPickBonus");
    game.Load("MainStates/MainTransform");
    game.Load("MainStates/MainProgressive");
    StageUtility& main = *game.MainUtility;
    main.stackMovies.emplace();
    main.Ext<QIM183::MysteryUtility>() = {};
    main.Ext<MysteriousReels>().GetMysteriousReels = GetMysteriousReels;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
