// The transition into the free games shows the free games won in the pick, taken as it starts; the way back with the win
// screen lays one more movie over it.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// `totalFG` of the transition into the bonus.
struct FreeGamesShown {
    int totalFG = 0;
};

void TakeFreeGames(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    Game& game = self.game;
    const Act* const act = game.FindCurrentAct();
    self.Ext<FreeGamesShown>().totalFG = act ? act->nextStageSpins : 0;
    previous(self, previousState);
}

std::string FreeGamesText(Game& game) {
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro");
    return intro ? Cat(intro->Ext<FreeGamesShown>().totalFG) : std::string();
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    if (const Ref<State> intro = game.TransitionStates.Find("TransitionIntro")) {
        intro->OnStateStart.Wrap(TakeFreeGames);
        intro->As<TransitionState>().Components.push_back(LayoutFadingText(t, "IntroTranFont", FreeGamesText, "TRANSITION.INTRO_FONT_"));
    }
    if (const Ref<State> mathscreen = game.TransitionStates.Find("Mathscreen"))
        mathscreen->As<TransitionState>().Components.push_back(t.Movie("TranOverlayFG", false, {}, {}));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
