// The math screen shows a bonus with collection wins in three amounts: the rest of the bonus win, the collection awards'
// wins and the total. The intro into the bonus, and a retrigger in it, end the bonus-trigger loop.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "games/QIM071/QIM071.h"

namespace rw::QIM071 {
namespace {

std::string NonCollectionWin(Game& game) {
    return game.Transition->GetMathscreenString(game.BonusUtility->winMeter - CollectionOf(game).CollectionWin);
}

std::string CollectionWin(Game& game) {
    return game.Transition->GetMathscreenString(CollectionOf(game).CollectionWin);
}

int MathScreenBranch(Game& game) {
    return CollectionOf(game).CollectionWin > 0 ? 2 : 1;
}

void StopTriggerLoop(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    self.game.Stage->StopSound("B1Loop");
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const auto fading = [&t](std::string_view font, std::string (*text)(Game&)) {
        return LayoutFadingText(t, font, text, "TRANSITION.OUTRO_FONT_");
    };
    MathScreens& screens = game.Ext<MathScreens>();
    screens.StandardMathScreen = game.Make<ComponentList>(
        Components{t.Movie("BonusToMathscreen"), t.EnduringSound("BonusToMathscreen"), fading("TotalBonusWin", TotalBonusWin)});
    screens.CollectionMathScreen = game.Make<ComponentList>(Components{
        t.Movie("BonusToMathscreenCollection"), t.EnduringSound("BonusToMathscreen"), fading("NonCollectionWin", NonCollectionWin),
        fading("CollectionWin", CollectionWin), fading("TotalBonusWinCollection", TotalBonusWin)});
    const Ref<BranchState> mathscreen = t.Branch(MathScreenBranch, {{1, screens.StandardMathScreen}, {2, screens.CollectionMathScreen}},
                                                 when.AssetComplete(1), when.TimeElapsed(1.5));
    mathscreen->NextState = std::string("returnFromBonus");
    game.TransitionStates["Mathscreen"] = mathscreen;

    game.TransitionStates["TransitionIntro"]->OnStateStart.Wrap(StopTriggerLoop);
    // The bonus win cycle starts the loop for a retrigger as well.
    game.TransitionStates["Retrigger"]->OnStateStart.Wrap(StopTriggerLoop);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM071
