// In the free games the winning symbol's solo layer plays over the music, from the music's own position so that both keep
// in step.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainParseAwards.h"
#include "families/QIM172/QIM172.h"

namespace rw {
namespace {

void PlaySolo(Previous<&ParseAwards::AudioControl> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (awards.empty() || !utility.highestWin) return;
    std::string& solo = RandomWildsOf(utility).soloSound;
    solo = Cat(self.GetWinSoundForSymbolType(*utility.highestWin), "Solo");
    GameStage& stage = *game.Stage;
    const double position = stage.GetSoundPosition("Underscore");
    stage.PlaySound(solo);
    stage.SetSoundPosition(solo, position);
}

void Load(Game& game) {
    game.BonusUtility->parseAwards->AudioControl.Wrap(PlaySolo);
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
