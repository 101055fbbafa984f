// "expand", after the free spin: each grown wild plays its wide movie once over its row, from reel 2, with the covered
// cells' statics hidden beneath; then the decision that the spin took goes on. A spin without grown wilds passes it by.
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "families/QIM176/QIM176.h"

namespace rw {
namespace {

const List<ExpandedWild>& Wilds(Game& game) {
    return ExpandedWildsOf(game.CurrentAct());
}

bool HasWilds(InsertedState& self, std::string_view) {
    return !Wilds(self.game).empty();
}

void OnStateStart(InsertedState& self, State*) {
    Game& game = self.game;
    for (const ExpandedWild& wild : Wilds(game)) {
        game.Stage->RewindMovie(ExpandedWildAsset(wild));
        for (int reel = 2; reel <= wild.Reel; ++reel) game.VisibleSymbolAttr->Hide(reel, wild.Segment);
    }
    if (game.Stage->SoundExists("ExpandingWild")) game.Stage->PlaySound("ExpandingWild");
}

void OnStateEnd(InsertedState& self, State*) {
    Game& game = self.game;
    game.VisibleSymbolAttr->ShowAll();
    for (const ExpandedWild& wild : Wilds(game)) game.Stage->RewindMovie(ExpandedWildAsset(wild));
}

// A movie that the stage lacks counts as played.
Ref<State> ExpandFrame(InsertedState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const Settings& settings = ActiveSettings(game);
    bool done = true;
    for (const ExpandedWild& wild : Wilds(game)) {
        const std::string movie = ExpandedWildAsset(wild);
        if (!stage.MovieExists(movie)) continue;
        const CellPoint& cell = settings.Cell(2, wild.Segment);
        stage.DrawMovie(movie, cell.x, cell.y, game.Layer("SymbolAnimation"), settings.horizontalAnimationScale,
                        settings.verticalAnimationScale, std::nullopt, nullptr);
        done = done && stage.MovieIsDone(movie);
    }
    return self.DeriveNextState(done ? self.GetNextState() : self.Name);
}

void Load(Game& game) {
    const Ref<InsertedState> expand = game.ShadowState->InsertAfter({"spin"}, Stages{.bonus = true}, "expand", ExpandFrame);
    expand->EntryCondition = HasWilds;
    expand->OnStateStart = OnStateStart;
    expand->OnStateEnd = OnStateEnd;
}

const Module module{"BonusStates/BonusExpand", Load};

}  // namespace
}  // namespace rw
