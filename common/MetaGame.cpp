/*
 * Connects the game's and the player's experience meters to one record in MetaGame and shifts
 * their roll-up targets. BindMeters makes both meters and gives them the same getters; each getter
 * finds its bar through BarOf at the time of the call, so a change in the record shows at once.
 * MoveExperienceByShare writes the targets that ExperienceShare computes into the packet and
 * leaves the record as it is. The tournament and level-up queries accept an absent meta-game,
 * whereas the getters need game.MetaGame to be set.
 */
#include "common/MetaGame.h"

#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

MetaGame::Bar& BarOf(MetaGameMeter& meter) {
    MetaGame& meta = *meter.game.MetaGame;
    // The meter is told by its address: one that is not the current game meter reads the player's
    // bar, so the game's meter must be stored in Game before its getters are called.
    return meta.Game.get() == &meter ? meta.Metagame.Game : meta.Metagame.Player;
}

double XPLambda(MetaGameMeter& self) {
    return BarOf(self).XPLambda.value_or(0);
}

int Level(MetaGameMeter& self) {
    return BarOf(self).Level;
}

bool AdvancedDuringThisAct(MetaGameMeter& self) {
    return BarOf(self).AdvancedDuringThisAct;
}

Money AwardCredits(MetaGameMeter& self) {
    return BarOf(self).AwardCredits;
}

int AwardSpins(MetaGameMeter& self) {
    return BarOf(self).AwardSpins;
}

std::optional<Money> PreviousXP(MetaGameMeter& self) {
    return BarOf(self).PreviousXP;
}

bool UnlockAnyGame(MetaGameMeter& self) {
    return self.game.MetaGame->Metagame.UnlockAnyGame;
}

int LevelUpsThisAct(MetaGameMeter& self) {
    return self.game.MetaGame->Metagame.LevelUpsThisAct;
}

void GameLevelUpOnly(Game& game, int level, const Money&, const Money& previousXP, const Money& nextXP) {
    // The test is for a different level, not a higher one, so a lower level is passed on too.
    if (level != game.MetaGame->Metagame.Game.Level) game.GameLevelUp(level, previousXP, nextXP, 0, 0);
}

void PlayerLevelUpOnly(Game& game, int level, const Money&, const Money& previousXP, const Money& nextXP) {
    if (level != game.MetaGame->Metagame.Player.Level) game.PlayerLevelUp(level, previousXP, nextXP, 0, 0, false);
}

}  // namespace

bool TournamentEnabled(const Game& game) {
    return game.MetaGame && game.MetaGame->Tournament.IsEnabled;
}

bool LevelUpPending(const MetaGame* meta) {
    return meta && (MeterAdvanced(meta->Game) || MeterAdvanced(meta->Player));
}

bool MeterAdvanced(const Ref<MetaGameMeter>& meter) {
    return meter && meter->AdvancedDuringThisAct && meter->AdvancedDuringThisAct();
}

void MoveExperienceByShare(MetaGame& self, const host::Act& act, const Money& amount) {
    if (self.Tournament.IsEnabled || act.win <= 0) return;
    self.XP_PACKET.game.currentXP = ExperienceShare(act.gameXP, self.Metagame.Game.PreviousXP, amount, act.win);
    self.XP_PACKET.player.currentXP = ExperienceShare(act.playerXP, self.Metagame.Player.PreviousXP, amount, act.win);
}

Money ExperienceShare(const std::optional<Money>& final, const std::optional<Money>& before, const Money& amount, const Money& win) {
    const Money start = before.value_or(0);
    // With 100 before, 160 at the end and 10 out of a win of 30, the result is 100 + 60 * 10 / 30
    // = 120; the whole win gives 160. An absent final value falls back to the start, which makes
    // the way zero.
    return start + (final.value_or(start) - start) * amount / win;
}

void QueueAsynchronousLevelUpsOnly(Game& game) {
    game.ASynchGameXPUp = GameLevelUpOnly;
    game.ASynchPlayerXPUp = PlayerLevelUpOnly;
}

bool HostTournament(const Game& game) {
    return !game.IsPrototype() && TournamentEnabled(game) && game.host.metaGame;
}

bool MetaGame::TournamentIsTimeLeft() const {
    return game.host.metaGame && game.host.metaGame->IsTimeLeft();
}

void MetaGame::BindMeters() {
    for (Ref<MetaGameMeter>* meter : {&Game, &Player}) {
        *meter = game.Make<MetaGameMeter>();
        MetaGameMeter& bound = **meter;
        bound.XPLambda = XPLambda;
        bound.Level = Level;
        bound.AdvancedDuringThisAct = AdvancedDuringThisAct;
        bound.AwardCredits = AwardCredits;
        bound.AwardSpins = AwardSpins;
        bound.PreviousXP = PreviousXP;
        bound.UnlockAnyGame = UnlockAnyGame;
        bound.LevelUpsThisAct = LevelUpsThisAct;
    }
}

}  // namespace rw
