// The family's start-up: the pick's states, and the family's flags. The main stage plays no music outside the pick.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {

PickFlags& PickFlagsOf(Game& game) {
    return game.MainUtility->Ext<PickFlags>();
}

bool& DelayWinCycle(Game& game) {
    return game.MainUtility->GoToWinCycle->Ext<PickDelay>().DelayWinCycle;
}

namespace {

void SilenceOutsideThePick(Game& game, const EventArgs&) {
    game.UnderscoreMusic->Name = "N/A";
}

void Load(Game& game) {
    game.Load({"MainStates/MainPickBonus"});
    game.Event->Register("JustBootedUp", SilenceOutsideThePick);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw::QIM245
