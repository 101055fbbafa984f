// The intro starts the bonus with nothing held; the mathscreen shows the multiplied version when the free games hold a
// collection award; the retrigger pop-up shows the cap when the spins added reach it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM090/QIM090.h"

namespace rw {
namespace {

constexpr double MathscreenSwapTime = 1.5, RetriggerSwapTime = 1;

void ClearBonusWins(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    StageUtility& bonus = *self.game.BonusUtility;
    bonus.totalBonusWin = 0;
    bonus.extraWin = 0;
}

std::string FreeGamesWin(Game& game) {
    return game.Transition->GetMathscreenString(game.BonusUtility->winMeter);
}

std::string WinWithAward(Game& game) {
    const StageUtility& bonus = *game.BonusUtility;
    return game.Transition->GetMathscreenString(bonus.winMeter + bonus.extraWin);
}

int MathscreenBranch(Game& game) {
    return game.BonusUtility->extraWin > 0 ? 2 : 1;
}

// Below the cap after the spins added: the plain pop-up.
int RetriggerBranch(Game& game) {
    GameStage& bonus = *game.BonusStage;
    return bonus.totalSpins() + game.CurrentAct().nextStageSpins < bonus.spinCap() ? 1 : 2;
}

Ref<ComponentList> Presentation(Game& game, Components components) {
    return game.Make<ComponentList>(std::move(components));
}

Ref<Component> Outro(Transition& t, std::string_view font, Word text) {
    return LayoutFadingText(t, font, std::move(text), "TRANSITION.OUTRO_FONT_");
}

Ref<ComponentList> PopUp(Game& game, std::string_view movie) {
    Transition& t = *game.Transition;
    const Number layer(double(TransitionLayer(game, "TransitionIntoBonus")));
    return Presentation(game,
                        {t.Position(t.Movie(std::string(movie)), {0.0, 0.0}, layer, std::nullopt), t.EnduringSound(std::string(movie))});
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"]->OnStateStart.Wrap(ClearBonusWins);

    MathScreens& screens = game.Ext<MathScreens>();
    screens.StandardMathScreen =
        Presentation(game, {t.Movie("BonusToMathscreen"), t.EnduringSound("BonusToMathscreen"), Outro(t, "TotalBonusWin", FreeGamesWin)});
    screens.MultiplierMathScreen =
        Presentation(game, {t.Movie("BonusToMathscreen10x"), t.EnduringSound("BonusToMathscreen10x"),
                            Outro(t, "TotalBonusWin10x", FreeGamesWin), Outro(t, "TotalBonusWin10xMultiplied", WinWithAward)});
    const Ref<BranchState> mathscreen = t.Branch(MathscreenBranch, {{1, screens.StandardMathScreen}, {2, screens.MultiplierMathScreen}},
                                                 when.AssetComplete(1), when.TimeElapsed(MathscreenSwapTime));
    mathscreen->NextState = std::string("returnFromBonus");
    game.TransitionStates["Mathscreen"] = mathscreen;

    // A plain branch, as the mathscreen is: the bridge hears a transition start, not a retrigger's.
    t.GetRetriggerBranch = RetriggerBranch;
    const Ref<BranchState> retrigger =
        t.Branch(t.GetRetriggerBranch.Get(), {{1, PopUp(game, "FGRetriggerAddSpins")}, {2, PopUp(game, "FGRetriggerMax")}},
                 when.AssetComplete(1), when.TimeElapsed(RetriggerSwapTime));
    retrigger->NextState = std::string("freeSpinMeterRollup");
    game.TransitionStates["Retrigger"] = retrigger;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
