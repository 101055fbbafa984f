// The social meta-game: game and player experience bars that move with each credit roll-up, the host's level-ups applied
// when a bar reaches them, and the tournament that switches all of it off.
#include "common/MetaGame.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "host/Host.h"

namespace rw {

// Works in two steps for each bar: first the act's gain is fixed as the span from prevActXP to
// curActXP, then currentXP moves by the share of it that this roll-up pays. With 1000 XP before,
// 1100 after and a win of 50, a roll-up of 20 moves the target by 0.4 * 100 to 1040, and a second
// one of 30 brings it to 1100.
void MoveExperienceTargets(MetaGame& self, const host::Act& act, const Money& win) {
    Game& game = self.game;
    const bool triggersBonus = act.nextStageKey == "Bonus";
    const Money gameXP = act.gameXP.value_or(0), playerXP = act.playerXP.value_or(0);
    // A second roll-up of the same act finds curActXP already at xp and keeps the old span, so it
    // adds only its own share. An act that leads into the bonus shifts the span regardless; if its
    // XP was already taken over, the span becomes empty and the target stays.
    for (auto [targets, xp] : {std::pair{&self.XP_PACKET.game, gameXP}, std::pair{&self.XP_PACKET.player, playerXP}})
        if (targets->curActXP < xp || triggersBonus) {
            targets->prevActXP = targets->curActXP;
            targets->curActXP = xp;
        }
    // A roll-up larger than the win moves the targets further.
    const Money share = win > 0 ? game.RollupPlayer->GetTargetValue() / win : Money(1);
    for (auto [targets, xp] : {std::pair{&self.XP_PACKET.game, gameXP}, std::pair{&self.XP_PACKET.player, playerXP}})
        targets->currentXP = targets->currentXP.value_or(0) + (xp - targets->prevActXP) * share;
}

namespace {

using Meter = MetaGame::Bar;

// The act's figures of one bar.
struct ActXP {
    Maybe<Money> xp, prev, next;
    Maybe<int> level;
};

ActXP GameFigures(const host::Act& act) {
    return {act.gameXP, act.gameXPPrev, act.gameXPNext, act.gameLV};
}

ActXP PlayerFigures(const host::Act& act) {
    return {act.playerXP, act.playerXPPrev, act.playerXPNext, act.playerLV};
}

// The host's figures ran ahead of the queue: the bar takes the act's.
void Synchronize(Game& game, Meter& meter, XPTargets& targets, bool isGame) {
    game.Print("<!> synchronizing {} XP...", isGame ? "game" : "player");
    const host::Act* act = game.FindCurrentAct();
    // Without a current act the bar keeps its old bounds. Recalculate has already left its loop by
    // then, so it simply tries again on its next call.
    if (!act) return;
    const ActXP figures = isGame ? GameFigures(*act) : PlayerFigures(*act);
    // Target and starting point get the same value, so the bar stands at the act's figure instead
    // of sweeping towards it.
    if (figures.xp) targets.currentXP = meter.PreviousXP = *figures.xp;
    if (figures.prev) targets.prevLevelXP = *figures.prev;
    if (figures.next) targets.nextLevelXP = *figures.next;
    if (figures.level) meter.Level = *figures.level;
    if (figures.next)
        game.Print("{}prev / curr / next: {} / {} / {}", isGame ? "" : "    ", targets.prevLevelXP.value_or(0),
                   targets.currentXP.value_or(0), *figures.next);
}

// Applies the queued level-ups that x has reached, oldest first; one call can cross several. With
// a next target of 1000 and a queued level 5 spanning 1000 to 2000, x = 1500 pops the entry, sets
// level 5 and stops, because 1500 is below the new target of 2000.
void Recalculate(MetaGame& self, const Money& x, bool isGame) {
    Game& game = self.game;
    Meter& meter = isGame ? self.Metagame.Game : self.Metagame.Player;
    XPTargets& targets = isGame ? self.XP_PACKET.game : self.XP_PACKET.player;
    while (targets.nextLevelXP && x >= *targets.nextLevelXP) {
        // The bar passed its target but the host queued no level-up for it. Returning here also
        // ends the loop, which could otherwise go on without anything to pop.
        if (targets.levelUps.empty()) return Synchronize(game, meter, targets, isGame);
        // Copied, not referenced, because pop_front destroys the element while its fields are
        // still needed below.
        const QueuedLevelUp entry = targets.levelUps.front();
        targets.levelUps.pop_front();
        targets.prevLevelXP = entry.prevLevelXP;
        targets.nextLevelXP = entry.nextLevelXP;
        meter.Level = entry.level;
        meter.AdvancedDuringThisAct = true;
        // Holds the transition until LevelUpStart, which releases it when it finds an
        // AdvancedDuringThisAct flag set.
        game.DELAY_TRANSITION = true;
        // Awards add up over several level-ups and stay until LevelUpEnd zeroes them.
        meter.AwardCredits += entry.credits;
        meter.AwardSpins += entry.spins;
        if (isGame) {
            ++self.Metagame.LevelUpsThisAct;
            game.Print("game XP meter DING!{}", targets.levelUps.size());
        } else {
            game.Print("player XP meter DING!");
        }
    }
}

void RecalculateGame(MetaGame& self, const Money& x) {
    Recalculate(self, x, true);
}

void RecalculatePlayer(MetaGame& self, const Money& x) {
    Recalculate(self, x, false);
}

// Seeds both bars from the slot's figures. Previous and current XP start equal so that the bars
// are at rest, and both act marks start at the same value so that the first act's gain is measured
// from here.
void Init(MetaGame& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    XPTargets& player = self.XP_PACKET.player;
    player.currentXP = self.Metagame.Player.PreviousXP = slot.GetPlayerXP();
    player.prevLevelXP = slot.GetLastPlayerLevelXP();
    player.nextLevelXP = slot.GetNextPlayerLevelXP();
    player.prevActXP = player.curActXP = *player.currentXP;
    self.Metagame.Player.Level = slot.GetPlayerLevel();
    XPTargets& meter = self.XP_PACKET.game;
    meter.currentXP = self.Metagame.Game.PreviousXP = slot.GetGameXP();
    meter.prevLevelXP = slot.GetLastGameLevelXP();
    meter.nextLevelXP = slot.GetNextGameLevelXP();
    meter.prevActXP = meter.curActXP = *meter.currentXP;
    self.Metagame.Game.Level = slot.GetGameLevel();
    if (host::MetaGame* service = game.host.metaGame; service && service->CanRegisterNotificationTable())
        service->RegisterNotificationTable(self);
    game.Print("initialized XP data; game XP: {}, player XP: {}", *meter.currentXP, *player.currentXP);
}

void RollupStart(MetaGame& self, const Money&) {
    const host::Act* act = self.game.FindCurrentAct();
    if (!act) return;
    // RolledUpWin, where set, replaces the act's win as the amount that the roll-up's share is
    // measured against.
    MoveExperienceTargets(self, *act, self.RolledUpWin ? self.RolledUpWin() : act->win);
}

// Moves the bars for the jackpot's part of the act's gain only. With a win of 100, a jackpot of
// 300 and a gain of 100 XP, ratio is 0.75 and the span is 75 XP; a roll-up target of 400 gives a
// share of 1, so currentXP rises by 75.
void ProgressiveRollupStart(MetaGame& self, const host::Act&) {
    Game& game = self.game;
    const host::Act* act = game.FindCurrentAct();
    if (!act) return;
    const Money jackpot = act->JackpotCreditsValue.value_or(0);
    const Money total = act->win + jackpot;
    const Money ratio = total > 0 ? jackpot / total : Money(0);
    const Money share = jackpot > 0 ? game.RollupPlayer->GetTargetValue() / total : Money(1);
    for (auto [targets, xp] :
         {std::pair{&self.XP_PACKET.game, act->gameXP.value_or(0)}, std::pair{&self.XP_PACKET.player, act->playerXP.value_or(0)}}) {
        if (targets->curActXP < xp) {
            const Money gain = (xp - targets->curActXP) * ratio;
            targets->prevActXP = targets->curActXP;
            // Advances by the jackpot's part and not to xp, so the rest of the gain still counts
            // as new when MoveExperienceTargets runs for the same act.
            targets->curActXP += gain;
        }
        targets->currentXP = targets->currentXP.value_or(0) + (targets->curActXP - targets->prevActXP) * share;
    }
}

// Position of a bar between its level bounds: 1250 between 1000 and 2000 gives 0.25. Equal bounds,
// also when both are missing, give 0 instead of a division by zero, and XP outside the bounds is
// held at the nearer end.
double Fraction(const XPTargets& targets, const Money& now) {
    const Money low = targets.prevLevelXP.value_or(0), high = targets.nextLevelXP.value_or(0);
    if (high == low) return 0;
    return std::clamp(((now - low) / (high - low)).ToDouble(), 0.0, 1.0);
}

// At rest a bar shows its target; during a roll-up it travels from PreviousXP to the target with
// the roll-up's progress. From 1000 to 1100 at progress 0.5 it stands at 1050.
void Update(MetaGame& self) {
    if (self.Metagame.Locked) return;
    Game& game = self.game;
    const bool rolling = game.RollupPlayer->IsRollingUp();
    const double progress = game.RollupPlayer->Lambda();
    for (const bool isGame : {true, false}) {
        Meter& meter = isGame ? self.Metagame.Game : self.Metagame.Player;
        XPTargets& targets = isGame ? self.XP_PACKET.game : self.XP_PACKET.player;
        const Money target = targets.currentXP.value_or(0);
        if (!rolling) {
            meter.XPLambda = Fraction(targets, target);
            continue;
        }
        const Money now = meter.PreviousXP.value_or(0).Scaled(1 - progress) + target.Scaled(progress);
        // Comes before Fraction, because a level-up reached at this point replaces the bounds that
        // the fraction is measured in.
        isGame ? self.RECALCULATE_GAME_XP_METER(now) : self.RECALCULATE_PLAYER_XP_METER(now);
        meter.XPLambda = Fraction(targets, now);
    }
}

// Takes both bars to their targets at once, applying the level-ups that the skipped part of the
// sweep would have reached. PreviousXP is copied last, so that it picks up a target changed by
// Synchronize and the next roll-up starts from there.
void OnRollupPlayerSlam(Game& game) {
    MetaGame& self = *game.MetaGame;
    self.RECALCULATE_GAME_XP_METER(self.XP_PACKET.game.currentXP.value_or(0));
    self.RECALCULATE_PLAYER_XP_METER(self.XP_PACKET.player.currentXP.value_or(0));
    self.Metagame.Game.PreviousXP = self.XP_PACKET.game.currentXP;
    self.Metagame.Player.PreviousXP = self.XP_PACKET.player.currentXP;
}

void LevelUpStart(MetaGame& self) {
    // The chained assignment clears the bar's flag and the transition delay together. If neither
    // bar advanced, a delay that is already set is left alone.
    if (self.Metagame.Player.AdvancedDuringThisAct) self.game.DELAY_TRANSITION = self.Metagame.Player.AdvancedDuringThisAct = false;
    self.Metagame.LevelUpsThisAct = 0;
    if (self.Metagame.Game.AdvancedDuringThisAct) self.game.DELAY_TRANSITION = self.Metagame.Game.AdvancedDuringThisAct = false;
}

// The unlock outlives pop-ups of game level-ups alone and ends with the next player award.
void LevelUpEnd(MetaGame& self) {
    // Must be tested before the loop below zeroes the awards.
    if (self.Metagame.Player.AwardCredits > 0 || self.Metagame.Player.AwardSpins > 0) self.Metagame.UnlockAnyGame = false;
    for (Meter* meter : {&self.Metagame.Game, &self.Metagame.Player}) {
        meter->AwardCredits = 0;
        meter->AwardSpins = 0;
    }
}

void Lock(MetaGame& self, bool locked) {
    self.Metagame.Locked = locked;
}

// Undoes the registration made in InstallSocialMetaGame, so name and function must match the ones
// used there.
void Disable(MetaGame& self) {
    self.game.Event->Unregister("RollupPlayerSlam", OnRollupPlayerSlam);
}

// Entries go to the back and Recalculate takes them from the front, so level-ups have to arrive in
// the order in which the bar reaches them.
void Queue(Game& game, XPTargets& targets, int level, const Money& previousXP, const Money& nextXP, const Money& credits, int spins,
           std::string_view who) {
    targets.levelUps.push_back({level, previousXP, nextXP, credits, spins});
    game.Print("{} levels up to {} next XP target: {}, won {} credits and {} spins", who, level, nextXP, credits, spins);
}

void GameLevelUp(Game& game, int level, const Money& previousXP, const Money& nextXP, const Money& credits, int spins) {
    Queue(game, game.MetaGame->XP_PACKET.game, level, previousXP, nextXP, credits, spins, "Game");
}

void PlayerLevelUp(Game& game, int level, const Money& previousXP, const Money& nextXP, const Money& credits, int spins, bool unlock) {
    Queue(game, game.MetaGame->XP_PACKET.player, level, previousXP, nextXP, credits, spins, "Player");
    // Only ever switched on here; a later level-up without unlock does not withdraw it.
    if (unlock) game.MetaGame->Metagame.UnlockAnyGame = true;
}

// Experience earned elsewhere: a new level during a roll-up waits for the bar as a level-up without award.
void AsynchronousXP(Game& game, bool isGame, int level, const Money& xp, const Money& previousXP, const Money& nextXP) {
    MetaGame& self = *game.MetaGame;
    Meter& meter = isGame ? self.Metagame.Game : self.Metagame.Player;
    XPTargets& targets = isGame ? self.XP_PACKET.game : self.XP_PACKET.player;
    // Set in both cases, so that a running roll-up heads for the new value.
    targets.currentXP = xp;
    const bool rolling = game.RollupPlayer->IsRollingUp();
    if (rolling && level != meter.Level) {
        // Level and bounds stay as they are until Recalculate takes the queued entry. The zero
        // awards add nothing to the sums, and false leaves the unlock untouched.
        isGame ? game.GameLevelUp(level, previousXP, nextXP, 0, 0) : game.PlayerLevelUp(level, previousXP, nextXP, 0, 0, false);
        return;
    }
    // During a roll-up the starting point is kept, since moving it would make the bar jump in
    // mid-sweep.
    if (!rolling) meter.PreviousXP = xp;
    meter.Level = level;
    targets.prevLevelXP = previousXP;
    targets.nextLevelXP = nextXP;
}

void ASynchGameXPUp(Game& game, int level, const Money& xp, const Money& previousXP, const Money& nextXP) {
    AsynchronousXP(game, true, level, xp, previousXP, nextXP);
}

void ASynchPlayerXPUp(Game& game, int level, const Money& xp, const Money& previousXP, const Money& nextXP) {
    AsynchronousXP(game, false, level, xp, previousXP, nextXP);
}

void TournamentSetInitData(Game& game, int lines, int maxSpins, double timeRemaining) {
    MetaGame::TournamentState& tournament = game.MetaGame->Tournament;
    tournament.TimeRemainingAtStart = timeRemaining;
    // Taken together with the remaining time, so the two describe the same moment.
    tournament.TimeStart = game.Now();
    tournament.Lines = lines;
    tournament.MaxSpins = maxSpins;
}

void TournamentSetScore(Game& game, const Money& score) {
    game.MetaGame->Tournament.Score = score.ToText();
}

void TournamentSetRank(Game& game, int rank) {
    game.MetaGame->Tournament.Rank = rank;
}

}  // namespace

// Creates the meta-game and reads the tournament switch once, from the host; without a host
// service there is no tournament. The level-up, asynchronous XP and tournament entry points are
// installed in either mode.
void InstallSocialMetaGame(Game& game) {
    game.MetaGame = game.Make<MetaGame>();
    game.MetaGame->BindMeters();
    MetaGame& meta = *game.MetaGame;
    meta.Tournament.IsEnabled = game.host.metaGame && game.host.metaGame->IsInTournament();
    meta.RECALCULATE_GAME_XP_METER = RecalculateGame;
    meta.RECALCULATE_PLAYER_XP_METER = RecalculatePlayer;
    game.GameLevelUp = GameLevelUp;
    game.PlayerLevelUp = PlayerLevelUp;
    game.ASynchGameXPUp = ASynchGameXPUp;
    game.ASynchPlayerXPUp = ASynchPlayerXPUp;
    game.TournamentSetInitData = TournamentSetInitData;
    game.TournamentSetScore = TournamentSetScore;
    game.TournamentSetRank = TournamentSetRank;
    // A jackpot still moves the targets in a tournament; nothing there reads them.
    meta.ProgressiveRollupStart = ProgressiveRollupStart;
    // From here on only the bars' own life cycle is installed, so in a tournament this module sets
    // no Init, Update or RollupStart and does not listen for the slam.
    if (meta.Tournament.IsEnabled) return;
    meta.RollupStart = RollupStart;
    meta.LevelUpStart = LevelUpStart;
    meta.LevelUpEnd = LevelUpEnd;
    meta.Init = Init;
    meta.Update = Update;
    meta.Lock = Lock;
    meta.IsLocked = [](MetaGame& self) { return self.Metagame.Locked; };
    meta.Disable = Disable;
    game.Event->Register("RollupPlayerSlam", OnRollupPlayerSlam);
}

namespace {

const Module module{"Platform/Mobile/Publisher/VRX/MetaGame", InstallSocialMetaGame};

}  // namespace
}  // namespace rw
