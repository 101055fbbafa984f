// What the family's states share: each stage's transform table, and the reels it shows as one stacked symbol.
#include "families/QIM165/QIM165.h"

#include "common/Game.h"
#include "common/Library/VisibleSymbolAttr.h"

namespace rw {

TransformTable& Transforms(StageUtility& utility) {
    return utility.Ext<TransformTable>();
}

bool IsTransformedReel(StageUtility& utility, int reel) {
    // Before the stage's first fill there is no list, and the answer is false for every reel.
    // Clearing transformTable, as the transition into the bonus does, leaves currentStacks and
    // therefore this answer unchanged.
    const std::optional<List<bool>>& stacks = Transforms(utility).currentStacks;
    return stacks && stacks->ValueOr(reel, false);
}

Transform& CurrentTransform(Game& game) {
    // The stage in play is searched first, so a bonus copy with its own data is preferred to the
    // main state; with neither, Fail reports it.
    Ref<State> state = game.States().Find("transform");
    if (!state) state = game.MainStates.Find("transform");
    if (!state) Fail("there is no state \"transform\"");
    return state->As<Transform>();
}

void HideTransformedSegments(Game& game) {
    StageUtility& utility = game.Utility();
    for (int reel = 1; reel <= utility.VisibleSymbols.size(); ++reel)
        if (IsTransformedReel(utility, reel))
            for (int segment = 2; segment <= utility.VisibleSymbols[reel].size(); ++segment) game.VisibleSymbolAttr->Hide(reel, segment);
}

void ApplyTransform(Game& game) {
    StageUtility& utility = game.Utility();
    VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
    // With plain symbol 2 stacked on reels 1 and 3, the group's symbol is 2 + 12 = 14: segment 1
    // of both reels becomes 14. An empty table changes nothing.
    for (const auto& [plain, group] : Transforms(utility).transformTable)
        for (const int reel : group.reels) {
            utility.VisibleSymbols[reel][1] = group.symbol;
            // Read before UpdateSymbol and put back after it, so the update cannot lose an
            // animated win; a false flag is not forced on the cell.
            const bool animated = utility.SymbolAttr()[reel][1].animatedWin;
            attributes.UpdateSymbol(reel, 1);
            SymbolCell& cell = utility.SymbolAttr()[reel][1];
            cell.win = true;
            if (animated) cell.animatedWin = true;
            for (int segment = 2; segment <= utility.VisibleSymbols[reel].size(); ++segment) attributes.Hide(reel, segment);
        }
}

void KeepStacksHiddenOnStart(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    HideTransformedSegments(self.game);
}

void KeepStacksHiddenOnEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    HideTransformedSegments(self.game);
}

}  // namespace rw
