// The family's roll-up sounds replace the framework's and the respins pack's: respin sounds during a sequence, a fixed
// terminator in the main game, the tier's own in the free games. After any slam the underscore is back at full volume, in
// either stage.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    Game& game = self.game;
    const int n = self.index;
    if (!Respins(game).Inactive()) return {Cat("RSRollup", n), Cat("RSRollupTerm", n)};
    if (game.InBonus()) return {Cat("Rollup", n), Cat("RollupTerm", n)};
    return {Cat("Rollup", n), self.celebration ? "RollupTerm10" : "RollupTerm"};
}

void Slam(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    previous(self);
    Game& game = self.game;
    if (game.Utility().UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(1, std::nullopt);
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.GetRollupSounds = GetRollupSounds;
    player.Slam.Wrap(Slam);
}

const Module module{"RespinImplementations/StateTransition/RollupPlayer", Load};

}  // namespace
}  // namespace rw
