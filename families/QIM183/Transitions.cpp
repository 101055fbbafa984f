// The transition into the free games shows the free games won in the pick, taken as it starts; the way back with the win
// screen lays one more movie over it.
#include "common/Game.h"
#include "common/TransitionState.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

void TakeFreeGames(State& self, State* previousState) {
    Game& game = self.game;
    const Act* const act = game.FindCurrentAct();
    FreeGamesIntro& intro = self.Ext<FreeGamesIntro>();
    intro.totalFG = act ? act->nextStageSpins : 0;
    if (intro.common_OnStateStart) intro.common_OnStateStart(self, previousState);
}

std::string FreeGamesText(Game& game) {
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro");
    return intro ? Cat(intro->Ext<FreeGamesIntro>().totalFG) : std::string();
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    if (const Ref<State> intro = game.TransitionStates.Find("TransitionIntro")) {
        intro->Ext<FreeGamesIntro>().common_OnStateStart = intro->OnStateStart.Get();
        intro->OnStateStart = TakeFreeGames;
        intro->As<TransitionState>().Components.push_back(LayoutFadingText(t, "IntroTranFont", FreeGamesText, "TRANSITION.INTRO_FONT_"));
    }
    if (const Ref<State> mathscreen = game.TransitionStates.Find("Mathscreen"))
        mathscreen->As<TransitionState>().Components.push_back(t.Movie("TranOverlayFG", false, {}, {}));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM183
