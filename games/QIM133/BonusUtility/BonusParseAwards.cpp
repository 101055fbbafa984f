// The bonus symbol's win sound ducks the underscore to a level of its own.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"

namespace rw {
namespace {

void DuckUnderBonusSound(Previous<&ParseAwards::AudioControl> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    Game& game = self.game;
    if (self.winSound == "BO" && game.Utility().UnderscoreVoice && game.Stage->IsSoundPlaying(self.winSound))
        game.UnderscoreMusic->SetUnderscoreVolume(game.LYT.Number("SOUND.UNDERSCORE_DUCKING_BONUS"), std::nullopt);
}

void Load(Game& game) {
    game.BonusUtility->parseAwards->AudioControl.Wrap(DuckUnderBonusSound);
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
