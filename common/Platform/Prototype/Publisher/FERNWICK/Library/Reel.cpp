// The wheel's drawing: five tall segments clipped to the wheel's window, moved along the shared motion, and bent into a wheel
// by the host's mapper.
#include "common/Library/Reel.h"

#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

using SourceAndOrigin = std::pair<std::optional<Rect>, Point>;

// Draws the fortune wheel's symbols, at rest or shifted by the spin's motion, and cuts them at the
// edges of the five segments. DrawFortuneSpin gets the offset from CalculateFortuneSpinOffset and
// hands each symbol to DrawFortuneSpinSymbol, which asks this function which part of the sprite
// shows and where it starts. The calls pass through the FortuneReel extension that Load fills, and
// the geometry comes from the shared FortuneSpin record, whose segments must be set up first.
SourceAndOrigin GetFortuneSpinSourceRect(Reel& self, double x, double y, int, int, bool, double, int) {
    const FortuneSpin& fortune = self.game.Ext<FortuneSpin>();
    const double height = fortune.symbolHeight, width = fortune.symbolWidth;
    const double top = fortune.segments[1].y, bottom = fortune.segments[fortune.segments.size()].y + height;
    const double dTop = top - y, dBottom = bottom - y;
    // A symbol that sticks out above loses its upper rows and starts at the window's edge: with
    // the top at -1355 and y at -1455, the first 100 rows are skipped and drawing begins at -1355.
    if (dTop > 0 && dTop < height) return {Rect{0, std::floor(dTop), width, height}, {x, top}};
    // At the lower edge the origin stays and only the rows above the edge are kept.
    if (dBottom > 0 && dBottom < height) return {Rect{0, 0, width, std::floor(dBottom)}, {x, y}};
    if (dBottom <= 0 || dTop >= height) return {Rect{0, 0, 0, 0}, {x, y}};
    return {std::nullopt, {x, y}};
}

void DrawFortuneSpinSymbol(Reel& self, int symbol, int reel, int segment, double xOffset, double yOffset, double symbolOffset) {
    Game& game = self.game;
    FortuneReel& wheel = self.Ext<FortuneReel>();
    const FortuneSpin& fortune = game.Ext<FortuneSpin>();
    const Point& corner = fortune.segments[segment];
    // symbolOffset counts in symbol heights, yOffset in the layout's own units.
    const double x = corner.x + xOffset, y = corner.y + yOffset + symbolOffset * fortune.symbolHeight;
    // A symbol wholly outside the window is drawn from an empty rectangle, which shows nothing.
    const auto [source, origin] = wheel.GetFortuneSpinSourceRect(x, y, reel, segment, false, 0, 1);
    game.Stage->DrawSprite(game.Stage->GetSymbolName(symbol), origin.x, origin.y, game.Layer("SymbolStatic"), std::nullopt,
                           source ? &*source : nullptr, 1, 1, {.renderKey = "WHEELMAPPER"});
}

double CalculateFortuneSpinOffset(Reel& self, SpinRecord& record) {
    const SplineSegment& segment = Require(self.game.SpinnerConfig.get(), "SpinnerConfig").states.at(record.state)[record.splineIndex];
    // Runs from 1 at the segment's start to 0 at its end: a quarter of the way through it is 0.75.
    // A segment without duration counts as finished, which also avoids a division by zero.
    const double lambda = std::clamp(1 - (segment.time > 0 ? record.splineTime / segment.time : 1), 0.0, 1.0);
    const double value =
        segment.p1 * self.B1(lambda) + segment.p2 * self.B2(lambda) + segment.p3 * self.B3(lambda) + segment.p4 * self.B4(lambda);
    // The spline's value is in symbol heights: 0.5 with the direction Up moves the strip up by
    // half a symbol.
    const double offset = value * self.game.Ext<FortuneSpin>().symbolHeight;
    return record.direction == "Up" ? -offset : offset;
}

void DrawFortuneSpin(Reel& self, SpinRecord& record, List<int>& visible, List<int>&, List<int>& below) {
    FortuneReel& wheel = self.Ext<FortuneReel>();
    // A finished record is drawn in place and never reaches the spline lookup, which needs an
    // entry for the record's state.
    if (record.state == "Done") {
        for (int segment = 1; segment <= visible.size(); ++segment) wheel.DrawFortuneSpinSymbol(visible[segment], 1, segment, 0, 0, 0);
        return;
    }
    const double offset = wheel.CalculateFortuneSpinOffset(record);
    for (int segment = 1; segment <= visible.size(); ++segment) wheel.DrawFortuneSpinSymbol(visible[segment], 1, segment, 0, offset, 0);
    // The extra symbol hangs one height under the last segment. At offset 0 it lies just outside
    // the window and shows nothing; as the strip moves up it fills the gap that opens below.
    if (!below.empty()) wheel.DrawFortuneSpinSymbol(below[1], 1, visible.size(), 0, offset, 1);
}

void Load(Game& game) {
    FortuneReel& wheel = game.Reel->Ext<FortuneReel>();
    wheel.DrawFortuneSpin = DrawFortuneSpin;
    wheel.DrawFortuneSpinSymbol = DrawFortuneSpinSymbol;
    wheel.GetFortuneSpinSourceRect = GetFortuneSpinSourceRect;
    wheel.CalculateFortuneSpinOffset = CalculateFortuneSpinOffset;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/Library/Reel", Load};

}  // namespace
}  // namespace rw
