// What the respin's modules share: the block, the locked cells and the offsets of the scaled reel area.
#include "games/QIM231/QIM231.h"

#include <algorithm>
#include <cmath>

#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/UnderscoreMusic.h"

namespace rw {

LockedBlock& BlockOf(Game& game) {
    return game.Utility().Ext<LockedBlock>();
}

bool InRespin(Game& game) {
    return game.Utility().CurrentAct > 1;
}

bool IsLockedCell(Game& game, int reel, int segment) {
    // A place that the symbol grid lacks counts as not locked.
    const SymbolCell* const cell = FindCell(game.Utility().SymbolAttr(), reel, segment);
    if (!cell) return false;
    const std::optional<int>& stack = BlockOf(game).StackMajor;
    // Without a stack symbol only the wilds lock.
    return (stack && cell->index == *stack) || game.Symbol->Attr(cell->index, "Wild");
}

bool InBlock(Game& game, int reel) {
    const LockedBlock& block = BlockOf(game);
    // The end is exclusive: a start of 2 and a width of 3 cover reels 2, 3 and 4.
    return block.startReel && reel >= *block.startReel && reel < *block.startReel + block.LockReelWidth;
}

double RespinScale(Game& game) {
    return game.LYT.Number("FEATURE.RESPIN.SCALE");
}

double SymbolSceneScale(Game& game) {
    return LayoutScenes(game).GetSceneFloat("SYMBOL", "SCALE");
}

Point GetOffset(Game& game, int reel, int segment, double scaleX, double scaleY) {
    return game.Utility().Ext<AreaOffset>().GetOffset(reel, segment, scaleX, scaleY);
}

Point RespinOffset(Game& game, int reel, int segment, double scale) {
    Point offset = GetOffset(game, reel, segment, scale, scale);
    // Dividing by 2.0 keeps the half for the rounding up: of five reels, reel 3 stays, reel 1
    // moves by -2 and reel 5 by 2.
    offset.x += reel - std::ceil(game.Stage->GetReelCount() / 2.0);
    return offset;
}

double AreaScale(Game& game, double scale) {
    // With a respin scale of 1.25, an enlarged area turns 1.5 into 1.2, while 1 would give 0.8 and
    // is held at 1.
    return game.Ext<RespinArea>().enlarged ? std::max(1.0, scale / RespinScale(game)) : scale;
}

CellScale ScaleCell(Game& game, int reel, int segment, double scale) {
    // The comparison is exact, so the nudge comes only with the layout's own number; a scale on
    // the way there takes the plain offset below.
    if (!game.Ext<RespinArea>().enlarged && scale == RespinScale(game)) return {scale, RespinOffset(game, reel, segment, scale)};
    const double own = AreaScale(game, scale);
    return {own, GetOffset(game, reel, segment, own, own)};
}

void DuckBonusMusic(Game& game, std::optional<std::string_view> key) {
    if (!game.InBonus() || !game.BonusUtility->UnderscoreVoice) return;
    // A call without a key restores full volume.
    game.UnderscoreMusic->SetUnderscoreVolume(key ? game.LYT.Number(Cat("SOUND.RESPIN_SOUND.", *key)) : 1.0, "Bonus");
}

RespinScaleState& RespinScaleOf(Game& game) {
    return game.MainStates.Find("RespinScale")->As<RespinScaleState>();
}

}  // namespace rw
