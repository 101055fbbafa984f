/*
 * Gives the family's states and hooks one place to reach the pick's data and to ask about symbols,
 * respins and a pending pick. The accessors hand out extensions kept on the game, its main utility
 * and its active settings, so callers share the same state. The questions only read that state.
 */
#include "families/QIM146/QIM146.h"

#include <algorithm>

#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "features/RESPINS/Respins.h"

namespace rw::QIM146 {

PickProgression& PickProgressionOf(Game& game) {
    return game.Ext<PickProgression>();
}

PickStage& PickStageOf(Game& game) {
    return game.MainUtility->Ext<PickStage>();
}

const PickSettings& PickSettingsOf(Game& game) {
    return ActiveSettings(game).Ext<PickSettings>();
}

namespace {

std::optional<int> SymbolWith(Game& game, std::string_view attribute) {
    GameStage& stage = *game.Stage;
    const int symbol = stage.GetSymbolAtAttr(attribute, std::nullopt);
    // The symbol found is checked for the attribute again, so a negative index or a symbol without
    // it gives none.
    if (symbol < 0 || !stage.CheckSymbolAttr(symbol, attribute)) return std::nullopt;
    return symbol;
}

}  // namespace

std::optional<int> PickBonusSymbol(Game& game) {
    return SymbolWith(game, "PickBonus");
}

std::optional<int> RespinSymbol(Game& game) {
    return SymbolWith(game, "Respin");
}

bool IsPickBonusCell(Game& game, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    const std::optional<int> pick = PickBonusSymbol(game);
    return symbol && pick && *symbol == *pick;
}

bool InRespin(Game& game) {
    return RespinsOf(game).InRespin;
}

bool AwardsPick(const host::Act& act) {
    return !act.optionsList.empty();
}

bool PickFollowsAct(Game& game) {
    const host::Act* const act = game.FindCurrentAct("Main");
    // With pickWin above 0 and one act this is true; a second act in the result makes it false.
    return game.StageName() == "Main" && act && AwardsPick(*act) && PickStageOf(game).pickWin > 0 && game.CurrentResult().acts.size() <= 1;
}

}  // namespace rw::QIM146
