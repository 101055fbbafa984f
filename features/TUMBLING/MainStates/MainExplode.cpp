// "explode": the act's winning symbols play their explode movies over their hidden statics, with the highest win's explode
// sound, before the next act's tumble removes them. With mystery values the reveal follows; otherwise finish act names the
// next state, normally the next act's "spin".
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/CellSymbolMovie.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/TUMBLING/Tumbling.h"
#include "host/Host.h"

namespace rw {
namespace {

// The kept explode movies, while GetMovieForPosition keeps its body, unwatched, and they hold; else null.
KeptSymbolMovies* KeptMovies(Explode& self) {
    if (!self.GetMovieForPosition.IsPlain(&ExplodeMovieForPosition)) return nullptr;
    KeptSymbolMovies& kept = self.Ext<KeptSymbolMovies>();
    return kept.Hold(self.game) ? &kept : nullptr;
}

// The cell's explode movie, from the kept ones where there are some: null for none. `asked` holds one asked apart.
const std::string* CellExplodeMovie(Explode& self, KeptSymbolMovies* kept, int reel, int segment, std::optional<std::string>& asked) {
    const int symbol = kept ? self.game.Utility().VisibleSymbols[reel][segment] : -1;
    if (symbol < 0) return (asked = self.GetMovieForPosition(reel, segment)) ? &*asked : nullptr;
    return kept->Of(symbol, [&] { return ExplodeMovieForPosition(self, reel, segment); });
}

void HideExplodingStatic(Explode& self, int reel, int segment) {
    self.game.VisibleSymbolAttr->Hide(reel, segment);
}

bool DrawRevealMovie(Explode& self, int reel, int segment) {
    Game& game = self.game;
    if (MovieDone(*game.Stage, self.revealAnimation)) return true;
    const AssetProperties properties = game.Symbol->GetAnimationProperties(self.revealAnimation);
    const CellPoint& cell = game.Settings2->reel[reel][segment];
    game.Stage->DrawMovie(self.revealAnimation, cell.x + properties.x, cell.y + properties.y, 3, properties.scaleX, properties.scaleY);
    return false;
}

void ReadOversize(Explode& self) {
    ReadExplodeOversize(self);
    self.oversizeRead = true;
}

void OnStateStart(Explode& self, State*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    self.explodeSound = utility.highestWin ? self.GetExplodeSoundForSymbolType(*utility.highestWin) : "";
    if (!self.explodeSound.empty()) game.Stage->PlaySound(self.explodeSound);
    self.Slammed = false;
    self.explodeStart = game.Now();
    self.reveal = RevealMatrixOf(game) && self.CheckReveal();
    if (self.reveal) {
        game.Stage->RewindMovie(self.revealAnimation);
        game.Stage->PlaySound(self.revealSound);
    }
}

void OnStateEnd(Explode& self, State*) {
    Game& game = self.game;
    if (game.MainUtility->returnFromBonus && !self.reveal) game.MainUtility->returnFromBonus = false;
    game.SystemText->Update->ClearAll();
    game.Slot->RewindMovie("common_EXPLODE");
}

Ref<State> ExplodeFrame(Explode& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const bool oversize = ExplodeOversize(game);
    GameStage& stage = *game.Stage;
    // The movies play where the symbols are drawn, which is the shared surface when the stages share their symbol assets.
    Surface& symbols = SymbolSurface(game);
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    bool allDone = true;
    KeptSymbolMovies* const kept = KeptMovies(self);
    // A kept movie is one that the symbol surface has: the library's drawer need not look for it again.
    const bool drawFound = kept && self.DrawSymbolMovieAtPosition.IsPlain(&DrawExplodeMovieAtPosition);
    // Counted once a reel: the host answers each count through the stage's maths.
    const int reels = stage.GetReelCount();
    {
        // The cells' movies, and only they, are placed as one drawing: a movie's properties are asked once for all its cells.
        const AnimationPass pass(*game.Symbol);
        for (int reel = 1; reel <= reels; ++reel) {
            const int segments = stage.GetSegmentCount(reel);
            for (int segment = 1; segment <= segments; ++segment) {
                if (const bool* const animated = FindCell(utility.AnimateMatrix, reel, segment); animated && *animated) {
                    std::optional<std::string> asked;
                    const std::string* const movie = CellExplodeMovie(self, kept, reel, segment, asked);
                    if (!movie) continue;
                    self.HideExplodingStatic(reel, segment);
                    if (!symbols.MovieIsDone(*movie)) {
                        if (drawFound)
                            AnimateFound(*game.Symbol, symbols, reel, segment, *movie, oversize);
                        else
                            self.DrawSymbolMovieAtPosition(reel, segment, *movie, oversize);
                        allDone = false;
                    }
                    // One movie over every cell: its end ends the state.
                    if (self.reveal) allDone = self.DrawRevealMovie(reel, segment);
                } else if (game.LITE && cells[reel][segment].win) {
                    allDone = self.DrawCommonExplodeAtPosition(reel, segment);
                }
            }
        }
    }
    if (self.Slammed) {
        allDone = true;
        stage.StopSound(self.explodeSound);
        stage.StopSound(self.revealSound);
    }
    // The frame is drawn before finish act runs: it may show the statics again and put the act's banners away.
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    std::string next = "explode";
    if (allDone) next = self.reveal ? "revealIntro" : AfterExplosion(game);
    return self.DeriveNextState(next);
}

void Load(Game& game) {
    const Ref<Explode> explode = game.Make<Explode>("explode");
    explode->exec = ExplodeFrame;
    explode->OnStateStart = OnStateStart;
    explode->OnStateEnd = OnStateEnd;
    explode->GetExplodeSoundForSymbolType = ExplodeSoundForSymbolType;
    explode->GetMovieForPosition = ExplodeMovieForPosition;
    explode->DrawSymbolMovieAtPosition = DrawExplodeMovieAtPosition;
    explode->DrawCommonExplodeAtPosition = DrawCommonExplodeAtPosition;
    explode->HideExplodingStatic = HideExplodingStatic;
    explode->OnFirstCall = ReadOversize;
    explode->CheckReveal = [](Explode&) { return true; };
    explode->DrawRevealMovie = DrawRevealMovie;
    game.MainStates.Slot<Explode>("explode") = explode;
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
