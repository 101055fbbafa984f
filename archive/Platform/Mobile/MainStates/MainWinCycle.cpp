// The older phone's end of the win cycle, which the bonus shares. A spin press, a downward swipe, a replay, a tumble's
// slammed roll-up or autoplay after its delay finish the act as the player's, or send a tumbling act that leads to no
// other stage to its explosion; otherwise the gaffe area or, on the spin's last act, the paytable. Once the roll-up is over
// a level-up reached interrupts it, and the rating that the host asked for is prompted. As it ends on the spin's last act
// the spin's bet is shared and the host asked about a rating, on every frame that leaves it; a bet change opens the payline screen only
// once nothing of the round is left to play; a tournament ends when its spins or time run out. Its win box is drawn from the shared assets.
#include <utility>

#include "archive/MainStates/OlderWinCycle.h"
#include "archive/Platform/Mobile/OlderMobile.h"
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainStates/WinCycleDrawing.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

const MobileSettings& Touch(Game& game) {
    return game.Platform->Settings->Ext<MobileSettings>();
}

bool& SlamToExplode(Game& game) {
    return game.Platform->Input->Ext<PublisherInput>().SlamToExplode;
}

// Printed whatever its direction; no minimum length applies here.
bool DownwardSwipe(Game& game) {
    const StageUtility& stage = game.Utility();
    if (!game.SWIPE_DATA || stage.flags.gaffes || stage.flags.replays) return false;
    const host::Swipe& swipe = *game.SWIPE_DATA;
    game.Print("SWIPE_DATA from ({}, {}) to ({}, {})", swipe.startX, swipe.startY, swipe.endX, swipe.endY);
    return swipe.startY < swipe.endY && PointInRect({swipe.startX, swipe.startY}, game.Platform->Settings->reelArea);
}

bool ShouldTransitionStates(WinCycle& self, std::string_view proposed, bool downward) {
    Game& game = self.game;
    if (proposed != "winCycle" && proposed != "invalid") return false;
    // The press as the rectangle has it: the input's guard after a tumble's slam does not apply.
    if (downward || game.ButtonPressed(&Touch(game).spinButton)) return true;
    const bool rolling = game.RollupPlayer->IsRollingUp();
    if ((game.PRESSED_BUTTON == "REPLAY" || game.Input->GetBufferedKey(KEY_R)) && !rolling) return true;
    if (SlamToExplode(game)) return true;
    if (game.Autoplay->SpinsRemaining <= 0 || rolling) return false;
    const double ended = game.StageState(&StageStates::winCycle)->rollupEndTime;
    return ended >= 0 && game.Now() - ended > game.LYT.Number("SPINNER.AUTO_PLAY_DELAY");
}

bool ExplodesInstead(WinCycle& self) {
    Game& game = self.game;
    return game.Utility().tumbling && !game.CurrentAct().nextStageKey;
}

std::optional<std::string> Explode(WinCycle& self) {
    Game& game = self.game;
    SlamToExplode(game) = false;
    if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    // The level-up state stops the loop itself.
    if (!LevelUpPending(game.MetaGame.get())) StopLoopSound(self);
    return "explode";
}

// Finish act as the player's; a new bet re-bets, and an autoplay spin of the main game counts.
std::string Leave(WinCycle& self, bool downward) {
    Game& game = self.game;
    if (self.FinishActAlternativeCheck()) return self.FinishActAlternative().value_or("invalid");
    const std::string next = (*game.Utility().finishAct)(true);
    if (next != "wait") return next;
    game.Slot->PlaySound("ReBet");
    game.Platform->SWIPE_TO_SPIN = downward;
    if (!game.InBonus() && game.Autoplay->SpinsRemaining > 0) {
        --game.Autoplay->SpinsRemaining;
        game.Print("Autoplay spins remaining: {}", game.Autoplay->SpinsRemaining);
    }
    return next;
}

// A paytable request while the spin has more to show is dropped, and so is one that comes as the cycle leaves by itself (for
// the next bet, already asked for, or the next act, already counted): the pay table would put off the spin begun.
void Stay(Game& game, std::string& next) {
    StageUtility& stage = game.Utility();
    if (game.ButtonPressed(&Touch(game).gaffeButton) && !stage.flags.gaffes) {
        stage.flags.gaffes = true;
        return;
    }
    if (!game.UI_ACTIVE || !game.PENDING_PAYTABLE_STATE_REQUEST) return;
    game.PENDING_PAYTABLE_STATE_REQUEST = false;
    if (!StaysInAWinCycle(game, next) || !StageResultsEndAtTheMainAct(game)) return;
    game.Platform->UI->DrawDimOverlay(game.LYT.Int("LAYERS.Paytable", 0));
    game.PAYTABLE_INDEX = 1;
    next = "paytable";
}

Ref<State> WinCycleExit(State& state, std::string_view proposed) {
    Game& game = state.game;
    WinCycle& self = state.As<WinCycle>();
    const bool downward = DownwardSwipe(game);
    std::string next(proposed);
    if (self.ShouldTransitionStates(proposed, downward))
        next = Leave(self, downward);
    else
        Stay(game, next);
    // Holding the spin button is not a hold on the gaffe menu.
    if (!PointerHeldOn(game, Touch(game).spinButton)) game.Gaffe->Update();
    const bool rolling = game.RollupPlayer->IsRollingUp();
    if (!rolling) next = self.HandleLevelUp(next);
    if (next != self.Name) {
        game.MetaGame->WinCycleEnd();
        ShareAtTheSpinsEnd(self);
    }
    if (next == "invalid") next = self.Name;
    if (next == self.Name && !game.TransitionPlaying && !game.CurrentTransition && game.MainUtility->BetLevelChanged && self.RoundAtRest())
        next = "paylineSelect";
    const host::Act* const mainAct = ActOf(game, "Main", game.MainUtility->CurrentAct);
    const bool mainActEnds = mainAct && !mainAct->nextStageKey;
    if (game.Utility().allAwardsShown && !rolling && ((next == self.Name && mainActEnds) || next == "returnFromBonusWinCycle"))
        TournamentStep(game, 3);
    return game.SlotState->DeriveNextState(state, next);
}

// The box is scaled from its art's size to the cell's, and zoomed with the cell outside transitions. The animated one is the
// stage's movie, or in the reduced presentation the shared one; the static one is the shared sprite.
void DrawWinBox(WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split, bool triple) {
    if (!symbol || !WinBoxHasSize(self)) return;
    Game& game = self.game;
    const Settings& definition = *game.Settings_Definition;
    host::Point scale{definition.symbolWidth / self.WinBoxSize.Width, definition.symbolHeight / self.WinBoxSize.Height};
    host::Point offset;
    if (game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM") && !game.TransitionPlaying) {
        const host::Point zoom = self.GetScale(std::nullopt);
        scale = {scale.x * zoom.x, scale.y * zoom.y};
        offset = self.GetOffset(reel, segment, zoom.x, zoom.y, std::nullopt);
    }
    const CellPoint& cell = game.Settings2->Cell(reel, segment);
    const double x = cell.x + offset.x, y = cell.y + offset.y;
    const int layer = game.Layer("WinBox");
    const auto has = [&](std::string_view attribute) { return game.Symbol->Attr(*symbol, attribute); };
    WinBoxKind kind = WinBoxKind::Single;
    if (has("Triple") || (triple && has("Wild")))
        kind = WinBoxKind::Triple;
    else if (has("Split") || has("SplitBonus") || (split && has("Wild")))
        kind = WinBoxKind::Double;
    if (self.AnimatedWinbox && game.LITE) return DrawSharedWinBoxMovie(self, kind, x, y, layer, scale, color, has("Royal"));
    if (self.AnimatedWinbox) {
        const std::string_view art = WinBoxArt(kind);
        game.Stage->DrawMovie(art, x, y, layer, scale.x, scale.y, color, nullptr);
        if (game.Stage->MovieIsDone(art)) game.Stage->RewindMovie(art);
        return;
    }
    DrawDividedWinBox(kind, scale.x, [&](double scaleX) {
        game.Slot->DrawSprite("common_staticWinBox", x, y, layer, color, nullptr, scaleX, scale.y, {});
    });
}

void SendEndOfAct(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    if (game.StageName() == "Main" && std::exchange(game.sendEndOfActMsg, false) && game.host.metaGame)
        game.host.metaGame->SendEndOfActPresentation();
    previous(self, next);
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->OnStateStart.Wrap(MetaGameWinCycleStart);
    winCycle->OnStateEnd.Wrap(SendEndOfAct);
    winCycle->DeriveNextState = WinCycleExit;
    winCycle->ShouldTransitionStates = ShouldTransitionStates;
    winCycle->FinishActAlternativeCheck = ExplodesInstead;
    winCycle->FinishActAlternative = Explode;
    winCycle->HandleLevelUp = OlderHandleLevelUp;
    winCycle->DoCelebration = MobileCelebration;
    GiveOlderMobileWinBox(*winCycle, DrawWinBox);
    NoteTheSpinsEndFrom(*winCycle);
}

const Module module{"Platform/Mobile/MainStates/MainWinCycle", Load};

// The prompt asked for is the main win cycle's, whichever win cycle runs: the bonus's shows the prompt too.
OlderMobileWinCycle& MainShare(Game& game) {
    return game.MainStates.winCycle->Ext<OlderMobileWinCycle>();
}

// Asked as the cycle starts: finish act, autoplay's next bet or a transition into the bonus move the act or the stage on
// before the cycle is left.
void NoteAtStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    NoteWhetherTheSpinEnds(self.As<WinCycle>());
}

}  // namespace

std::string OlderHandleLevelUp(WinCycle& self, std::string_view next) {
    Game& game = self.game;
    if (!game.Utility().tumbling) game.UI_ACTIVE = true;
    // A spin already begun ("wait" for the host's answer, or "spin") is not put off: its bet is the host's, or its act has
    // moved on, and the next press would bet again.
    if (next != "wait" && next != "spin" && LevelUpPending(game.MetaGame.get())) {
        StopLoopSound(self);
        return "levelUp";
    }
    if (std::exchange(MainShare(game).RateMyApp, false)) game.Slot->RateMyApp();
    return std::string(next);
}

void ShareAtTheSpinsEnd(WinCycle& self) {
    Game& game = self.game;
    if (!self.Ext<OlderMobileWinCycle>().endsSpin) return;
    // Asked on every frame that leaves, or stays after the last award: the host takes a spin's post once.
    game.Slot->ImplicitShare(game.Stage->GetBet(), game.StageName());
    // The host's latest answer stands: a "no" drops a prompt asked for earlier and not yet shown.
    MainShare(game).RateMyApp = game.Slot->ShouldWeRate();
}

void NoteWhetherTheSpinEnds(WinCycle& self) {
    Game& game = self.game;
    self.Ext<OlderMobileWinCycle>().endsSpin = game.StageName() == "Main" && SpinsLastAct(game);
}

void NoteTheSpinsEndFrom(WinCycle& winCycle) {
    winCycle.OnStateStart.Wrap(NoteAtStart);
}

bool SpinsLastAct(Game& game) {
    const auto found = game.GameResults.find("Main");
    if (found == game.GameResults.end()) return false;
    const int last = int(found->second.acts.size()) - (game.MainUtility->tumbling ? 1 : 0);
    return game.MainUtility->CurrentAct == last;
}

void GiveOlderMobileWinBox(WinCycle& cycle, const BodyOf<&WinCycle::DrawWinBox>& box) {
    const bool indicatorFollows = cycle.DrawWinIndicator.IsPlain(cycle.DrawWinBox.Get());
    cycle.DrawWinBox = box;
    if (indicatorFollows) cycle.DrawWinIndicator = box;
}

}  // namespace rw
