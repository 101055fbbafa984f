// "PickMove": the board moves up one tier, a movement movie for each step still to climb, over the new tier's background.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "families/QIM079/QIM079.h"

namespace rw::QIM079 {
namespace {

// Each climb ends with this top step, so its end marks the end of the whole move.
constexpr std::string_view Last = "Movement21";

void OnStateStart(State& self, State*) {
    GameStage& stage = *self.game.Stage;
    // A movie still done from the last climb would end this one in its first frame.
    for (const std::string_view movie : {std::string_view("Movement43"), std::string_view("Movement32"), Last}) stage.RewindMovie(movie);
    stage.PlaySound("TierMovement");
}

Ref<State> Frame(State& self) {
    Game& game = self.game;
    (*game.Utility().CommonRender)();
    PickProgression& pick = PickProgressionOf(game);
    pick.DrawBackground(true);
    const double scale = XBridgeScale(game);
    // UnChosenReveal has already raised CurrentTier when it hands over. With four tiers, arriving
    // on tier 2 draws Movement43, Movement32 and Movement21, and arriving on tier 4 draws
    // Movement21 alone.
    for (int tier = pick.CurrentTier; tier <= pick.NumberOfTiers; ++tier)
        game.Stage->DrawMovie(Cat("Movement", pick.NumberOfTiers - tier + 2, pick.NumberOfTiers - tier + 1), 0, 0, game.Layer("PickLayer"),
                              scale, scale, {}, nullptr);
    // PickLoop starts a new pick unless the state before it has a name beginning with "Pick", so
    // this state's name keeps the pick's progress.
    return self.DeriveNextState(game.Stage->MovieIsDone(Last) ? "PickLoop" : std::string_view(self.Name));
}

void Load(Game& game) {
    const Ref<State> move = game.Make<State>("PickMove");
    move->exec = Frame;
    move->OnStateStart = OnStateStart;
    game.MainStates.Add(move);
}

const Module module{"MainStates/Pick_Bonus/PickMove", Load};

}  // namespace
}  // namespace rw::QIM079
