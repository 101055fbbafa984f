// The older "explode": one state for both stages, on the utility record of the stage in play. The highest win's explode sound
// plays once; each cell marked to animate hides its static under its explode movie, or, in the reduced presentation, each
// winning cell shows the one shared explosion; once they have played, finish act names the next state.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Explode.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

ExplodeState& MainExplode(Game& game) {
    return *game.MainStates.Slot<ExplodeState>("explode");
}

void OnStateStart(ExplodeState& self, State*) {
    Game& game = self.game;
    if (const std::optional<int> highest = game.Utility().highestWin) game.Stage->PlaySound(self.GetExplodeSoundForSymbolType(*highest));
    self.explodeStart = game.Now();
}

void OnStateEnd(ExplodeState& self, State*) {
    self.game.Slot->RewindMovie("common_EXPLODE");
}

// A cell's explode movie holds the state while it plays; in the reduced presentation a winning cell's shared explosion
// decides alone, over the cells before it.
Ref<State> ExplodeFrame(ExplodeState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const bool oversize = MainExplode(game).oversize == "TRUE";
    GameStage& stage = *game.Stage;
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    bool done = true;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) {
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            if (const bool* const marked = FindCell(utility.AnimateMatrix, reel, segment); marked && *marked) {
                const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
                if (!movie) continue;
                game.VisibleSymbolAttr->Hide(reel, segment);
                if (self.DrawSymbolMovieAtPosition(reel, segment, *movie, oversize)) done = false;
            } else if (const SymbolCell* const cell = FindCell(cells, reel, segment); game.LITE && cell && cell->win) {
                done = self.DrawCommonExplodeAtPosition(reel, segment);
            }
        }
    }
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    return self.DeriveNextState(done ? AfterExplosion(game) : "explode");
}

void Load(Game& game) {
    const Ref<ExplodeState> explode = game.Make<ExplodeState>("explode");
    explode->exec = ExplodeFrame;
    explode->OnStateStart = OnStateStart;
    explode->OnStateEnd = OnStateEnd;
    explode->GetExplodeSoundForSymbolType = ExplodeSoundForSymbolType;
    explode->GetMovieForPosition = ExplodeMovieForPosition;
    explode->DrawSymbolMovieAtPosition = DrawExplodeMovieAtPosition;
    explode->DrawCommonExplodeAtPosition = DrawCommonExplodeAtPosition;
    explode->OnFirstCall = [](ExplodeState& self) { ReadExplodeOversize(MainExplode(self.game)); };
    game.MainStates.Slot<ExplodeState>("explode") = explode;
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
