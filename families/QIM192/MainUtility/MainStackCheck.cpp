// The family's superstack check: a run of three or more adjacent reels, each filled top to bottom with one major symbol.
// A run is recorded when it ends, with the symbol's index, and a main-stage run's reels become the free games' reel range.
// Variants of a symbol continue a run, since cells compare by basic type.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM192/QIM192.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

// The basic type that fills the reel, none when it is not a stack. The attribute is asked of the second cell, so a reel of
// a single cell is a stack of whatever it shows.
std::optional<int> StackOfReel(Game& game, int reel) {
    GameStage& stage = *game.Stage;
    const List<int>* const cells = game.Utility().VisibleSymbols.Find(reel);
    if (!cells || cells->empty()) return {};
    const int top = stage.GetBasicSymbolType((*cells)[1]);
    for (int segment = 2; segment <= cells->size(); ++segment)
        if (stage.GetBasicSymbolType((*cells)[segment]) != top) return {};
    if (cells->size() >= 2 && !game.Symbol->Attr((*cells)[2], "Major")) return {};
    return top;
}

void Record(StackCheck& self, int start, int width, int symbol) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    SuperStack& stack =
        StackMoviesOf(utility).push_back({.startReel = start, .width = width, .symbolName = game.Stage->GetSymbolName(symbol)});
    RangeOf(utility).symbolIndex.push_back(symbol);
    // Only a main-stage superstack sets the free games' reels: one landed in them keeps theirs, since the reels that they
    // stood still stay disabled and would never finish a spin.
    if (&utility == &*game.MainUtility) {
        StackReels& bonus = RangeOf(*game.BonusUtility);
        bonus.startReel = start;
        bonus.endReel = start + width - 1;
    }
    SymbolSurface(game).RewindMovie(SuperStacksOf(*game.StageState(&StageStates::animate)).GetSuperStackMovie(stack).name);
}

int Check(StackCheck& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    List<SuperStack>& stacks = StackMoviesOf(utility);
    stacks.clear();
    RangeOf(utility).symbolIndex.clear();
    int width = 0, first = 1;
    std::optional<int> running;
    const int reels = game.Stage->GetReelCount();
    for (int reel = 1; reel <= reels; ++reel) {
        const std::optional<int> stack = StackOfReel(game, reel);
        if (stack && stack == running) ++width;
        if (!stack || stack != running || reel == reels) {
            if (width >= self.MinimumStackWidth && running) Record(self, first, width, *running);
            if (stack && stack != running) {
                first = reel;
                width = 1;
            } else if (!stack) {
                width = 0;
            }
        }
        running = stack;
    }
    return stacks.size();
}

void Load(Game& game) {
    StackCheck& check = StackCheckOf(game);
    check.exec = Check;
    check.MinimumStackWidth = 3;
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace
}  // namespace rw
