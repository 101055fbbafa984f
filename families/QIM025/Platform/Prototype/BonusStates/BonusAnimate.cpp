// On the development platform the free spins animate by the family's own frame: super stacks first, then each animated
// cell's movie, the expanded wild's loop starting again beside other win movies until one of them has ended; the state ends
// on the first frame in which no drawn movie still plays, and chooses the pre-show or the win cycle itself.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "families/QIM025/QIM025.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM025.animate";

bool DrawCellMovie(Animate& self, int reel, int segment, std::string_view movie, std::optional<int>) {
    return self.game.Symbol->Animate(reel, segment, movie, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// Draws the super stacks and answers the reels that they cover.
std::set<int> DrawSuperStacks(Animate& self) {
    Game& game = self.game;
    std::set<int> covered;
    StageUtility& utility = game.Utility();
    if (!utility.stackMovies) return covered;
    SuperStackAnimate& stacks = SuperStacksOf(self);
    for (const SuperStack& stack : *utility.stackMovies) {
        const std::string movie = stacks.GetSuperStackMovie(stack).name;
        stacks.DrawSuperStack(stack, movie, std::nullopt);
        if (!game.Stage->MovieIsDone(movie)) self.Finished = false;
        for (int reel = stack.startReel; reel < stack.startReel + stack.width; ++reel) covered.insert(reel);
    }
    return covered;
}

// A loop alone plays once; beside other movies it starts again until one of them has ended.
void DrawCells(Animate& self, const std::set<int>& covered) {
    Game& game = self.game;
    QIM025Animate& flags = self.Ext<QIM025Animate>();
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel) {
        if (covered.contains(reel)) continue;
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            if (!cells[reel][segment].animatedWin) continue;
            game.VisibleSymbolAttr->Hide(reel, segment);
            const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
            if (!movie) continue;
            const bool loop = *movie == ExpandedWildLoop;
            if (!loop) flags.anyOtherMovie = true;
            self.DrawSymbolMovieAtPosition(reel, segment, *movie);
            if (!game.Stage->MovieIsDone(*movie)) {
                self.Finished = false;
            } else if (loop && flags.anyOtherMovie && !flags.elseDone) {
                game.Stage->RewindMovie(*movie);
                self.Finished = false;
            } else if (!loop) {
                flags.elseDone = true;
            }
        }
    }
}

void StopSounds(Animate& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    for (const List<int>& reel : utility.VisibleSymbols)
        for (const int symbol : reel) stage.StopSound(stage.GetSymbolName(symbol));
    if (!utility.stackMovies) return;
    SuperStackAnimate& stacks = SuperStacksOf(self);
    for (const SuperStack& stack : *utility.stackMovies) stage.StopSound(stacks.GetSuperStackSound(stack));
}

std::string NextState(Game& game) {
    const List<host::Award>& awards = game.CurrentAct().awards;
    const bool payline = std::any_of(awards.begin(), awards.end(), [](const host::Award& award) { return !award.paylines.empty(); });
    return payline && LayoutScenes(game).GetSceneString("PRESENTATION.PRESHOW", "SHOW") == "TRUE" ? "preShow" : "winCycle";
}

Ref<State> Frame(State& state) {
    Animate& self = state.As<Animate>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    if (!self.Finished) {
        self.Finished = true;
        DrawCells(self, DrawSuperStacks(self));
    }
    std::string next = "animate";
    if (self.Finished || self.Slammed) {
        self.Ext<QIM025Animate>() = {};
        if (self.Slammed) StopSounds(self);
        next = NextState(game);
    }
    return self.DeriveNextState(next);
}

void Load(Game& game) {
    const Ref<Animate> animate = extendWithId("animate", game.BonusStates.Slot<Animate>("animate"), Id);
    animate->exec = Frame;
    animate->GetMovieForPosition = ExpandedWildMovie;
    animate->DrawSymbolMovieAtPosition = DrawCellMovie;
    animate->Ext<QIM025Animate>() = {};
    game.BonusStates["animate"] = animate;
}

const Module module{"Platform/Prototype/BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
