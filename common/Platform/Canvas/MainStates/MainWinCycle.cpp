// The web canvas's end of the win cycle: it stays after every award was shown until the player presses spin or autoplay
// goes on; a line change, a gaffe key or a level-up are the other ways out. The bonus's win cycle takes these members.
#include "common/Game.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MetaGame.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Autoplay also slams a running roll-up through finish act, and starts the next spin once it has ended.
std::string Exit(WinCycle& self, std::string_view proposed) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    Autoplay& autoplay = *game.Autoplay;
    std::string next(proposed);
    const bool pressed = game.Platform->Input->SpinPressed();
    if ((next == "winCycle" || next == "invalid") && (pressed || autoplay.SpinsRemaining > 0)) {
        if (self.FinishActAlternativeCheck()) {
            next = self.FinishActAlternative().value_or(next);
        } else {
            next = (*stage.finishAct)(autoplay.SpinsRemaining > 0 || game.InBonus() || pressed);
            if (next == "wait") {
                game.Slot->PlaySound("ReBet");
                if (!game.InBonus() && autoplay.SpinsRemaining > 0) {
                    --autoplay.SpinsRemaining;
                    game.Print("Autoplay spins remaining: {}", autoplay.SpinsRemaining);
                }
            }
        }
    } else if (ControlG(game)) {
        stage.flags.gaffes = !stage.flags.gaffes;
    } else if (self.RoundAtRest()) {
        if (game.Bet->CheckLineChange()) next = "paylineSelect";
        game.Bet->CheckLevelChange();
    }
    return next;
}

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& state, std::string_view proposed) {
    Game& game = state.game;
    WinCycle& self = state.As<WinCycle>();
    std::string next = Exit(self, proposed);
    if (!PointerHeldOn(game, game.Platform->Settings->Ext<MobileSettings>().spinButton)) game.Gaffe->Update();
    if (!game.RollupPlayer->IsRollingUp()) next = self.HandleLevelUp(next);
    if (next == "invalid") next = "winCycle";
    if (next != "winCycle") {
        game.MetaGame->WinCycleEnd();
        state.Ext<CanvasWinCycle>().OnWinCycleLeft(next);
    }
    return previous(state, next);
}

bool NoAlternative(WinCycle&) {
    return false;
}

std::optional<std::string> NoState(WinCycle&) {
    return std::nullopt;
}

// A meta-game without meters advances no level, and the win cycle goes on.
std::string HandleLevelUp(WinCycle& self, std::string_view next) {
    Game& game = self.game;
    game.UI_ACTIVE = true;
    if (!MeterAdvanced(game.MetaGame->Game) && !MeterAdvanced(game.MetaGame->Player)) return std::string(next);
    if (const std::optional<int> highest = game.Utility().highestWin) {
        const std::string sound = self.GetLoopSoundForSymbolType(*highest);
        if (game.Stage->IsSoundPlaying(sound)) game.Stage->StopSound(sound);
    }
    return "levelUp";
}

void OnStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    self.game.MetaGame->WinCycleStart();
    previous(self, from);
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->DeriveNextState.Wrap(DeriveNextState);
    winCycle->FinishActAlternativeCheck = NoAlternative;
    winCycle->FinishActAlternative = NoState;
    winCycle->HandleLevelUp = HandleLevelUp;
    winCycle->OnStateStart.Wrap(OnStart);
}

const Module module{"Platform/Canvas/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
