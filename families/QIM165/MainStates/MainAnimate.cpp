// A transformed reel animates once, from its first segment, and does not zoom; the main music is silent while it plays.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

bool CoveredByStack(StageUtility& utility, int reel, int segment) {
    return segment >= 2 && IsTransformedReel(utility, reel);
}

bool IsAnimatedWin(Animate& self, int reel, int segment, std::optional<std::string_view> movie) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const SymbolCell* const cell = FindCell(utility.SymbolAttr(), reel, segment);
    if (!cell || !cell->animatedWin || CoveredByStack(utility, reel, segment)) return false;
    game.VisibleSymbolAttr->Hide(reel, segment);
    return movie.has_value();
}

bool WinShouldZoom(Animate& self, int reel, int segment) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const SymbolCell* const cell = FindCell(utility.SymbolAttr(), reel, segment);
    return cell && cell->win && game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM") && !IsTransformedReel(utility, reel);
}

// Called every frame of the animation; the roll-up's start sets the level again afterwards.
std::string FinishState(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    std::string result = previous(self, next);
    Game& game = self.game;
    const host::Voice music = game.MainUtility->UnderscoreVoice;
    if (game.StageName() == "Main" && music) game.Stage->SetVoiceVolume(music, 0);
    return result;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.IsAnimatedWin = IsAnimatedWin;
    animate.WinShouldZoom = WinShouldZoom;
    animate.FinishState.Wrap(FinishState);
    animate.OnStateEnd.Wrap(KeepStacksHiddenOnEnd);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace

}  // namespace rw
