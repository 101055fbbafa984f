// Inside the pick, the roll-up plays "RollupPickBonus" to its end with no term sound and no celebration; outside it the
// roll-up is the stepper's.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {
namespace {

bool InPick(Game& game) {
    return PickFlagsOf(game).inPickBonus;
}

RollupSounds GetRollupSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    if (!InPick(self.game)) return previous(self, win, bet);
    return {.rollup = "RollupPickBonus", .term = "N/A"};
}

// The stepper times a roll-up by its sound less the main stage's term offset: none inside the pick.
void Start(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet, std::optional<double> ratio) {
    Game& game = self.game;
    if (!InPick(game)) return previous(self, win, bet, ratio);
    constexpr std::string_view offsetKey = "ROLLUP.Main.TERM_OFFSET";
    const Tree kept = game.LYT.Find(offsetKey);
    game.LYT.Set(offsetKey, 0);
    previous(self, win, bet, ratio);
    if (kept.IsAbsent())
        game.LYT.Erase(offsetKey);
    else
        game.LYT.Set(offsetKey, kept);
}

RollupTier CalculateIndex(Previous<&Rollup::CalculateIndex> previous, Rollup& self, double ratio, const List<double>& thresholds) {
    RollupTier tier = previous(self, ratio, thresholds);
    if (InPick(self.game)) tier.celebration = false;
    return tier;
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds.Wrap(GetRollupSounds);
    player.Start.Wrap(Start);
    game.Rollup->CalculateIndex.Wrap(CalculateIndex);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM245
