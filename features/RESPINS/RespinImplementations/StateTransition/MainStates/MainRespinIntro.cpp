// "RespinIntro": the intro movie over the reels, during which the reels may take the respin symbols and the respin
// background comes in.
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

// Runs the intro phase of a respin sequence. The start saves the stage's symbol grid and resets
// the counters, every frame draws and may swap symbols once the set time has passed, and the end
// makes up for a swap that has not happened by then. SymbolsSwapped links the frame and the end,
// so that DoSwap and EnableRespin are not repeated on leaving. The grid has to be saved before
// DoSwap writes over it, because the outro restores act 1 from it.
void OnStateStart(RespinIntro& self, State*) {
    Game& game = self.game;
    RespinStage& respins = MainRespins(game);
    respins.RespinState = "intro";
    game.Stage->RewindMovie("RespinIntro");
    game.Stage->PlaySound("RespinIntro");
    respins.SavedSymbols = game.Utility().SymbolAttr();
    self.SymbolsSwapped = false;
    // Acts count from 1, so the total comes from the spin's first act; an act without the field
    // fails here.
    respins.NumberRespins = RespinsAwarded(game.GameResults.at("Main").acts[1]);
    respins.RespinsPlayed = 0;
    self.Timer = game.Now();
}

Ref<State> IntroFrame(RespinIntro& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const PanelPoint at = game.Settings2->background.value_or(PanelPoint{});
    game.Stage->DrawMovie("RespinIntro", at.x, at.y, game.Layer("TransitionFromBonus"), 1, 1);
    // Runs after the symbols are drawn, so swapped ones show from the next frame.
    self.HandleSwapSymbols();
    return self.DeriveNextState(game.Stage->MovieIsDone("RespinIntro") ? "RespinPause" : "invalid");
}

void HandleSwapSymbols(RespinIntro& self) {
    Game& game = self.game;
    // The wait must be exceeded, not just met: with Timer 10 and a swap time of 1.5, nothing
    // happens at 11.5 and the first later frame swaps.
    if (!SwapSymbols(game) || self.SymbolsSwapped || game.Now() - self.Timer <= self.IntroSymbolSwap) return;
    self.DoSwap();
    self.EnableRespin();
    self.SymbolsSwapped = true;
}

// The host fills the bonus stage's visible symbols with what the respin reels show.
void DoSwap(RespinIntro& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    const VisibleSymbolGrid& bonus = game.BonusUtility->VisibleSymbols;
    Grid<SymbolCell>& cells = main.SymbolAttr();
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            const int symbol = game.Reel->ReplacementCheck(*game.SpinnerState[reel], bonus[reel][segment]);
            SymbolCell& cell = cells[reel][segment];
            cell.index = symbol;
            cell.name = stage.GetSymbolName(symbol);
            // The cell's index, its name and this grid must name the same symbol, so they are
            // written together.
            main.VisibleSymbols[reel][segment] = symbol;
        }
}

// From here InRespin makes the spin state count respins and keeps the act end from placing a new
// bet.
void EnableRespin(RespinIntro& self) {
    Game& game = self.game;
    MainRespins(game).Background = "RespinLoop";
    game.MainStates.winCycle->BackgroundOverlayAsset = "RespinLoop";
    RespinsOf(game).InRespin = true;
}

void OnStateEnd(RespinIntro& self, State*) {
    Game& game = self.game;
    game.Utility().UnderscoreVoice = game.Stage->PlaySound("RSUnderscore", "loop");
    if (self.SymbolsSwapped) return;
    // Reached when the movie ended before the swap time or when swapping is off; the respin is
    // enabled in both cases.
    if (SwapSymbols(game)) self.DoSwap();
    self.EnableRespin();
}

void Load(Game& game) {
    const Ref<RespinIntro> intro = game.Make<RespinIntro>("RespinIntro");
    intro->exec = IntroFrame;
    intro->OnStateStart = OnStateStart;
    intro->OnStateEnd = OnStateEnd;
    intro->HandleSwapSymbols = HandleSwapSymbols;
    intro->DoSwap = DoSwap;
    intro->EnableRespin = EnableRespin;
    intro->IntroSymbolSwap = LayoutScenes(game).GetSceneFloat("GAME_FEATURE.RESPINS", "INTRO_SYMBOL_SWAP");
    game.MainStates.Add(intro);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainRespinIntro", Load};

}  // namespace
}  // namespace rw
