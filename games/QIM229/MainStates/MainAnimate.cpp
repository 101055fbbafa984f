// The oversized form of the win sound ends with the main animations, unless the act leads on to another stage.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void StopOversizedWinSound(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (utility.highestWin && !game.CurrentAct().nextStageKey) {
        const std::string sound = Cat(utility.parseAwards->GetWinSoundForSymbolType(*utility.highestWin), "_Oversized");
        if (game.Stage->IsSoundPlaying(sound)) game.Stage->StopSound(sound);
    }
    previous(self, next);
}

void Load(Game& game) {
    game.MainStates.animate->OnStateEnd.Wrap(StopOversizedWinSound);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
