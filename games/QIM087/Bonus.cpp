// The bonus music is the intro's "BonusUnderscore": a bonus entered while it plays starts no "Underscore" loop of its own.
#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view IntroMusic = "BonusUnderscore";

void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    BeginBonusStage(self);
    if (!self.UnderscoreVoice && !game.Slot->IsSoundPlaying(IntroMusic)) StartBonusUnderscore(game);
}

void Load(Game& game) {
    game.BonusUtility->OnStageStart = OnStageStart;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
