// "RespinOutro": the outro movie after the last respin, during which act 1's symbols may come back; then the win cycle or idle.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/SystemText.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

// Runs the outro phase and hands the stage back to ordinary play. The start stops the respin
// underscore and restarts the timer, the frames draw the movie and may bring act 1 back midway,
// and the end does whatever the frames did not. SymbolsSwapped tells the end whether that work is
// done. The phase turns inactive only at the end, so code that tests Inactive() still sees a
// running sequence during the whole movie.
void OnStateStart(RespinOutro& self, State*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    RespinStage& respins = MainRespins(game);
    respins.RespinState = "outro";
    game.Stage->RewindMovie("RespinOutro");
    game.Stage->PlaySound("RespinOutro");
    game.Stage->StopSound("RSUnderscore");
    utility.UnderscoreVoice = {};
    respins.returnFromFeature = true;
    self.Timer = game.Now();
    self.SymbolsSwapped = false;
}

Ref<State> OutroFrame(RespinOutro& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const PanelPoint at = game.Settings2->background.value_or(PanelPoint{});
    game.TransitionPlaying = game.Stage->DrawMovie("RespinOutro", at.x, at.y, game.Layer("TransitionFromBonus"), 1, 1);
    self.HandleSymbolSwap();
    if (!game.Stage->MovieIsDone("RespinOutro")) return self.DeriveNextState("invalid");
    // The movie's last draw left the flag up; the act's end must not wait on a transition.
    game.TransitionPlaying = false;
    // Chosen before OnStateEnd runs, so a late swap has not yet taken place at this point.
    return self.DeriveNextState(self.StateAfterPresentation());
}

void HandleSymbolSwap(RespinOutro& self) {
    Game& game = self.game;
    // Without SwapSymbols this returns on every frame, and DisableRespin is left to OnStateEnd.
    if (!SwapSymbols(game) || self.SymbolsSwapped || game.Now() - self.Timer <= self.OutroSymbolSawp) return;
    self.DoSwap();
    self.DisableRespin();
    self.SymbolsSwapped = true;
}

// What follows presents act 1's awards over act 1's symbols.
void DoSwap(RespinOutro& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    RespinStage& respins = MainRespins(game);
    // Fails if no intro has saved a grid, before anything on the stage is changed.
    const Grid<SymbolCell>& saved = Require(respins.SavedSymbols, "the symbols saved at the respin intro");
    utility.symbolAttr = saved;
    for (int reel = 1; reel <= saved.size(); ++reel)
        for (int segment = 1; segment <= saved[reel].size(); ++segment) utility.VisibleSymbols[reel][segment] = saved[reel][segment].index;
    List<host::Act>& acts = game.GameResults.at("Main").acts;
    // Act 1's record goes into the slot of the act in play, with the act number unchanged: at act
    // 4, acts[4] becomes act 1's record.
    acts[utility.CurrentAct] = acts[1];
}

// Undoes EnableRespin of the intro: both backgrounds go back and InRespin falls, so new bets pass
// again.
void DisableRespin(RespinOutro& self) {
    Game& game = self.game;
    MainRespins(game).Background = "Background";
    game.MainStates.winCycle->BackgroundOverlayAsset = "Background";
    game.SystemText->Update->ClearAll();
    RespinsOf(game).InRespin = false;
}

std::string StateAfterPresentation(RespinOutro& self) {
    Game& game = self.game;
    // With swapping on, the answer does not depend on the awards, which DoSwap may not have
    // replaced yet. Otherwise the act in play decides between win cycle and idle.
    if (SwapSymbols(game)) return "returnFromBonusWinCycle";
    return game.CurrentAct().awards.empty() ? "idle" : "winCycle";
}

void OnStateEnd(RespinOutro& self, State*) {
    Game& game = self.game;
    // Covers a movie shorter than the swap time as well as a layout without swapping.
    if (!self.SymbolsSwapped) {
        if (SwapSymbols(game)) self.DoSwap();
        self.DisableRespin();
    }
    // Awards count from 1, so their presentation begins again at the first.
    game.Utility().CurrentAward = 1;
    MainRespins(game).RespinState = "inactive";
    RespinsOf(game).ReturnFromRespin = true;
}

void Load(Game& game) {
    const Ref<RespinOutro> outro = game.Make<RespinOutro>("RespinOutro");
    outro->exec = OutroFrame;
    outro->OnStateStart = OnStateStart;
    outro->OnStateEnd = OnStateEnd;
    outro->HandleSymbolSwap = HandleSymbolSwap;
    outro->DoSwap = DoSwap;
    outro->DisableRespin = DisableRespin;
    outro->StateAfterPresentation = StateAfterPresentation;
    outro->OutroSymbolSawp = LayoutScenes(game).GetSceneFloat("GAME_FEATURE.RESPINS", "OUTRO_SYMBOL_SWAP");
    game.MainStates.Add(outro);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainRespinOutro", Load};

}  // namespace
}  // namespace rw
