// The intro sets the wins-remaining count from the layout, and the summary of a bonus won above the bet shows how many free
// games were played.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/TransitionState.h"
#include "families/QIM066/QIM066.h"

namespace rw {
namespace {

// Without the layout's count the meter starts as it stood when the game loaded.
void StartCount(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    WinsOf(self.game).winsRemaining = self.game.LYT.Int("FEATURE.TOTAL_BONUS_WINS", WinsRemaining{}.winsRemaining);
}

void TakeGamesPlayed(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    WinsOf(self.game).spinsPlayed = self.game.Stage->totalSpins();
}

std::string GamesPlayed(Game& game) {
    return std::to_string(WinsOf(game).spinsPlayed);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    game.TransitionStates.Find("TransitionIntro")->OnStateStart.Wrap(StartCount);
    TransitionState& mathscreen = game.TransitionStates.Find("Mathscreen")->As<TransitionState>();
    mathscreen.OnStateStart.Wrap(TakeGamesPlayed);
    mathscreen.Components.push_back(
        Owned<Component>(TableCopy(LayoutFadingText(t, "FreeGamesPlayed", Word(GamesPlayed), "TRANSITION.OUTRO_FONT_"))));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
