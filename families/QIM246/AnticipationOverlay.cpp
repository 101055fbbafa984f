// An anticipation covers the whole screen in place of the bezel, with a respin version of the movie during respins.
#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "families/QIM246/QIM246.h"
#include "features/STEPPER/Stepper.h"

namespace rw::QIM246 {

std::string AnticipationMovie(Game& game) {
    return InRespin(game) ? "RespinAnticipation" : "Anticipation";
}

namespace {

void Start(ShadowEvent& self) {
    Game& game = self.game;
    game.Stage->RewindMovie(AnticipationMovie(game));
    game.Ext<StepperRender>().BezelVisible = false;
}

void Load(Game& game) {
    game.ShadowStates.at("AnticipationHelper")->As<ShadowEvent>().OnStateStart = Start;
}

const Module module{"AnticipationOverlay", Load};

}  // namespace
}  // namespace rw::QIM246
