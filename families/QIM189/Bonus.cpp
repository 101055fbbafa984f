// The free games play the picked major's music. The rest of the framework's bonus start stays: the event, the bonus total
// reset, the bonus spinner settings and the gaffe message. The music player keeps the major's name after the bonus: nothing
// here sets it back.
#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM189/QIM189.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

namespace rw {

PickedMajorMusic& PickedMajorOf(StageUtility& bonus) {
    return bonus.Ext<PickedMajorMusic>();
}

namespace {

void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    std::string& music = PickedMajorOf(self).UnderscoreName;
    music = Cat(PBMajorOf(game).pickSymbol, "Underscore");
    if (game.UnderscoreMusic) game.UnderscoreMusic->Name = music;
    BeginBonusStage(self);
    StartBonusUnderscore(game, music);
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    PickedMajorOf(bonus).UnderscoreName.clear();
    bonus.OnStageStart = OnStageStart;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
