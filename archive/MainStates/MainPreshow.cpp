// The older pre-show: the winning symbols' movies loop without a dim, in tumbling stages whatever the layout says; every
// build draws the paylines; the underscore ducks to the stage's own level, full where the layout gives none; and the
// paylines go back to their own layer as the pre-show ends.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/PreShow.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool ShouldAnimate(PreShow& self) {
    return self.game.Utility().tumbling || self.animate == "TRUE";
}

bool DrawsPaylines(PreShow&) {
    return true;
}

double DuckingVolume(PreShow& self) {
    Game& game = self.game;
    const ParseAwards* const parser = game.Utility().parseAwards.get();
    const bool stack = parser && parser->stackSound;
    const Tree::Path key = game.InBonus()
                               ? (stack ? "SOUND.UNDERSCORE_DUCKING_BONUS_PRESHOW_STACK" : "SOUND.UNDERSCORE_DUCKING_BONUS_PRESHOW")
                               : (stack ? "SOUND.UNDERSCORE_DUCKING_BASE_PRESHOW_STACK" : "SOUND.UNDERSCORE_DUCKING_BASE_PRESHOW");
    return game.LYT.Number(key, 1);
}

void OnStateEnd(Previous<&PreShow::OnStateEnd> previous, PreShow& self, State* next) {
    Game& game = self.game;
    game.Stage->SetPaylineDepth(game.Layer("Payline"));
    previous(self, next);
}

void Load(Game& game) {
    PreShow& preShow = *game.MainStates.preShow;
    preShow.ShouldAnimate = ShouldAnimate;
    preShow.DrawDim.Clear();
    preShow.DrawsPaylines = DrawsPaylines;
    preShow.DuckingVolume = DuckingVolume;
    preShow.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"MainStates/MainPreshow", Load};

}  // namespace
}  // namespace rw
