// The family's start-up: awards announce a bonus select, the main stage takes back its plain music and win overlay each time
// it starts, and the win cycle's end silences the act's win sound.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void PlainMainDress(Game& game, const EventArgs&) {
    game.RollupPlayer->UnderscoreName = "Underscore";
    game.MainStates.winCycle->BackgroundOverlayAsset = LayoutScenes(game).GetSceneString("SRCRECT", "ASSET");
}

void StopWinSound(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    if (const std::string& sound = game.MainUtility->parseAwards->winSound; !sound.empty()) game.Stage->StopSound(sound);
    previous(self, next);
}

void Load(Game& game) {
    game.MainUtility->bonusSelect = true;
    game.Event->Register("OnStageStart:Main", PlainMainDress);
    game.MainStates.winCycle->OnStateEnd.Wrap(StopWinSound);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
