// The development platform's end of the win cycle: it finishes the act once the presentation is done where the game goes on
// by itself (autoplay, the bonus, more acts, another stage), or at the player's spin, swipe or gaffe hold, while another
// spin is possible.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainNewBet.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

bool ShouldTransitionStates(WinCycle& self, std::string_view name, bool downward) {
    Game& game = self.game;
    if (name != "winCycle" && name != "invalid") return false;
    StageUtility& stage = game.Utility();
    const bool autoplay = game.Autoplay->SpinsRemaining > 0;
    const bool presented = stage.allAwardsShown && !game.RollupPlayer->IsRollingUp();
    const bool goesOn = autoplay || game.InBonus() || stage.tumbling || MoreActs(game) || game.CurrentAct().nextStageKey;
    const bool manual =
        downward || game.Platform->Input->SpinPressed() || game.Platform->Input->Ext<PrototypeInput>().SlamToExplode || GaffeHeld(game);
    if (!(presented && goesOn) && !manual) return false;
    // Free spins cost nothing, and the coin keys are dead in the bonus: a credit test there would hold the bonus for ever. In
    // the main game an act that leads to the bonus waits for coins like any other.
    return game.InBonus() || BetCovered(game) || MoreActs(game);
}

bool NoAlternative(WinCycle&) {
    return false;
}

std::optional<std::string> NoState(WinCycle&) {
    return std::nullopt;
}

}  // namespace

std::string EndPrototypeWinCycle(WinCycle& self, std::string_view proposed, bool downward, const std::function<bool()>& userInitiated) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    Autoplay& autoplay = *game.Autoplay;
    if (self.ShouldTransitionStates(proposed, downward)) {
        if (self.FinishActAlternativeCheck()) return self.FinishActAlternative().value_or("invalid");
        std::string next = (*stage.finishAct)(userInitiated());
        if (next == "wait") {
            game.Gaffe->ClearMouseHeldDuration();
            game.Slot->PlaySound("ReBet");
            game.Ext<Prototype>().SWIPE_TO_SPIN = downward;
            if (!game.InBonus() && autoplay.SpinsRemaining > 0) {
                --autoplay.SpinsRemaining;
                game.Print("Autoplay spins remaining: {}", autoplay.SpinsRemaining);
            }
        }
        return next;
    }
    if (game.ButtonPressed(&game.Platform->Settings->Ext<PrototypeSettings>().gaffeButton) && !stage.flags.gaffes) {
        stage.flags.gaffes = true;
        return std::string(proposed);
    }
    // The state is looked up only when a request waits: this runs on every frame of the cycle.
    if (game.PENDING_PAYTABLE_STATE_REQUEST && StaysInAWinCycle(game, proposed) && TakePaytableRequest(game)) return "paytable";
    return std::string(proposed);
}

void SetPrototypeCelebration(WinCycle& winCycle) {
    Game& game = winCycle.game;
    winCycle.CelebrationMovie = "Celebration";
    host::Scenes& scenes = LayoutScenes(game);
    winCycle.CelebrationPosition = {scenes.GetSceneX("INTERFACE.CELEBRATION", "X"), scenes.GetSceneY("INTERFACE.CELEBRATION", "Y")};
    winCycle.BackgroundOverlayAsset = game.LYT.Text("WINCYCLE.FLASH_ROYALS_WITH_ASSET", "");
}

std::string PrototypeWinCycleExit(WinCycle& self, std::string_view proposed, const std::function<bool()>& userInitiated) {
    Game& game = self.game;
    std::string next = EndPrototypeWinCycle(self, proposed, PlayerSwipedDown(game), userInitiated);
    UpdateGaffeMenu(game);
    if (next == "invalid") next = "winCycle";
    if (next == "winCycle" && !game.TransitionPlaying && !game.CurrentTransition && self.RoundAtRest()) {
        if (game.Bet->CheckLineChange()) {
            next = "paylineSelect";
            game.Utility().timer = game.Now();
        }
        game.Bet->CheckLevelChange();
    }
    return next;
}

namespace {

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& state, std::string_view proposed) {
    Game& game = state.game;
    const auto asked = [&game] { return game.Autoplay->SpinsRemaining > 0 || game.InBonus() || game.Platform->Input->SpinPressed(); };
    return previous(state, PrototypeWinCycleExit(state.As<WinCycle>(), proposed, asked));
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->DeriveNextState.Wrap(DeriveNextState);
    winCycle->ShouldTransitionStates = ShouldTransitionStates;
    winCycle->FinishActAlternativeCheck = NoAlternative;
    winCycle->FinishActAlternative = NoState;
    SetPrototypeCelebration(*winCycle);
}

const Module module{"Platform/Prototype/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
