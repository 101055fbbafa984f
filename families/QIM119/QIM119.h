#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/TransitionState.h"
#include "core/List.h"
#include "core/Maybe.h"

// Family QIM119: before the free games the player picks where a high and a low symbol are revealed; the host chose both with
// the triggering act, and the free-game reels show every placeholder of their strips as the chosen symbol.
namespace rw {

// The movies of the pick step in play.
struct PickMovies {
    std::string Loop, Trigger, RevealMovie, UnTrigger, Transition;
    // By position, from 1.
    List<std::string> Dim = List<std::string>::Filled(3);
};

// `Pick`, `HighLowPickOf(game)`: made by the family's bonus root and kept after the bonus; the next trigger overwrites the symbols.
// Game folders name their bonus assets by `HiSymbol` and `LoSymbol`.
struct HighLowPick {
    // "Hi" or "Lo": PICK_BONUS FIRST_PICK and SECOND_PICK, read once at load.
    std::string FirstPick, SecondPick;
    int NumChoices = 3;
    // The position chosen in the pick in play, 1 to 3; 0 before the first choice.
    int PickedPosition = 0;
    // The kind being picked: "Hi" or "Lo".
    std::string PickingState;
    // Symbol indices: the high symbol 1, 2 or 3, the low one 4, 5 or 6.
    int HiSymbol = 0, LoSymbol = 0;
    PickMovies Movie;
};
HighLowPick& HighLowPickOf(Game& game);

// What the host adds to a main act that leads into the free games: `act.Ext<HighLowAct>()`.
struct HighLowAct {
    Maybe<int> HiSymbol, LoSymbol;
};

// One touch area of the pick, in design pixels: its corner, the scales of the movies drawn on it, and its size.
struct PickChoice {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

// The family's keys of the screen settings: `settings.Ext<HighLowSettings>()`.
struct HighLowSettings {
    // The three positions of the pick, from 1.
    List<PickChoice> choices;
};

// Step one of the pick: an act that leads into the free games hands the pick its high and low symbols, where it carries them
// (a retriggering free game may carry none), and the pick starts with the kind picked first.
void TakeChosenSymbols(Game& game, host::Act& act);

// What the family adds to the intro: `intro.Ext<HighLowIntro>()`. The earlier start step, and the substitution of the visible
// symbols at the swap.
struct HighLowIntro : Extension<TransitionState> {
    std::remove_const_t<BodyOf<&State::OnStateStart>> common_OnStateStart;
    HOOK(InitializeVisibleSymbols, void());
};

// What the family adds to the common render: `game.MainUtility->CommonRender->Ext<HighLowRender>()`; the bonus stage's
// render is a copy and carries it. Game folders draw their own backgrounds in its place.
struct HighLowRender : Extension<CommonRender> {
    // After the common render: the main stage's top background, or the chosen pair's backgrounds in the free games.
    HOOK(DrawCustomBackground, void());
};

// The main stage preparation's banner step before the family's: `prepStage.Ext<HighLowPrepStage>()`.
struct HighLowPrepStage {
    std::remove_const_t<BodyOf<&PrepStage::SetBannerMessages>> common_SetBannerMessages;
};

// `game.AnticipationHandler->Ext<Reel4Anticipation>()`: in the main stage, the advances of the fifth reel's anticipation
// when the fourth reel triggers it.
struct Reel4Anticipation {
    int advanceReel4 = 0;
};

// The pick's symbol for a strip or picture symbol: a "HiSymbol" placeholder shows as the high symbol, a "LoSymbol" one as the
// low symbol; any other symbol as it is.
int ChosenSymbol(GameStage& stage, int symbol);

}  // namespace rw
