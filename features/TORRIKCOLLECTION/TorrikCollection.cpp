// What the torrik collection's modules share: the act fields, the bonus record, the entry test and the lit twins.
#include "features/TORRIKCOLLECTION/TorrikCollection.h"

#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"

namespace rw {

TorrikStage& TorrikRecord(Game& game) {
    return game.BonusUtility->Ext<TorrikStage>();
}

TorrikAct* TorrikFields(Game& game) {
    TorrikAct* const fields = game.CurrentAct().FindExt<TorrikAct>();
    // A list that is present but empty still passes here, so a caller that needs torriks has to
    // test the list itself.
    return fields && fields->TorrikCollected ? fields : nullptr;
}

namespace {

double Priority(Game& game, const std::map<int, double>& priorities, int symbol, std::string_view field) {
    const auto found = priorities.find(symbol);
    if (found == priorities.end()) Fail("act {} lists symbol {} without an entry in \"{}\"", game.Utility().CurrentAct, symbol, field);
    return found->second;
}

}  // namespace

// The fields are used without a null test, so the current act must carry TorrikCollected before
// this or MajorPriority is called.
double TorrikPriority(Game& game, int torrik) {
    return Priority(game, TorrikFields(game)->TorrikCollectedPriority, torrik, "TorrikCollectedPriority");
}

double MajorPriority(Game& game, int major) {
    return Priority(game, TorrikFields(game)->MajorTransformPriority, major, "MajorTransformPriority");
}

bool EntersTorrikQueue(Game& game) {
    if (!game.InBonus() || !TorrikFields(game)) return false;
    // A stage that has no PreEasing state gives false here, and the act then goes on as if it had
    // no torriks.
    const Ref<State> queue = game.BonusStates.Find("PreEasing");
    return queue && queue->As<PreEasing>().NeedEasingPresentation();
}

// The pairing goes by rank, not by symbol number. If symbols 3, 5 and 8 carry the attribute,
// symbol 8 has two before it, so position becomes 3 and its twin is the third symbol of
// pairedAttribute. Both attributes must therefore list their symbols in the same order. A negative
// answer means that there is no such place, and the symbol stands for itself.
int TwinOf(Game& game, int symbol, std::string_view attribute, std::string_view pairedAttribute) {
    GameStage& stage = *game.Stage;
    if (!stage.CheckSymbolAttr(symbol, attribute)) return symbol;
    int position = 1;
    for (int earlier = 0; earlier < symbol; ++earlier) position += stage.CheckSymbolAttr(earlier, attribute);
    const int twin = stage.GetSymbolAtAttr(pairedAttribute, position);
    return twin >= 0 ? twin : symbol;
}

void DimReelArea(Game& game) {
    if (game.LYT.IsSet("WINCYCLE.SHOW_DIM")) game.Platform->UI->DrawDimOnReelArea(game.Layer("SymbolAnimation"));
}

Ref<State> EndFrame(State& self, std::string_view next) {
    StageUtility& utility = self.game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    return self.DeriveNextState(next);
}

}  // namespace rw
