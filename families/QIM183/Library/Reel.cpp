// The mystery-reel family's symbol drawing: a mystery symbol stands three layers above its neighbours, a reel that has
// stopped in the spin state draws nothing of its own at a random wild's cell, where the random-wilds feature draws its wild,
// and a smart reel's bonus symbol gives way to its smart movie when the layout hides statics. The slam of one reel, and the
// smart movies, which follow the anticipation kind that played its smart sound last and give pick-bonus symbols theirs too.
#include "common/Library/Reel.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/ReelDrawers.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "families/QIM183/QIM183.h"
#include "features/RANDOMWILDS/RandomWilds.h"

namespace rw {
namespace {

constexpr int MysteryRaise = 3;

int RaiseMystery(Previous<&Reel::StaticSymbolLayer> previous, Reel& self, int symbol) {
    const int layer = previous(self, symbol);
    return self.game.Stage->CheckSymbolAttr(symbol, "Replacement") ? layer + MysteryRaise : layer;
}

// The feature draws its wilds while the spin state lasts; after it the cell's own symbol, the wild, is drawn here.
bool UnderRandomWild(Game& game, int reel, int segment) {
    const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
    if (!record || record->state != "Done" || !IsNamed(game.CurrentState().get(), "spin")) return false;
    for (const RandomWilds::Position& wild : game.Ext<RandomWilds>().wildPositions)
        if (wild.r == reel && wild.s == segment) return true;
    return false;
}

bool HiddenUnderSmartMovie(Game& game, int symbol, int reel) {
    const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
    return record && record->smartReel && game.Stage->CheckSymbolAttr(symbol, "Bonus") &&
           game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS");
}

// The asset's own scales and offsets; an art with an offset is oversized, and its cut is placed by the offset.
OldSymbolPlacement StaticPlacement(Reel& self, std::string_view sprite) {
    const AssetProperties properties = self.game.Symbol->GetStaticProperties(sprite);
    return {properties.scaleX, properties.scaleY, {properties.x, properties.y}, properties.x != 0 || properties.y != 0};
}

// The family's own drawer, which a layout refresh keeps: the sprite at its cell with the asset's own scales and offsets, on
// the static layer, where neither a smart movie nor a random wild stands in for it.
DrawnSymbol DrawSymbol(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip) {
    if (HiddenUnderSmartMovie(self.game, symbol, reel)) return {};
    if (symbolOffset == 0 && UnderRandomWild(self.game, reel, segment)) return {};
    return DrawSymbolOld(self, symbol, reel, segment, x, y, symbolOffset, noClip);
}

// A reel in its last window keeps its count; whatever the direction, the row above takes the next symbol.
void SlamReel(ReelSlam& self, SpinRecord& record, Column&, Column& above, Column&) {
    if (record.slammed) return;
    Game& game = self.game;
    record.splineTime = std::max(record.splineTime, 0.0);
    const int lastWindow = record.currentAdvanceCount - record.segCount;
    // A held reel has run past its count, and would land off its stop if left there.
    const bool held = record.advances > record.currentAdvanceCount;
    if (record.state != "Done" && (record.advances < lastWindow || held)) record.advances = lastWindow;
    if (!above.empty()) above.back() = game.Reel->PullNewSymbol(record);
    self.Reset();
    record.dontStop = false;
    record.speed = game.LYT.Number("SPINNER.SPEED");
    record.slammed = true;
}

// The anticipation record here is the map of kinds, which a slam leaves alone.
void ResetSlam(ReelSlam& self) {
    self.game.Reel->AnimateStartTimer.clear();
}

bool PickBonusSmart(SmartAnimation& self, int symbol) {
    return self.game.Stage->CheckSymbolAttr(symbol, "PickBonus");
}

std::string SmartIntro(SmartAnimation& self, int, SpinRecord& record) {
    Game& game = self.game;
    return Cat(QIM183::AnticipationOf(game).smartType, game.LYT.Text("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO"), record.reelIndex);
}

std::string SmartLoop(SmartAnimation& self, int, SpinRecord&) {
    Game& game = self.game;
    return Cat(QIM183::AnticipationOf(game).smartType, game.LYT.Text("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP"));
}

// Only the loop shows, and a smart reel never holds the spin back.
bool LoopOnly(SmartAnimation& self, std::string_view, std::string_view loop, int reel, int segment, double x, double y) {
    if (!self.game.Reel->AnimateSymbol(reel, segment, loop, x, y)) self.game.Stage->RewindMovie(loop);
    return false;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.StaticSymbolLayer.Wrap(RaiseMystery);
    reel.DrawSymbol = DrawSymbol;
    reel.GetOldSymbolPlacement = StaticPlacement;
    reel.Slam->exec = SlamReel;
    reel.Slam->Reset = ResetSlam;
    SmartAnimation& smart = *reel.DrawSmartAnimation;
    smart.CustomCheck = PickBonusSmart;
    smart.GetSmartIntroMovie = SmartIntro;
    smart.GetSmartLoopMovie = SmartLoop;
    smart.Draw = LoopOnly;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
