// The animate state draws the symbols before the dim and the win movies, the dim on the reel-fade layer, and the bonus
// symbols' "Scatter" movies when both won together.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

// The symbols are drawn first in each frame so that the dim and the movies follow them. Finished
// is set before ProcessAnimations, so the state goes on only if something clears it again; once it
// stays set, the dim and the movies are no longer drawn.
Ref<State> Frame(Animate& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    if (!self.Finished) {
        self.Finished = true;
        if (game.LYT.IsSet("PRESENTATION.ANIMATE.SHOW_DIM")) self.DrawFade();
        self.ProcessAnimations();
    }
    // Without a start time the elapsed time is 0, so a positive limit is not reached and the state
    // is not cut short.
    if (self.ForceQuitAnimate && game.Now() - self.animatestarttimer.value_or(game.Now()) >= self.ForceQuitAnimatetimer)
        self.Finished = true;
    return self.DeriveNextState(self.FinishState("animate"));
}

std::optional<std::string> AnimateMovie(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    const std::string name = game.Stage->GetSymbolName(*symbol);
    // This comes before the plain name, so while the flag is set a bonus symbol does not fall back
    // to its ordinary movie.
    if (GlobalsOf(game).PlayScatterAnim && game.Symbol->Attr(*symbol, "Bonus")) return Cat(name, "Scatter");
    if (game.Stage->MovieExists(name)) return name;
    return std::nullopt;
}

void DimOnReelFadeLayer(Previous<&Animate::DrawFade> previous, Animate& self) {
    // The object needs a name: it then lives until the wrapped draw has returned, while an unnamed
    // temporary would be destroyed before that draw began.
    const OnReelFadeLayer onReelFade(self.game);
    previous(self);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.exec = Frame;
    animate.GetMovieForPosition = AnimateMovie;
    animate.DrawFade.Wrap(DimOnReelFadeLayer);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM151
