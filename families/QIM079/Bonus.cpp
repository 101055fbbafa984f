// The bonus stage's start: the bonus music unless the pick's is playing, the first act, and the symbol attributes where there
// are none. The rest of the framework's start stays out.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    if (!game.Stage->IsSoundPlaying("PBUnderscore")) self.UnderscoreVoice = game.Stage->PlaySound("Underscore", "loop");
    self.CurrentAct = 1;
    // A total carried from the last bonus would show on the win meter of the return after this one.
    self.totalBonusWin = 0;
    StageUtility& current = game.Utility();
    if (!current.symbolAttr) current.BuildSymbolAttr();
}

void Load(Game& game) {
    game.BonusUtility->OnStageStart = OnStageStart;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
