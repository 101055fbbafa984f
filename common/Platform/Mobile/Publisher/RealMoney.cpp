// The body that the real-money publishers RAZ, TALVO and OMRA_EMSCRIPTEN share: their meta-game, the road of a spin with its
// bridge events and the win-cycle exit. Each layer's rules say where it departs from them.
#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/TumbleReel.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/ReelSpinSound.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "host/Host.h"

namespace rw {
namespace {

// A reference and not a copy, because callers pass the address of this area to ButtonPressed.
const Area& SpinButton(Game& game) {
    return game.Platform->Settings->Ext<MobileSettings>().spinButton;
}

const Area& GaffeButton(Game& game) {
    return game.Platform->Settings->Ext<MobileSettings>().gaffeButton;
}

// ---- Meta-game --------------------------------------------------------------------------------------------------------

using Meter = MetaGame::Bar;

// An experience figure that was never set becomes empty text in the log and the bridge event, so
// it can be told from a real 0.
std::string XPText(const std::optional<Money>& xp) {
    return xp ? xp->ToText() : std::string();
}

// The final levels and experience are read from the live record, so the caller must have applied
// the gain and recalculated the meters first. The start levels come in as arguments because that
// recalculation overwrites them: a player who goes from level 4 to 6 is reported with start 4 and
// final 6.
void SendExpRollupStart(Game& game, double duration, const Money& playerGain, int playerStart, const Money& gameGain, int gameStart) {
    MetaGame& meta = *game.MetaGame;
    const std::string playerFinal = XPText(meta.XP_PACKET.player.currentXP), gameFinal = XPText(meta.XP_PACKET.game.currentXP);
    game.Print(
        "onExpRollupStart, duration: {}, playerStartLevel: {}, playerFinalLevel: {}, playerExpDelta: {}, playerExpFinal: {}, "
        "gameStartLevel: {}, gameFinalLevel: {}, gameExpDelta: {}, gameExpFinal: {}",
        duration, playerStart, meta.Metagame.Player.Level, playerGain, playerFinal, gameStart, meta.Metagame.Game.Level, gameGain,
        gameFinal);
    Quillon(game, "OnExpRollupStart",
            {duration, playerGain.ToText(), playerFinal, double(playerStart), double(meta.Metagame.Player.Level), gameGain.ToText(),
             gameFinal, double(gameStart), double(meta.Metagame.Game.Level)});
}

// Per-spin experience: several queued level-ups may pass in one call; there is no resynchronisation and no spin award.
void ConsumeLevelUps(MetaGame& self, const Money& x, bool isGame) {
    Game& game = self.game;
    Meter& meter = isGame ? self.Metagame.Game : self.Metagame.Player;
    XPTargets& targets = isGame ? self.XP_PACKET.game : self.XP_PACKET.player;
    // Reaching a target exactly counts as passing it. With x at 250, a target of 100 and queued
    // entries whose next targets are 200 and 300, the loop takes two entries and stops at 300.
    while (targets.nextLevelXP && x >= *targets.nextLevelXP) {
        // Without an entry there is no new level or target to move to, so the meter keeps its old
        // ones. The same test succeeds again at the next recalculation, and a level-up queued by
        // then is applied late but not lost.
        if (targets.levelUps.empty()) {
            if (!isGame) {
                game.Print("xp > nextLevelXP but no level ups.");
            } else {
                game.Print("<!> game xp > nextLevelXP but no level ups.");
                game.Print("<!> xp: {}, nextLevelXP: {}", x, *targets.nextLevelXP);
            }
            return;
        }
        // Copied before pop_front, since a reference to the front entry would dangle after it.
        const QueuedLevelUp entry = targets.levelUps.front();
        targets.levelUps.pop_front();
        targets.prevLevelXP = entry.prevLevelXP;
        targets.nextLevelXP = entry.nextLevelXP;
        meter.Level = entry.level;
        meter.AdvancedDuringThisAct = true;
        // Added and not assigned, so that levels passed together pay together: 50 and 75 credits
        // make 125. The player's sum stands until PayPlayerAward clears it.
        meter.AwardCredits += entry.credits;
        if (isGame)
            game.Print("<!> game XP meter DING! game level is now {}", meter.Level);
        else
            game.Print("player XP meter DING!");
    }
}

void TalvoRecalculateGame(MetaGame& self, const Money& x) {
    ConsumeLevelUps(self, x, true);
}

void TalvoRecalculatePlayer(MetaGame& self, const Money& x) {
    ConsumeLevelUps(self, x, false);
}

// The starting figures are written straight into both records without touching the queue, so
// levels reached in earlier play raise no level-up and pay no award.
void TalvoInit(MetaGame& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    XPTargets& player = self.XP_PACKET.player;
    player.currentXP = slot.GetPlayerXP();
    player.prevLevelXP = slot.GetLastPlayerLevelXP();
    player.nextLevelXP = slot.GetNextPlayerLevelXP();
    self.Metagame.Player.Level = slot.GetPlayerLevel();
    XPTargets& meter = self.XP_PACKET.game;
    meter.currentXP = slot.GetGameXP();
    meter.prevLevelXP = slot.GetLastGameLevelXP();
    meter.nextLevelXP = slot.GetNextGameLevelXP();
    self.Metagame.Game.Level = slot.GetGameLevel();
    // Both act marks start at the current figure, so there is no difference between them before
    // the first act.
    for (XPTargets* targets : {&player, &meter}) targets->prevActXP = targets->curActXP = *targets->currentXP;
    game.Print("initialized XP data; player XP: {}", *player.currentXP);
}

// The act's experience by the roll-up's share of the act's win; the roll-up that completes the spin's win lands on the host's
// final figures, so that rounding never leaves the bars off.
void TalvoRollupStart(MetaGame& self, const Money&) {
    Game& game = self.game;
    const host::Act* act = ActOf(game, game.StageName(), game.Utility().CurrentAct);
    // Without an act there is no win to take a share of: the roll-up then adds no experience,
    // counts no credits and sends no event.
    if (!act) return;
    RollupPlayer& player = *game.RollupPlayer;
    const Money target = player.GetTargetValue();
    // With an act win of 200 that carries 50 experience, a roll-up to 80 has a share of 0.4 and
    // gains 20. An act without a win gives its whole experience at once, which also avoids a
    // division by zero.
    const Money share = act->win > 0 ? target / act->win : Money(1);
    self.Metagame.CreditsEarnedSoFar += target;
    XPTargets& playerXP = self.XP_PACKET.player;
    XPTargets& gameXP = self.XP_PACKET.game;
    Money playerGain, gameGain;
    // The sum counts the roll-up targets since InitRollupTracking set it to zero, so that call has
    // to come before the spin's first roll-up. With a final win of 300 and roll-ups of 100 and
    // 200, the second one takes this branch, and its gain is whatever is still missing from the
    // final figure.
    if (self.Metagame.CreditsEarnedSoFar == self.Metagame.FinalCreditsForSpin) {
        game.Print("<!> RollupStart >\t Final win: syncing xp to avoid rounding error.");
        playerGain = self.Metagame.Player.FinalXPAfterSpin - playerXP.currentXP.value_or(0);
        gameGain = self.Metagame.Game.FinalXPAfterSpin - gameXP.currentXP.value_or(0);
        playerXP.currentXP = self.Metagame.Player.FinalXPAfterSpin;
        gameXP.currentXP = self.Metagame.Game.FinalXPAfterSpin;
    } else {
        playerGain = act->playerXP.value_or(0) * share;
        gameGain = act->gameXP.value_or(0) * share;
        playerXP.currentXP = playerXP.currentXP.value_or(0) + playerGain;
        gameXP.currentXP = gameXP.currentXP.value_or(0) + gameGain;
    }
    // Each start level is read before its meter is recalculated, because ConsumeLevelUps
    // overwrites Level and the event needs the value from before.
    const int playerStart = self.Metagame.Player.Level;
    self.RECALCULATE_PLAYER_XP_METER(*playerXP.currentXP);
    const int gameStart = self.Metagame.Game.Level;
    self.RECALCULATE_GAME_XP_METER(*gameXP.currentXP);
    if (Bridged(game)) SendExpRollupStart(game, player.targetTime - player.startTime, playerGain, playerStart, gameGain, gameStart);
}

// Lowers the flags that ConsumeLevelUps raised, so that from here on they mark levels gained after
// this pop-up began.
void TalvoLevelUpStart(MetaGame& self) {
    self.Metagame.Game.AdvancedDuringThisAct = self.Metagame.Player.AdvancedDuringThisAct = false;
}

// Installed as LevelUpEnd, which the level-up state calls when it ends, after LevelUpFrame has
// added the award to the credits. The sum then starts from zero for the next levels.
void PayPlayerAward(MetaGame& self) {
    self.Metagame.Player.AwardCredits = 0;
}

// The lock is a stored flag and nothing more; IsLocked, installed beside it, reads it back.
void StoreLock(MetaGame& self, bool locked) {
    self.Metagame.Locked = locked;
}

// The amount is parked here and does not move the meter until ApplyBetExperience adds it at the
// start of a spin. A second call before then replaces the first amount.
void AddBetExp(Game& game, const Money& betXP) {
    game.MetaGame->XP_PACKET.player.betXP = betXP;
}

void AddGameBetExp(Game& game, const Money& betXP) {
    game.MetaGame->XP_PACKET.game.betXP = betXP;
}

// The final figures are kept as the goal for TalvoRollupStart and do not move the meters yet.
// Zeroing the earned credits matters as much: a remainder from the last spin would keep the sum
// from meeting the final win.
void InitRollupTracking(Game& game, const Money& finalCredits, const Money& finalPlayerXP, const Money& finalGameXP) {
    MetaGame& meta = *game.MetaGame;
    meta.Metagame.CreditsEarnedSoFar = 0;
    meta.Metagame.FinalCreditsForSpin = finalCredits;
    meta.Metagame.Player.FinalXPAfterSpin = finalPlayerXP;
    meta.Metagame.Game.FinalXPAfterSpin = finalGameXP;
    game.Print("InitRollupTracking {} {} {}", finalCredits, finalPlayerXP, finalGameXP);
}

// The level does not rise here; the entry waits until the experience reaches the current target.
// ConsumeLevelUps takes entries from the front, so levels have to be queued in ascending order.
void QueueLevelUp(Game& game, XPTargets& targets, int level, const Money& previousXP, const Money& nextXP, const Money& credits,
                  std::string_view who) {
    targets.levelUps.push_back({level, previousXP, nextXP, credits, 0});
    game.Print("{} levels up to {} next XP target: {}, won {} credits", who, level, nextXP, credits);
}

// The last two arguments are not used: the queued entry holds the level, its two bounds and the
// credits.
void TalvoPlayerLevelUp(Game& game, int level, const Money& previousXP, const Money& nextXP, const Money& credits, int, bool) {
    QueueLevelUp(game, game.MetaGame->XP_PACKET.player, level, previousXP, nextXP, credits, "Player");
}

void TalvoGameLevelUp(Game& game, int level, const Money& previousXP, const Money& nextXP, const Money& credits, int) {
    QueueLevelUp(game, game.MetaGame->XP_PACKET.game, level, previousXP, nextXP, credits, "Game");
}

// Dropped, not deferred, while the interface is held.
void TalvoAsynchronous(Game& game, bool isGame, int level, const Money& xp, const Money& previousXP, const Money& nextXP) {
    if (!game.UI_ACTIVE) return;
    MetaGame& meta = *game.MetaGame;
    XPTargets& targets = isGame ? meta.XP_PACKET.game : meta.XP_PACKET.player;
    // Experience, bounds and level are replaced together, past the queue, so this update raises no
    // level-up flag and pays no award. Entries already queued stay where they are.
    targets.currentXP = xp;
    targets.prevLevelXP = previousXP;
    targets.nextLevelXP = nextXP;
    (isGame ? meta.Metagame.Game : meta.Metagame.Player).Level = level;
}

void TalvoASynchPlayerXPUp(Game& game, int level, const Money& xp, const Money& previousXP, const Money& nextXP) {
    TalvoAsynchronous(game, false, level, xp, previousXP, nextXP);
}

void TalvoASynchGameXPUp(Game& game, int level, const Money& xp, const Money& previousXP, const Money& nextXP) {
    TalvoAsynchronous(game, true, level, xp, previousXP, nextXP);
}

// Bet experience at the start of a spin, reported with the levels it passed; it waits while no bridge listens.
void ApplyBetExperience(Game& game) {
    MetaGame& meta = *game.MetaGame;
    XPTargets& player = meta.XP_PACKET.player;
    XPTargets& gameXP = meta.XP_PACKET.game;
    // An amount that is unset and one that is zero both count as nothing pending; one meter with a
    // positive amount is enough to go on.
    const bool playerPending = player.betXP && *player.betXP > 0, gamePending = gameXP.betXP && *gameXP.betXP > 0;
    if (!playerPending && !gamePending) return;
    int playerStart = 0;
    if (playerPending) {
        game.Print("SpinStateStarted player betXP");
        player.currentXP = player.currentXP.value_or(0) + *player.betXP;
        playerStart = meta.Metagame.Player.Level;
        meta.RECALCULATE_PLAYER_XP_METER(*player.currentXP);
    } else {
        // Zero takes the place of an amount that may be unset, because the event below
        // dereferences both amounts even when just one meter gained.
        player.betXP = 0;
    }
    const int gameStart = meta.Metagame.Game.Level;
    if (gamePending) {
        game.Print("SpinStateStarted game betXP");
        gameXP.currentXP = gameXP.currentXP.value_or(0) + *gameXP.betXP;
        meta.RECALCULATE_GAME_XP_METER(*gameXP.currentXP);
    } else {
        gameXP.betXP = 0;
    }
    const Ref<State> spin = game.MainStates.Find("spin");
    // The roll-up is given the length of the spin, so the bars can fill while the reels turn; it
    // is 0 where there is no spin state.
    const double duration = spin ? spin->As<Spin>().GetSpinDuration() : 0;
    SendExpRollupStart(game, duration, *player.betXP, playerStart, *gameXP.betXP, gameStart);
    // Cleared once reported, otherwise the next spin would add the same bet experience again.
    player.betXP.reset();
    gameXP.betXP.reset();
}

// ---- Spin -------------------------------------------------------------------------------------------------------------

void OnSpinStarted(Game& game) {
    if (!Bridged(game)) return;
    Quillon(game, "OnSpinStart");
    // The pending amounts come from AddBetExp and AddGameBetExp, which InstallRealMoneyMetaGame
    // leaves cleared on an Inert layer.
    if (RulesOf(game).experience != RealMoneyRules::Experience::Inert) ApplyBetExperience(game);
}

void OnSpinEnded(Game& game) {
    Quillon(game, "OnSpinEnd");
    // A layer that reports no roll-ups has no predicate for them.
    RealMoneyState& state = game.Ext<RealMoneyState>();
    if (!state.TALVO_ROLLUP_SPIN_END || !state.TALVO_ROLLUP_SPIN_END()) return;
    const RollupPlayer& player = *game.RollupPlayer;
    Quillon(game, "OnRollupStart", {player.targetTime - player.startTime});
    // The meta-game starts after OnRollupStart has gone out, so the host hears of the credits
    // first and then of the experience that TalvoRollupStart reports.
    game.MetaGame->RollupStart(player.targetValue);
}

// Only the spin press slams, and a tumbling stage only where its layout allows.
Ref<State> SlamOnSpinPress(State& self, std::string_view name) {
    Game& game = self.game;
    const bool mayslam = !game.Utility().tumbling || game.LYT.IsTrue("TUMBLER.CAN_SLAM");
    if (mayslam && game.Platform->Input->SpinPressed()) {
        // The mark and the time are set before the reels are slammed, so whatever Slam runs finds
        // them in place.
        self.Ext<SpinSound>().Slammed = true;
        self.As<Spin>().SlamTime = game.Now();
        (*game.Utility().ReelSpinner->Slam)();
    }
    // The proposed name goes on unchanged: a slam shortens the spin but does not itself choose
    // another state.
    return game.SlotState->DeriveNextState(self, name);
}

// RAZ takes the bet when the host's answer arrives, never below zero.
struct RazWait {
    // The wait body that was installed before RazWaitFrame, which runs it on each frame and judges
    // the state it returns.
    BodyOf<&State::exec> previous;
};

// The bet leaves the meter with the host's answer: a spin, or a reconnection that ends the wait in idle. A refused bet, a
// request that came to nothing or an error whose time ran out took nothing, and the host's credit sync would find the meter
// a bet short, so the meter keeps it; a free spin costs nothing. A replay's answer already sets the meter to the replay's
// credits less the bet.
Ref<State> RazWaitFrame(State& self) {
    Game& game = self.game;
    // Both flags are read before the earlier wait body runs, so they describe how the frame began
    // even if that body changes the message or the replay credits.
    const bool reconnected = game.SERVER_ERROR_MESSAGE == "SERVER_RECONNECTED";
    const bool replay = game.REPLAY_START_CREDITS.has_value();
    const Ref<State> next = self.Ext<RazWait>().previous(self);
    StageUtility& stage = game.Utility();
    const Money bet = game.Stage->GetBet();
    const bool answered = !game.InBonus() && next && (next->Name == "spin" || (reconnected && next->Name == "idle"));
    // The wait flag and the error are read after the earlier body has run, so they tell whether
    // the answer is in by now. With credits of 500 and a bet of 20 the meter goes to 480; with
    // credits of 10 it stays at 10, since a bet is taken whole or not at all.
    if (answered && !replay && !game.WAIT_FOR_SERVER_RESPONSE && (!game.SERVER_ERROR_MESSAGE || game.SERVER_ERROR_MESSAGE->empty()) &&
        stage.credits - bet >= 0)
        stage.credits -= bet;
    return next;
}

std::string RazNewBet(NewBet& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    stage.winMeter = 0;
    const auto found = game.GameResults.find(game.StageName());
    // The last act is saved before DoGame asks for a new result, which may replace the stored
    // ones. A stage without results, or with an empty list of acts, keeps the value from before.
    if (found != game.GameResults.end() && !found->second.acts.empty()) self.PrevGameResults = found->second.acts.back();
    game.Stage->DoGame();
    game.VisibleSymbolAttr->ShowAll();
    return self.StartSpin();
}

// ---- Win cycle --------------------------------------------------------------------------------------------------------

// The win cycle's own members on these layers.
struct BigWinCheck : Extension<State> {
    // The ratio is the win as a multiple of the bet and is what the threshold is compared with: a
    // win of 150 at a bet of 10 gives 15.
    Money BigWinThreshold, winValue, winRatio;
    // The exit runs frame after frame, so this flag keeps the pop-up to one event per win cycle;
    // the start of the state lowers it.
    bool BigWinShown = false;
};

// Called at installation and stored with the state, so a value the host changes later does not
// reach the check.
Money ReadThreshold(Game& game) {
    const double threshold = game.host.scenes ? game.host.scenes->GetSceneFloat("BIGWIN_POPUP_DATA", "BIGWIN_THRESHOLD") : 0;
    return Money::FromNumber(threshold);
}

bool Autoplaying(Game& game) {
    return game.Autoplay->SpinsRemaining > 0;
}

bool SpacePressed(Game& game) {
    // The layer's rule is tested first, so a layer that is not for the web leaves the key buffer
    // alone here.
    return RulesOf(game).web && game.Input->GetBufferedKey(KEY_SPACE);
}

// Whether the win cycle ends now, where the frame proposes to stay under `stay` or "invalid".
bool LeaveNow(WinCycle& self, std::string_view proposed, std::string_view stay) {
    Game& game = self.game;
    // Another proposed name means that the frame has already chosen where to go. The answer is
    // then false, and the caller keeps that name instead of asking Leave for one.
    if (proposed != stay && proposed != "invalid") return false;
    StageUtility& stage = game.Utility();
    const bool rolling = game.RollupPlayer->IsRollingUp();
    // The spin button, the space key and SlamToExplode end the cycle even during a roll-up.
    // Replay, leaving at rest and autoplay wait until the roll-up is over.
    if (game.ButtonPressed(&SpinButton(game))) return true;
    if (SpacePressed(game)) return true;
    if ((game.PRESSED_BUTTON == "REPLAY" || game.Input->GetBufferedKey(KEY_R)) && !rolling) return true;
    if (RulesOf(game).inlineWinCycleExit && game.Platform->Input->Ext<PublisherInput>().SlamToExplode) return true;
    if (RulesOf(game).leaveAtRest && stage.allAwardsShown && !rolling) return true;
    // Autoplay waits from the end of the roll-up as the stage's win cycle noted it, whichever cycle asks.
    const Ref<WinCycle> stageCycle = game.StageState(&StageStates::winCycle);
    // A stage without a win cycle of its own falls back on the asking state's time. A negative
    // time means that no end has been noted, and autoplay goes on waiting.
    const double ended = stageCycle ? stageCycle->rollupEndTime : self.rollupEndTime;
    const double delay = game.LYT.Number("SPINNER.AUTO_PLAY_DELAY", 0);
    // With a delay of 2 and a roll-up that ended at 10, autoplay leaves once the clock is past 12,
    // not at 12 itself.
    return Autoplaying(game) && !rolling && ended >= 0 && game.Now() - ended > delay;
}

// The hook's stay is the state's own name; the inline rule's is the text "winCycle", whatever the state is called.
bool ShouldTransitionStates(WinCycle& self, std::string_view proposed, bool) {
    return LeaveNow(self, proposed, self.Name);
}

bool InlineLeave(WinCycle& self, std::string_view proposed) {
    return LeaveNow(self, proposed, "winCycle");
}

// With this answer Leave goes straight on to finishAct. A layer that wants another way out of an
// act replaces this check together with FinishActAlternative.
bool NoAlternative(WinCycle&) {
    return false;
}

// Leave turns the missing name into "invalid", which WinCycleExit in turn reads as staying in the
// win cycle.
std::optional<std::string> NoState(WinCycle&) {
    return std::nullopt;
}

// Stands in for the level-up handling of the win cycle: it gives the interface back to the player
// and returns the name as it came. WinCycleExit calls it when no roll-up runs, so the interface
// stays held until the count is done.
std::string ReactivateInterface(WinCycle& self, std::string_view next) {
    self.game.UI_ACTIVE = true;
    return std::string(next);
}

// RAZ's own leave of a tumbling act: explode, the roll-up slammed and the winning loop silenced.
std::string RazExplode(WinCycle& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    // Lowered as the request is served; left up, it would make LeaveNow end the next win cycle as
    // well.
    game.Platform->Input->Ext<PublisherInput>().SlamToExplode = false;
    if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    // While a level-up is pending the loop is left to WinCycleExit, which silences it when it
    // turns to the levelUp state.
    if (stage.highestWin && !LevelUpPending(game.MetaGame.get())) {
        const std::string loop = self.GetLoopSoundForSymbolType(*stage.highestWin);
        if (game.Stage->IsSoundPlaying(loop)) game.Stage->StopSound(loop);
    }
    return "explode";
}

std::string Leave(WinCycle& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    const RealMoneyRules& rules = RulesOf(game);
    if (rules.inlineWinCycleExit) {
        // The check is asked for a tumbling stage alone; an act on a stage that does not tumble
        // finishes through finishAct below.
        if (stage.tumbling && self.FinishActAlternativeCheck()) return RazExplode(self);
    } else if (self.FinishActAlternativeCheck()) {
        return self.FinishActAlternative().value_or("invalid");
    }
    // Autoplay is not the player's: it moves on to a transition or a further act, but starts no new spin.
    const bool user = game.InBonus() || game.ButtonPressed(&SpinButton(game)) || SpacePressed(game);
    // What finishAct returns is the next state. A layer with finishAsPlayer passes autoplay off as
    // the player, so there autoplay can begin the next spin from here.
    std::string next = (*stage.finishAct)(user || rules.finishAsPlayer);
    // "wait" means that a new spin has been requested, so the sound, the swipe and the autoplay
    // count belong to this case and not to a step to a further act.
    if (next == "wait") {
        game.Slot->PlaySound("ReBet");
        game.Platform->SWIPE_TO_SPIN = false;
        // Bonus spins do not use up autoplay: with 10 left, a main spin makes it 9 and a bonus
        // spin leaves 10. AutoplayStep counts the same way from idle.
        if (!game.InBonus() && Autoplaying(game)) {
            --game.Autoplay->SpinsRemaining;
            game.Print("Autoplay spins remaining: {}", game.Autoplay->SpinsRemaining);
        }
    } else if (rules.gaffeAtLeave && game.ButtonPressed(&GaffeButton(game)) && !stage.flags.gaffes) {
        stage.flags.gaffes = true;
    }
    return next;
}

void PaytableTest(Game& game, std::string& next) {
    if (!game.UI_ACTIVE || !game.PENDING_PAYTABLE_STATE_REQUEST) return;
    // Taken down before the results are tested, so a request that is refused cannot open the
    // paytable later on. While the interface is held the function returns earlier, and the request
    // stays pending.
    game.PENDING_PAYTABLE_STATE_REQUEST = false;
    // A request during a spin with more to show is dropped; the bonus asks it of its own results against the main act.
    if (!StageResultsEndAtTheMainAct(game)) return;
    game.Platform->UI->DrawDimOverlay(game.LYT.Int("LAYERS.Paytable", 0));
    game.PAYTABLE_INDEX = 1;
    next = "paytable";
}

void BigWinEvent(WinCycle& self) {
    Game& game = self.game;
    BigWinCheck& check = self.Ext<BigWinCheck>();
    if (game.StageName() != "Main" || check.BigWinShown || check.winRatio < check.BigWinThreshold || game.RollupPlayer->IsRollingUp() ||
        !Bridged(game))
        return;
    Quillon(game, "OnBigWinPopup", {game.Stage->GetBet(), check.winValue.ToText(), 0.0});
    // Set after the event has been sent. While no bridge listens the test above returns first, so
    // the pop-up can still go out later in the same win cycle.
    check.BigWinShown = true;
}

void TournamentEnd(Game& game, std::string_view next) {
    MetaGame& meta = *game.MetaGame;
    // Layers with stageRecords judge the stage in play; the others judge the main stage, even
    // while a bonus runs.
    const bool inPlay = RulesOf(game).stageRecords;
    const StageUtility& stage = inPlay ? game.Utility() : *game.MainUtility;
    if (!meta.Tournament.IsEnabled || !stage.allAwardsShown || game.RollupPlayer->IsRollingUp()) return;
    const host::Act* act = ActOf(game, inPlay ? game.StageName() : "Main", stage.CurrentAct);
    // An act with a next stage still leads somewhere, so the tournament may not close on it. The
    // win cycle after a bonus counts as the end whatever the act says.
    if (!((next == "winCycle" && act && !act->nextStageKey) || next == "returnFromBonusWinCycle")) return;
    if (game.sendEndOfActMsg) {
        // Lowered before the host is told, so that later frames at rest do not repeat the message;
        // it is lowered without a host meta-game too.
        game.sendEndOfActMsg = false;
        if (game.host.metaGame) game.host.metaGame->SendEndOfActPresentation();
    }
    if (meta.Tournament.MaxSpins == 0 || !meta.TournamentIsTimeLeft()) StartEndOfTournament(game, 3);
}

// The name passes through several steps, and each may replace it: leaving, then the paytable, the
// level-up, the change of bet level and the tournament. The order matters, because the later tests
// compare with the name that the earlier ones left.
Ref<State> WinCycleExit(State& state, std::string_view proposed) {
    Game& game = state.game;
    WinCycle& self = state.As<WinCycle>();
    StageUtility& stage = game.Utility();
    const RealMoneyRules& rules = RulesOf(game);
    std::string next(proposed);
    const bool leaving = rules.inlineWinCycleExit ? InlineLeave(self, proposed) : self.ShouldTransitionStates(proposed, false);
    if (leaving) {
        next = Leave(self);
    } else if (rules.inlineWinCycleExit && game.ButtonPressed(&GaffeButton(game)) && !stage.flags.gaffes) {
        stage.flags.gaffes = true;
    } else {
        PaytableTest(game, next);
    }
    if (rules.web && game.ButtonPressed(&GaffeButton(game)) && !stage.flags.gaffes) {
        stage.flags.gaffes = true;
        game.Print("gaffe area pressed");
    }
    // The gaffe input rests while the pointer is held on the spin button, so a long press there
    // does not reach it as well.
    if (!PointerHeldOn(game, SpinButton(game))) game.Gaffe->Update();
    const bool rolling = game.RollupPlayer->IsRollingUp();
    if (rules.inlineWinCycleExit) {
        if (!rolling) {
            self.HandleLevelUp(next);
            if (LevelUpPending(game.MetaGame.get())) {
                // A pending level-up overrides the name chosen so far, even one from Leave. The
                // winning loop is stopped here because the cycle that would have ended it is being
                // interrupted.
                next = "levelUp";
                if (stage.highestWin) {
                    const std::string loop = self.GetLoopSoundForSymbolType(*stage.highestWin);
                    if (game.Stage->IsSoundPlaying(loop)) game.Stage->StopSound(loop);
                }
            }
        }
    } else {
        const host::Act* act = ActOf(game, game.StageName(), stage.CurrentAct);
        // On the way into the bonus, or during a transition, the interface is not given back, so
        // the player cannot act in between.
        if (!rolling && !(act && act->nextStageKey == "Bonus") && !game.TransitionPlaying) self.HandleLevelUp(next);
    }
    if (next != "winCycle") game.MetaGame->WinCycleEnd();
    // From here on "invalid" means staying. The tests below look for "winCycle" and would pass
    // over a resting cycle under the other name.
    if (next == "invalid") next = "winCycle";
    // The threshold and the start hook of the big-win check are installed on layers without the
    // inline exit, so the event is asked for there alone.
    if (!rules.inlineWinCycleExit) BigWinEvent(self);
    if (next == "winCycle" && !game.TransitionPlaying && !game.CurrentTransition && game.MainUtility->BetLevelChanged && self.RoundAtRest())
        next = "paylineSelect";
    // Comes last because it needs the settled name: a cycle that turns to paylineSelect or a
    // further act does not end the tournament on this frame.
    TournamentEnd(game, next);
    return game.SlotState->DeriveNextState(state, next);
}

void BigWinStart(Previous<&State::OnStateStart> previous, State& state, State* from) {
    previous(state, from);
    Game& game = state.game;
    BigWinCheck& check = state.Ext<BigWinCheck>();
    check.BigWinShown = false;
    // On the return from a bonus the win is the bonus's whole meter; otherwise it is what the
    // current act's awards add up to.
    check.winValue = game.MainUtility->returnFromBonus ? game.BonusUtility->winMeter : (*game.Utility().parseAwards).ComputeWin();
    const Money bet = game.Utility().GetBet();
    // A bet of zero gives the ratio 0 in place of a division by zero.
    check.winRatio = bet > 0 ? check.winValue / bet : Money(0);
}

// Resuming after a pop-up state is no new win cycle.
void BonusWinCycleStart(Previous<&State::OnStateStart> previous, State& state, State* from) {
    // A pop-up such as levelUp keeps the state it interrupted in SuspendedState, and that is how a
    // resumption is recognised here. The earlier start body runs in both cases.
    if (!(from && from->SuspendedState)) state.game.MetaGame->WinCycleStart();
    previous(state, from);
}

// ---- Idle, level-up and the win cycle after a bonus ------------------------------------------------------------------

std::optional<std::string> AutoplayStep(Game& game) {
    Autoplay& autoplay = *game.Autoplay;
    if (autoplay.SpinsRemaining <= 0) return std::nullopt;
    // A time of zero means that no clock runs yet. This call just starts it, so the first
    // automatic spin comes on a later frame at the earliest.
    if (autoplay.TimeOfLastSpin == 0) {
        autoplay.TimeOfLastSpin = game.Now();
        return std::nullopt;
    }
    // The first spin of a run does not wait for the interval: with a limit of 10 and 10 remaining
    // it goes at once, while at 9 the clock has to be past the last time plus the interval.
    if (!(game.Now() > autoplay.TimeOfLastSpin + autoplay.TimeBetweenSpins || autoplay.SpinsRemaining == autoplay.SpinLimit))
        return std::nullopt;
    if (!game.InBonus()) {
        --autoplay.SpinsRemaining;
        game.Print("Autoplay spins remaining: {}", autoplay.SpinsRemaining);
    }
    // The returned state name tells idle to leave; an empty result means that autoplay does
    // nothing on this frame.
    return (*game.Utility().newBet)();
}

// Autoplay first, whatever plays or rolls up; the player's input only while no transition plays.
Ref<State> RealMoneyIdleExit(State& self, std::string_view name) {
    Game& game = self.game;
    game.UI_ACTIVE = true;
    // An automatic spin ends the frame here, so neither the player's input nor the gaffe update is
    // looked at.
    if (const std::optional<std::string> spin = AutoplayStep(game)) return game.SlotState->DeriveNextState(self, *spin);
    std::string next(name);
    StageUtility& stage = game.Utility();
    if (!game.TransitionPlaying) {
        // One request is served per frame, in the order of these branches. During autoplay a spin
        // press is passed over, so that it does not start a second spin beside the automatic one.
        if (game.Platform->Input->SpinPressed() && !Autoplaying(game)) {
            stage.flags.gaffes = false;
            next = (*stage.newBet)();
            game.Slot->PlaySound("ReBet");
        } else if (game.ButtonPressed(&GaffeButton(game))) {
            stage.flags.gaffes = true;
        } else if (game.PENDING_PAYTABLE_STATE_REQUEST) {
            game.Platform->UI->DrawDimOverlay(game.LYT.Int("LAYERS.Paytable", 0));
            next = "paytable";
            game.PAYTABLE_INDEX = 1;
            game.PENDING_PAYTABLE_STATE_REQUEST = false;
        } else if (game.MainUtility->BetLevelChanged) {
            next = "paylineSelect";
        } else if (game.PRESSED_BUTTON == "REPLAY" || game.Input->GetBufferedKey(KEY_R)) {
            next = stage.newBet->Replay();
        }
    }
    if (!PointerHeldOn(game, SpinButton(game))) game.Gaffe->Update();
    return game.SlotState->DeriveNextState(self, next);
}

void DrawForLevelUp(State& self) {
    StageUtility& stage = self.game.Utility();
    (*stage.DrawSymbols)();
    (*stage.CommonRender)();
}

void LevelUpStateStart(State& self, State* previous) {
    Game& game = self.game;
    // Kept so that LevelUpFrame knows where to return and BonusWinCycleStart can tell a resumption
    // from a new win cycle.
    self.SuspendedState = previous ? Ref<State>(*previous) : Ref<State>();
    // Shows the cells during the pop-up and keeps their earlier state on a stack. LevelUpStateEnd
    // pops under the same test, so LockSymbolAttr must not change in between, or pushes and pops
    // no longer match.
    if (!self.Ext<OneFrameLevelUp>().LockSymbolAttr) game.VisibleSymbolAttr->PushAttribState(CellFieldOf<&SymbolCell::show>(), true);
    game.MetaGame->LevelUpStart();
}

void LevelUpStateEnd(State& self, State*) {
    Game& game = self.game;
    if (!self.Ext<OneFrameLevelUp>().LockSymbolAttr) game.VisibleSymbolAttr->PopAttribState(CellFieldOf<&SymbolCell::show>());
    // Called after the award has been paid by LevelUpFrame; on layers with experience this is what
    // clears it.
    game.MetaGame->LevelUpEnd();
}

// One frame: the player's level-up credits are paid and the interrupted state resumes; from a spin, idle does.
Ref<State> LevelUpFrame(State& self) {
    Game& game = self.game;
    self.Ext<OneFrameLevelUp>().CommonDraw();
    // The state leaves on this same frame, so the award is added once per pop-up.
    game.Utility().credits += game.MetaGame->Player->AwardCredits();
    // A level-up that interrupted no state has nowhere to go back to and ends in idle.
    std::string next = self.SuspendedState ? self.SuspendedState->Name : "idle";
    if (next == "spin") {
        // The reels were stopped for the pop-up: their clock, and a tumble's fall, start again now.
        const double now = game.Now();
        for (const Ref<SpinRecord>& reel : game.Reel->GetSpinnerState()) {
            reel->lastUpdateTime = now;
            if (TumbleReel* const tumble = reel->TryAs<TumbleReel>()) tumble->tumbleStartTime = now;
        }
        next = "idle";
    }
    return self.DeriveNextState(next);
}

struct BonusBigWin : Extension<State> {
    // The state's earlier exit, which ReturnFromBonusBigWin calls for the next state; the big-win
    // check adds an event but does not change that answer.
    BodyOf<&State::DeriveNextState> previous;
};

Ref<State> ReturnFromBonusBigWin(State& self, std::string_view name) {
    Game& game = self.game;
    const Ref<State> next = self.Ext<BonusBigWin>().previous(self, name);
    BigWinCheck& check = self.Ext<BigWinCheck>();
    // Worked out on each frame and not at the start of the state, unlike in BigWinStart.
    const Money win = game.MainUtility->returnFromBonus ? game.BonusUtility->winMeter : (*game.Utility().parseAwards).ComputeWin();
    const Money bet = game.Stage->GetBet();
    const Money ratio = bet > 0 ? win / bet : Money(0);
    if (game.StageName() == "Main" && ratio >= check.BigWinThreshold && !game.RollupPlayer->IsRollingUp() && Bridged(game) &&
        !check.BigWinShown) {
        // A host that lacks the bonus event gets the ordinary one with the same three values.
        // Either way the win counts as shown, so one event goes out and not both.
        if (game.host.bridge->Offers("OnBigBonusWinPopup")) {
            Quillon(game, "OnBigBonusWinPopup", {bet, win.ToText(), 0.0});
        } else {
            game.Print(" <!> Attempted to invoke OnBigBonusWinPopup, but the method doesn't exist? calling OnBigWinPopup instead.");
            Quillon(game, "OnBigWinPopup", {bet, win.ToText(), 0.0});
        }
        check.BigWinShown = true;
    }
    return next;
}

void ReturnFromBonusStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    // The state object lives on from one bonus to the next, so without this a second bonus would
    // send no pop-up.
    self.Ext<BigWinCheck>().BigWinShown = false;
}

}  // namespace

// Opens the inline rule to other layers: the name that means staying is "winCycle", whatever the
// asking state is called.
bool RealMoneyShouldLeave(WinCycle& self, std::string_view proposed) {
    return InlineLeave(self, proposed);
}

std::string RealMoneyLeave(WinCycle& self) {
    return Leave(self);
}

void RealMoneyPaytableRequest(Game& game, std::string& next) {
    PaytableTest(game, next);
}

// ---- Installation ---------------------------------------------------------------------------------------------------

namespace {

// A host callback of the platform's meta-game, run against that meta-game's own record while the facade stands.
template <auto callback, class... Args>
void IntoMobileRecord(Previous<callback> previous, Game& game, Args... args) {
    // The swap makes the callback's reads and writes of game.MetaGame land in the platform's
    // record and leaves the facade untouched.
    Ref<MetaGame> facade = std::exchange(game.MetaGame, game.Ext<RealMoneyState>().mobileMetaGame);
    struct PutBack {
        Game& game;
        Ref<MetaGame>& facade;
        // Restoring in a destructor puts the facade back even if the callback throws; without it
        // the game would go on with the platform's record.
        ~PutBack() { game.MetaGame = std::move(facade); }
    } putBack{game, facade};
    previous(game, args...);
}

void KeepMobileCallbacks(Game& game) {
    // Has to happen before InstallRealMoneyMetaGame creates the facade, or the facade itself would
    // be stored as the platform's record.
    game.Ext<RealMoneyState>().mobileMetaGame = game.MetaGame;
    game.GameLevelUp.Wrap(IntoMobileRecord<&Game::GameLevelUp, int, const Money&, const Money&, const Money&, int>);
    game.PlayerLevelUp.Wrap(IntoMobileRecord<&Game::PlayerLevelUp, int, const Money&, const Money&, const Money&, int, bool>);
    game.ASynchGameXPUp.Wrap(IntoMobileRecord<&Game::ASynchGameXPUp, int, const Money&, const Money&, const Money&>);
    game.ASynchPlayerXPUp.Wrap(IntoMobileRecord<&Game::ASynchPlayerXPUp, int, const Money&, const Money&, const Money&>);
    game.TournamentSetInitData.Wrap(IntoMobileRecord<&Game::TournamentSetInitData, int, int, double>);
    game.TournamentSetScore.Wrap(IntoMobileRecord<&Game::TournamentSetScore, const Money&>);
    game.TournamentSetRank.Wrap(IntoMobileRecord<&Game::TournamentSetRank, int>);
}

}  // namespace

void InstallRealMoneyMetaGame(Game& game) {
    using Experience = RealMoneyRules::Experience;
    const RealMoneyRules& rules = RulesOf(game);
    if (rules.mobileRecordStays && game.MetaGame) KeepMobileCallbacks(game);
    // Replaces the meta-game as a whole, so members set on the earlier one do not carry over; the
    // assignments below add to this new object.
    game.MetaGame = game.Make<MetaGame>();
    game.MetaGame->BindMeters();
    MetaGame& meta = *game.MetaGame;
    // A layer that does not read the tournament is never in one.
    meta.Tournament.IsEnabled = rules.tournament && game.host.metaGame && game.host.metaGame->IsInTournament();
    // Where the platform's record does not stay, its callbacks are cleared so that they do not
    // write platform experience into the new facade.
    if (!rules.mobileRecordStays) {
        game.PlayerLevelUp.Clear();
        game.GameLevelUp.Clear();
        game.ASynchGameXPUp.Clear();
        game.ASynchPlayerXPUp.Clear();
    }
    game.AddBetExp.Clear();
    game.AddGameBetExp.Clear();
    game.InitRollupTracking.Clear();
    // The layers are built up in steps. Inert stops here with cleared hooks, the next kind adds
    // the lock, the award and the bet experience, and PerSpin goes on to the level-up queue and
    // the share of each roll-up.
    if (rules.experience == Experience::Inert) return;
    meta.Lock = StoreLock;
    meta.IsLocked = [](MetaGame& self) { return self.Metagame.Locked; };
    meta.LevelUpEnd = PayPlayerAward;
    game.AddBetExp = AddBetExp;
    game.AddGameBetExp = AddGameBetExp;
    if (rules.experience != Experience::PerSpin) return;
    meta.Init = TalvoInit;
    meta.RollupStart = TalvoRollupStart;
    meta.LevelUpStart = TalvoLevelUpStart;
    meta.RECALCULATE_GAME_XP_METER = TalvoRecalculateGame;
    meta.RECALCULATE_PLAYER_XP_METER = TalvoRecalculatePlayer;
    game.InitRollupTracking = InitRollupTracking;
    game.PlayerLevelUp = TalvoPlayerLevelUp;
    game.GameLevelUp = TalvoGameLevelUp;
    game.ASynchPlayerXPUp = TalvoASynchPlayerXPUp;
    game.ASynchGameXPUp = TalvoASynchGameXPUp;
}

// The main and the bonus spin share this exit, so a slam follows the same rule in both.
Ref<State> RealMoneySpinExit(State& self, std::string_view name) {
    return SlamOnSpinPress(self, name);
}

void InstallRealMoneySpin(Game& game) {
    if (const Ref<State> spin = game.MainStates.Find("spin")) spin->DeriveNextState = RealMoneySpinExit;
    // Registered even where no spin state is found, since the bridge events depend on the spin's
    // start and end and not on the replaced exit.
    game.Event->Register("SpinStateStarted", OnSpinStarted);
    game.Event->Register("SpinStateEnded", OnSpinEnded);
}

void InstallRealMoneyBonusSpin(Game& game) {
    // The bonus win cycle serves as the sign that the game has a bonus at all.
    if (!game.BonusStates.winCycle) return;
    if (const Ref<State> spin = game.BonusStates.Find("spin")) spin->DeriveNextState = RealMoneySpinExit;
}

void InstallRealMoneyWinCycle(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->DeriveNextState = WinCycleExit;
    winCycle->HandleLevelUp = ReactivateInterface;
    // Inline, the check asks whether a tumbling act explodes: one without a next stage, unless a layer says otherwise.
    winCycle->FinishActAlternativeCheck = [](WinCycle& self) { return !CurrentActHasNextStage(self.game); };
    // An inline layer keeps the explode check set above and judges leaving through InlineLeave, so
    // the members below are not needed there.
    if (RulesOf(game).inlineWinCycleExit) return;
    winCycle->ShouldTransitionStates = ShouldTransitionStates;
    winCycle->FinishActAlternativeCheck = NoAlternative;
    winCycle->FinishActAlternative = NoState;
    winCycle->Ext<BigWinCheck>().BigWinThreshold = ReadThreshold(game);
    // Wrapped and not replaced, so the win cycle's own start still runs, and runs first.
    winCycle->OnStateStart.Wrap(BigWinStart);
}

// The bonus win cycle leaves as the main one does; a game without a bonus has none to patch.
void InstallRealMoneyBonusWinCycle(Game& game) {
    const Ref<WinCycle> bonus = game.BonusStates.winCycle;
    const Ref<WinCycle> main = game.MainStates.winCycle;
    if (!bonus || !main) return;
    bonus->OnStateStart.Wrap(BonusWinCycleStart);
    // These lines copy what the main win cycle holds at this moment, so InstallRealMoneyWinCycle
    // must have run before; a member changed on the main cycle later does not reach the bonus.
    bonus->DeriveNextState = main->DeriveNextState;
    bonus->FinishActAlternativeCheck = main->FinishActAlternativeCheck;
    bonus->FinishActAlternative = main->FinishActAlternative;
    bonus->HandleLevelUp = main->HandleLevelUp;
    bonus->ShouldTransitionStates = main->ShouldTransitionStates;
}

void InstallRealMoneyWait(Game& game) {
    const Ref<State> wait = game.MainStates.Find("wait");
    if (!wait) return;
    // The earlier body has to be taken before exec is overwritten; the other way round
    // RazWaitFrame would call itself without end.
    wait->Ext<RazWait>().previous = wait->exec.Get();
    wait->exec = RazWaitFrame;
}

void InstallRealMoneyNewBet(Game& game) {
    // Replaces the request itself; replaying goes through newBet's separate Replay member, which
    // stays as it was.
    game.MainUtility->newBet->exec = RazNewBet;
}

void InstallRealMoneyIdle(Game& game) {
    if (const Ref<State> idle = game.MainStates.Find("idle")) idle->DeriveNextState = RealMoneyIdleExit;
}

void InstallRealMoneyLevelUp(Game& game) {
    const Ref<State> levelUp = game.Make<State>("levelUp");
    levelUp->OnStateStart = LevelUpStateStart;
    levelUp->OnStateEnd = LevelUpStateEnd;
    levelUp->exec = LevelUpFrame;
    levelUp->Ext<OneFrameLevelUp>().CommonDraw = DrawForLevelUp;
    // Added once its hooks are in place, so the name "levelUp" that WinCycleExit returns leads to
    // a complete state.
    game.MainStates.Add(levelUp);
}

void InstallRealMoneyReturnFromBonusWinCycle(Game& game) {
    const Ref<State> state = game.MainStates.Find("returnFromBonusWinCycle");
    if (!state) return;
    state->Ext<BigWinCheck>().BigWinThreshold = ReadThreshold(game);
    // Stored before the member is replaced, for the same reason as in InstallRealMoneyWait.
    state->Ext<BonusBigWin>().previous = state->DeriveNextState.Get();
    state->DeriveNextState = ReturnFromBonusBigWin;
    state->OnStateStart.Wrap(ReturnFromBonusStart);
}

}  // namespace rw
