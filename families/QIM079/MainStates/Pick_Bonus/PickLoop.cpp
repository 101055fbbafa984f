// "PickLoop": the board of the tier waits for a touch on a pick still face down. Entered from outside the pick, it starts one;
// from the pick's own states, it goes on.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "families/QIM079/QIM079.h"

namespace rw::QIM079 {
namespace {

void DrawBoard(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    pick.DrawBackground(false);
    for (int index = 1; index <= pick.ChoicesPerTier; ++index) pick.DrawPick(index, false);
}

// Should two rectangles claim one release, the higher number wins.
Ref<State> Frame(State& self) {
    Game& game = self.game;
    (*game.Utility().CommonRender)();
    DrawBoard(game);
    PickProgression& pick = PickProgressionOf(game);
    std::string next(self.Name);
    for (int index = 1; index <= pick.ChoicesPerTier; ++index)
        if (game.ButtonPressed(&pick.PickArea(index)) && !pick.Choices[index].Revealed) {
            PickRevealOf(game).PickIndex = index;
            next = "PickReveal";
        }
    return self.DeriveNextState(next);
}

void OnStateStart(State& self, State* last) {
    if (!last || !last->Name.starts_with("Pick")) PickProgressionOf(self.game).StartPickBonus();
}

// Under the intro's last step: the first tier, face down, before the pick has begun.
void TransitionCallback(State& self) {
    Game& game = self.game;
    PickProgressionOf(game).CurrentTier = 1;
    DrawBoard(game);
}

// While the board waits, its face-down picks are the places to touch.
std::vector<Area> OfferPicks(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous ? previous(game) : std::vector<Area>{};
    const Ref<State> loop = game.MainStates.Find("PickLoop");
    if (!loop || game.CurrentMainState.get() != loop.get() || game.InBonus()) return targets;
    PickProgression& pick = PickProgressionOf(game);
    for (int index = 1; index <= pick.ChoicesPerTier; ++index)
        if (!pick.Choices[index].Revealed) targets.push_back(pick.PickArea(index));
    return targets;
}

void Load(Game& game) {
    const Ref<State> loop = game.Make<State>("PickLoop");
    loop->exec = Frame;
    loop->OnStateStart = OnStateStart;
    loop->TransitionCallback = TransitionCallback;
    game.MainStates.Add(loop);
    game.PickTargets.Wrap(OfferPicks);
}

const Module module{"MainStates/Pick_Bonus/PickLoop", Load};

}  // namespace
}  // namespace rw::QIM079
