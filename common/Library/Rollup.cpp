// The pure parts of a roll-up: its tier and its length.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

RollupTier CalculateIndex(Rollup&, double ratio, const List<double>& thresholds) {
    RollupTier tier;
    for (const double threshold : thresholds) {
        if (ratio < threshold) break;
        ++tier.index;
    }
    tier.celebration = tier.index > thresholds.size();
    return tier;
}

double CalculateTargetTimeBySound(Rollup& self, std::string_view sound) {
    return self.game.Stage->GetSoundDuration(sound);
}

double CalculateTargetTimeBySpeed(Rollup&, double speed, double ratio) {
    // Without a speed there is no count-up to wait for.
    return speed > 0 ? ratio / speed : 0;
}

void Load(Game& game) {
    game.Rollup = game.Make<Rollup>();
    game.Rollup->CalculateIndex = CalculateIndex;
    game.Rollup->CalculateTargetTimeBySound = CalculateTargetTimeBySound;
    game.Rollup->CalculateTargetTimeBySpeed = CalculateTargetTimeBySpeed;
}

const Module module{"Library/Rollup", Load};

}  // namespace
}  // namespace rw
