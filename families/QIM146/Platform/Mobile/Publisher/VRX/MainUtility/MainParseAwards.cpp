// The act's experience counts only for the part of its win that is not the pick's: the pick's reveals earn their own.
#include "common/MainUtility/MainParseAwards.h"

#include "common/MetaGame.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

// An act that won nothing, the pick included, keeps its experience: there is no share to scale it by.
void ScaleExperience(Previous<&PickParse::ProcessFeatureAward> previous, ParseAwards& self, List<host::Award>& awards, int index) {
    const Money pick = awards[index].win;
    previous(self, awards, index);
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    const Money win = act.win + pick;
    if (!game.MetaGame || win <= 0) return;
    const MetaGame::Record& record = game.MetaGame->Metagame;
    if (act.gameXP) act.gameXP = ExperienceShare(act.gameXP, record.Game.PreviousXP, act.win, win);
    if (act.playerXP) act.playerXP = ExperienceShare(act.playerXP, record.Player.PreviousXP, act.win, win);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->Ext<PickParse>().ProcessFeatureAward.Wrap(ScaleExperience);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
