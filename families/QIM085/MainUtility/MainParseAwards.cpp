// A win of the chosen symbol sounds its frame beside its win sound: the super-stack frame's for a stack's sound.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM085/QIM085.h"

namespace rw {
namespace {

void SoundTheFrame(ParseAwards& self, std::string_view sound, ParseAwards::Awards& awards) {
    Game& game = self.game;
    if (self.GetWinningSymbolSoundType(awards) != StageChoice(game)) return;
    game.Slot->PlaySound(sound.find("Stack") != std::string_view::npos ? "FeatureFrameSuperStack" : "FeatureFrame");
}

void Load(Game& game) {
    game.MainUtility->parseAwards->PlayOverlaySound = SoundTheFrame;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
