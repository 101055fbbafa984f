// What the pick modules share: the pick's places, the cells' numbers and amounts, and the pick win cycle's exit.
#include "families/QIM151/QIM151.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw::QIM151 {

// Finds the pick's shared records on the game and turns a (reel, segment) pair into a cell number,
// option value, amount, point and touch area. A value goes from CellNumber through the pick's
// index to the host's option list, and is worked out anew on each call, so it follows the current
// index and actData. Whether a cell was picked is kept apart, as text in RevealedChoices.
PickBonus& PickBonusOf(Game& game) {
    return game.Ext<PickBonus>();
}

Globals& GlobalsOf(Game& game) {
    return game.Ext<Globals>();
}

PickLoop& PickLoopOf(Game& game) {
    return *game.MainStates.Slot<PickLoop>("pickLoop");
}

// Reel 3, segment 2 is 7 + 2 = 9; the last cell, reel 5, segment 3, is 16 + 3 = 19.
int CellNumber(Game& game, int reel, int segment) {
    return GlobalsOf(game).picksoffset[reel] + segment;
}

// A cell whose option the host's list lacks shows Grobble, which ends the picking rather than paying an amount never dealt.
double CellValue(Game& game, int reel, int segment) {
    const PickBonus& pick = PickBonusOf(game);
    const std::optional<host::Act>& act = GlobalsOf(game).actData;
    const int cell = CellNumber(game, reel, segment);
    // A cell that the index lacks stands for the option of its own number.
    const int option = pick.index.Has(cell) ? pick.index[cell] : cell;
    if (!act || !act->optionsList.Has(option)) return 0;
    return act->optionsList[option];
}

Money CellAmount(Game& game, int reel, int segment) {
    return Money::FromNumber(CellValue(game, reel, segment)) * Money::FromNumber(game.Stage->GetBetMultiplier());
}

const PickSymbolSets& SymbolSets(Game& game) {
    return ActiveSettings(game).Ext<PickSettings>().PBSymbols;
}

Point AtSet(Game& game, int reel, int segment, const PickSymbolSet& set) {
    const Point cell = ActiveSettings(game).Ext<PickSettings>().PBReel[reel][segment];
    return {cell.x + set.xOff, cell.y + set.yOff};
}

Area CellArea(Game& game, int reel, int segment) {
    const Settings& settings = ActiveSettings(game);
    // The area moves with the credit frame's offsets, but the set's scales leave its size alone.
    const Point at = AtSet(game, reel, segment, SymbolSets(game).CreditFrame);
    return {.x = at.x, .y = at.y, .width = settings.symbolWidth, .height = settings.symbolHeight};
}

bool Picked(Game& game, int reel, int segment) {
    // A cell outside the grid counts as unpicked. A losing pick still counts as picked, since "0"
    // is not empty.
    const std::string* const text = FindCell(GlobalsOf(game).RevealedChoices, reel, segment);
    return text && !text->empty();
}

void ClearRevealedChoices(Game& game) {
    Grid<std::string>& revealed = GlobalsOf(game).RevealedChoices;
    revealed.clear();
    for (const List<CellPoint>& cells : ActiveSettings(game).reel) revealed.push_back(List<std::string>::Filled(cells.size()));
}

bool PickWinCycleMayLeave(Game& game) {
    const Globals& globals = GlobalsOf(game);
    // The comparison is strict: with the timer at 10.0 the cycle may leave only after 11.0.
    return globals.winCycleSlammed && !globals.PBMathscreenStarted && game.Now() > game.MainUtility->timer + 1.0;
}

// The old layer is saved before the body overwrites it. Nested objects must end in reverse order,
// or the wrong layer is put back.
OnReelFadeLayer::OnReelFadeLayer(Game& game) : game_(game), kept_(game.Layer("SymbolAnimation")) {
    game.LYT.Set("LAYERS.SymbolAnimation", game.Layer("ReelFade"));
}

OnReelFadeLayer::~OnReelFadeLayer() {
    game_.LYT.Set("LAYERS.SymbolAnimation", kept_);
}

bool SpinFadeMode(Game& game) {
    return game.LYT.Number("SOUND.UNDERSCORE_SPIN_FADE_DURATION", 0) > 0;
}

}  // namespace rw::QIM151
