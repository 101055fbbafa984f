// "FeatureMathscreen": the pick's total-win screen, which shows the bonus total, the pick win and the free-games win over
// its movie while the stages swap back to the main game; and the end of the pick as the swap happens.
#include "common/Library/Events.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

// `Ext<MathscreenTexts>()` of the screen: its money text, chosen as it starts.
struct MathscreenTexts {
    std::string (*formatFunction)(Game& game, const Money& value) = nullptr;
};

std::string CommonMoney(Game& game, const Money& value) {
    return game.MONETARY_FORMAT(value, false);
}

std::string HostMoney(Game& game, const Money& value) {
    return HostMoneyText(game, value, "");
}

std::string Formatted(Game& game, const Money& value) {
    const Ref<State> screen = game.TransitionStates.Find("FeatureMathscreen");
    const MathscreenTexts* const texts = screen ? screen->FindExt<MathscreenTexts>() : nullptr;
    return texts && texts->formatFunction ? texts->formatFunction(game, value) : CommonMoney(game, value);
}

std::string BonusTotal(Game& game) {
    return Formatted(game, game.BonusUtility->winMeter);
}

std::string PickWin(Game& game) {
    return Formatted(game, PickOf(game).totalWin);
}

std::string FreeGamesWin(Game& game) {
    return Formatted(game, game.BonusUtility->winMeter - PickOf(game).totalWin);
}

void StartOverBoard(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Game& game = self.game;
    self.Ext<MathscreenTexts>().formatFunction = TournamentEnabled(game) ? HostMoney : CommonMoney;
    self.As<TransitionState>().SubState = game.BonusStates.Find("pickRollup");
    previous(self, last);
}

void EndPick(Game& game) {
    if (game.BonusUtility) FamilyOf(*game.BonusUtility).inPick = false;
}

void Load(Game& game) {
    game.Load("TransitionLookup");
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const std::string_view fade = "TRANSITION.FEATURE_FONT_";
    const Ref<TransitionState> screen =
        t.FromBonus({t.Movie("TotalWinPB"), t.EnduringSound("TotalWinPB"), LayoutFadingText(t, "PBTotalWin", Word(BonusTotal), fade),
                     LayoutFadingText(t, "PBWin", Word(PickWin), fade), LayoutFadingText(t, "BonusWin", Word(FreeGamesWin), fade)},
                    when.AssetComplete(1), when.TimeElapsed(game.LYT.Number("PRESENTATION.SWAP_STAGE_OUTRO_TIME", 0)));
    screen->Layer = TransitionLayer(game, "TransitionFromBonus");
    screen->OnStateStart.Wrap(StartOverBoard);
    game.TransitionStates["FeatureMathscreen"] = screen;
    game.Event->Register("SwapStages:Main", EndPick);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM171
