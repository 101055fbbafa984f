// The return from the bonus plays the layout's return movie on the bonus symbols, and the win cycle's movie on the other
// animated cells, for as long as the transition out of the bonus plays; then the return win cycle presents the bonus win.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "games/QIM182/QIM182.h"

namespace rw {
namespace {

// Return replaces the state's frame: it plays movies on the cells marked in AnimateMatrix, draws
// the stage, and names itself as the next state until no transition is left. Only then may it
// enable input and hand over to the return win cycle.
constexpr std::string_view Id = "QIM182.returnFromBonus";

void LoopOnCell(Game& game, int reel, int segment, std::string_view movie, bool hideStatic) {
    // Animate returning false sends the movie back to its start, which is what makes it loop.
    if (!game.Symbol->Animate(reel, segment, movie)) SymbolSurface(game).RewindMovie(movie);
    if (hideStatic) game.VisibleSymbolAttr->Hide(reel, segment);
}

Ref<State> Return(ReturnFromBonus& self) {
    Game& game = self.game;
    // Done on every frame of this state, not only the first, whenever the main stage has a current
    // act.
    if (host::Act* const act = game.FindCurrentAct("Main")) act->nextStageKey.reset();
    StageUtility& utility = game.Utility();
    WinCycle& winCycle = *game.MainStates.winCycle;
    // Without a usable return movie, bonus cells fall through to the win cycle's movie like the
    // others; a cell with neither keeps its still.
    const bool bonusMovie = !self.BonusMovie.empty() && SymbolSurface(game).MovieExists(self.BonusMovie);
    ForEachCell(utility.AnimateMatrix, [&](int reel, int segment, bool animated) {
        if (!animated) return;
        if (bonusMovie && CellCarries(game, reel, segment, "Bonus"))
            LoopOnCell(game, reel, segment, self.BonusMovie, winCycle.HideStatics);
        else if (const std::optional<std::string> movie = winCycle.GetMovieForPosition(reel, segment))
            LoopOnCell(game, reel, segment, *movie, winCycle.HideStatics);
    });
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    if (game.TransitionPlaying || game.CurrentTransition) return self.DeriveNextState("returnFromBonus");
    host::Scenes& scenes = LayoutScenes(game);
    // Either value being exactly "TRUE" leaves input as it was; only when both differ is it
    // enabled here.
    if (scenes.GetSceneString("PRESENTATION", "POST_ROLL_UP") != "TRUE" &&
        scenes.GetSceneString("PRESENTATION", "PARTIAL_POST_ROLL_UP") != "TRUE")
        game.Platform->Input->Enable(true);
    return self.DeriveNextState("returnFromBonusWinCycle");
}

// The state's own callback is replaced by one that does nothing; Return watches the transition
// itself.
void NoTransitionCallback(State&) {}

void Load(Game& game) {
    StageStates& main = game.MainStates;
    main.returnFromBonus = extendWithId(main.returnFromBonus, Id);
    main.returnFromBonus->exec = Return;
    main.returnFromBonus->TransitionCallback = NoTransitionCallback;
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
