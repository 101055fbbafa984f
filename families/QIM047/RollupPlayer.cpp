// Every roll-up lasts 3 s, whatever the win, and starts its loop at once: no speed table, no duck of the music, no wait for
// its beat. The loop is one of three sound sets by the class of the winning symbol, numbered in the main stage by the act,
// so that each drop of a cascade rolls up to the next loop of its set.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "families/QIM047/QIM047.h"
#include "host/Host.h"

namespace rw {
namespace {

constexpr double Duration = 3.0;
// The loops of a set run to eight; later drops keep the eighth.
constexpr int LastNumberedLoop = 8;
// Types below this one roll up as paintings.
constexpr int FirstGem = 5;

// The sound set's loop: the set by the first award's symbol, in the main stage numbered by the act.
RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int symbol = Cascade(utility).symbolForRollup;
    // The painting test comes first: a bonus symbol below the gems rolls up as a painting.
    const std::string_view set = symbol < FirstGem ? "Painting" : symbol != game.Stage->GetBonusSymbol() ? "Gem" : "Bonus";
    std::string loop = Cat(set, "Loop");
    if (game.StageName() == "Main") loop += Cat(std::min(utility.CurrentAct, LastNumberedLoop));
    return {loop, Cat("RollupTerm", self.index)};
}

Money TournamentBet(Game& game) {
    return game.host.metaGame ? game.host.metaGame->GetTournamentBet() : game.Utility().GetBet();
}

void PlayLoop(RollupPlayer& self) {
    Game& game = self.game;
    const bool sync = RollupSetting(game, self.GetCurrentStage(), "SYNC").IsSet();
    const bool loop = (sync && !self.celebration) || (self.celebration && RollupType(game) == "QEP");
    game.Stage->PlaySound(self.rollupName, loop ? std::optional<std::string_view>("loop") : std::nullopt);
    SyncRollupToUnderscore(self, game.StageName(), sync);
}

void Start(RollupPlayer& self, const Money& win, const Money& bet, std::optional<double>) {
    Game& game = self.game;
    const double ratio = Ratio(win, TournamentEnabled(game) ? TournamentBet(game) : bet);
    const double now = game.Now();
    ResetRollup(self, win, now);
    game.Slot->RewindMovie("common_RollupPopupIntro");
    if (ratio <= 0) return;
    const std::string stage = self.GetCurrentStage();
    TakeTier(self, ratio, RollupThresholds(game, stage), win, bet);
    if (RollupSetting(game, stage, "TERM_BAKED_IN").IsSet() && !self.celebration) self.rollupTermName = "RollupTerm";
    self.targetTime = now + Duration;
    if (self.celebration) game.Event->Trigger("CelebrationStart");
    PlayLoop(self);
    if (win >= bet && game.LYT.IsTrue("PRESENTATION.ROLLUP_POPUP")) self.drawRollupPopUp = true;
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.Start = Start;
    player.GetRollupSounds = GetRollupSounds;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
