// Once the reels of a tier-pick act stop, its first award becomes the trigger of the pick, animating on the twelve cells of
// reels 2 to 4, and award parsing takes it straight away; other acts go on as before.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM079/QIM079.h"

namespace rw::QIM079 {
namespace {

constexpr int TriggerType = 12;
constexpr int FirstReel = 1, LastReel = 3, Rows = 4;

std::string DetermineNextState(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    if (!IsTierPickAct(act)) return previous(self);
    // The host gives the trigger as the act's first award; an act that lacks one still opens the pick.
    if (act.awards.empty()) act.awards.push_back({});
    host::Award& trigger = act.awards[1];
    trigger.type = TriggerType;
    for (int reel = FirstReel; reel <= LastReel; ++reel)
        for (int segment = 0; segment < Rows; ++segment) trigger.involved.push_back({.reel = reel, .segment = segment});
    return (*game.Utility().parseAwards)();
}

void Load(Game& game) {
    game.MainStates.spin->DetermineNextState.Wrap(DetermineNextState);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM079
