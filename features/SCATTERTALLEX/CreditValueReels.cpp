/*
 * Keeps a money value beside each symbol of the bonus reels and moves, draws and masks it in step
 * with them. A pull from the spin record's strip waits in Above; the next symbol shift takes it
 * into row 1, pushes the others down and pulls again, while drawing reads the same record. That
 * record belongs to the bonus utility, so the shift and slam wrappers leave it alone outside the
 * "Bonus" stage. Reset must have given a column its rows before values can move through it.
 */
#include "features/SCATTERTALLEX/CreditValueReels.h"

#include "common/Game.h"
#include "common/Library/AdvanceStrip.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "host/Scenes.h"

namespace rw {

void VisibleSymbolsValue::Reset(const List<int>& segments) {
    values.clear();
    Above.clear();
    Below.clear();
    for (const int rows : segments) {
        // Segments {3, 4} give columns of three and four zeros, and one zero per reel in Above and
        // in Below.
        values.push_back(List<Money>::Filled(rows, Money(0)));
        Above.push_back(0);
        Below.push_back(0);
    }
}

CreditValueUtility& CreditValues(Game& game) {
    return game.BonusUtility->Ext<CreditValueUtility>();
}

std::string ConciseCredits(StageUtility& self, const Money& value) {
    if (value == 0) return "";
    return self.game.SOCIAL_CONCISE_FORMAT(value, 4, true, true, false);
}

Money PullStripValue(StandardUpdate&, SpinRecord& record) {
    const List<Money>& strip = record.Ext<ValueStripReel>().advanceValueReelStrip;
    // The empty strip is answered first, so PulledEntry is not asked for an entry among none.
    return strip.empty() ? Money(0) : strip[PulledEntry(record, strip.size())];
}

void ShiftCreditValues(Previous<&Reel::ShiftSymbolMatrix> previous, Reel& self, SpinRecord& record, Column& visible, Column& above,
                       Column& below) {
    // The symbols shift in every stage; only the values are limited to the bonus.
    previous(self, record, visible, above, below);
    Game& game = self.game;
    if (game.StageName() != "Bonus") return;
    const int reel = record.reelIndex;
    VisibleSymbolsValue& values = CreditValues(game).record;
    List<Money>& column = values.values.Grow(reel);
    Money& entering = values.Above.Grow(reel);
    if (const int rows = column.size(); rows > 0) {
        values.Below.Grow(reel) = column[rows];
        // Runs from the bottom up, since going down would copy row 1 into every row. With rows 10,
        // 20, 30 and 5 above, Below becomes 30 and the rows 5, 10, 20.
        for (int segment = rows; segment >= 2; --segment) column[segment] = column[segment - 1];
        column[1] = entering;
    }
    // Written only after the old value has gone into row 1. A reel with no rows still pulls, so
    // Above stays current.
    entering = game.StandardSpinner->update().Ext<CreditValueSpinner>().PullNewValue(record);
}

void DrawMovingValues(StandardUpdate& self, SpinRecord& record) {
    Game& game = self.game;
    const int reel = record.reelIndex;
    const VisibleSymbolsValue& values = CreditValues(game).record;
    const List<Money>* const column = values.values.Find(reel);
    const int segments = column ? column->size() : 0;
    const bool moving = record.state != "Done";
    const double y = moving ? game.Reel->CalculateOffset(record) : 0;
    CreditValueSpinner& spinner = self.Ext<CreditValueSpinner>();
    // The entering value is drawn as row 1 with a symbol offset of -1, and only in motion; at rest
    // it stays hidden.
    if (moving && values.Above.Has(reel)) spinner.DrawSegmentValue(values.Above[reel], reel, 1, 0, y, -1);
    for (int segment = 1; segment <= segments; ++segment) spinner.DrawSegmentValue((*column)[segment], reel, segment, 0, y, 0);
}

namespace {

void PullValuesAbove(Game& game, bool disabledToo) {
    if (game.StageName() != "Bonus") return;
    VisibleSymbolsValue& values = CreditValues(game).record;
    CreditValueSpinner& spinner = game.StandardSpinner->update().Ext<CreditValueSpinner>();
    // The slam wrappers call this after the wrapped step, because the pull depends on where that
    // step left each record. A disabled reel keeps its old value above unless disabledToo is set.
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel)
        if (SpinRecord& record = *game.SpinnerState[reel]; disabledToo || !record.isDisabled)
            values.Above.Grow(reel) = spinner.PullNewValue(record);
}

}  // namespace

void SlamCreditValues(Previous<&SpinnerStep::exec> previous, SpinnerStep& self) {
    previous(self);
    PullValuesAbove(self.game, false);
}

void SlamCreditValuesOfEveryReel(Previous<&SpinnerStep::exec> previous, SpinnerStep& self) {
    previous(self);
    PullValuesAbove(self.game, true);
}

void DrawBackgroundMasks(Game& game, Surface& surface, std::string_view sceneTag, std::string_view sprite, int layer, double inset) {
    const Area& area = game.Platform->Settings->reelArea;
    if (area.width <= 0 || area.height <= 0) return;
    host::Scenes& scenes = LayoutScenes(game);
    const double tagWidth = scenes.GetSceneWidth(sceneTag, "WIDTH"), tagHeight = scenes.GetSceneHeight(sceneTag, "HEIGHT");
    const double spriteWidth = surface.GetSpriteWidth(sprite), spriteHeight = surface.GetSpriteHeight(sprite);
    // A tag of no size, or of none that is a number, leaves nothing to mask, and would scale the source without bound.
    if (spriteWidth <= 0 || spriteHeight <= 0 || !(tagWidth > 0) || !(tagHeight > 0)) return;
    const Point scale{tagWidth / spriteWidth, tagHeight / spriteHeight};
    const Point offset{scenes.GetSceneX(sceneTag, "X"), scenes.GetSceneY(sceneTag, "Y")};
    // With the area at y 100, height 300, inset 10 and a tag height of 500, the bands run from 0
    // to 90 and from 410 to 500. One left without height is skipped below.
    const Rect bands[] = {{area.x, 0, area.x + area.width, area.y - inset},
                          {area.x, area.y + area.height + inset, area.x + area.width, tagHeight}};
    for (const Rect& band : bands) {
        if (band.Height() <= 0) continue;
        // Maps the band back into the sprite's own pixels, so the redrawn part lines up with the
        // scene: at offset 0 and scale 2, a left edge of 100 reads the source from 50.
        const double left = (band.left - offset.x) / scale.x, top = (band.top - offset.y) / scale.y;
        const Rect source{left, top, left + band.Width() / scale.x, top + band.Height() / scale.y};
        surface.DrawSprite(sprite, band.left, band.top, layer, {}, &source, scale.x, scale.y);
    }
}

Money CellValue(const host::Act& act, int reel, int position) {
    const ScatterTallexAct* const fields = act.FindExt<ScatterTallexAct>();
    if (!fields || !fields->WYSIWYGData || !fields->WYSIWYGData->Has(reel)) return 0;
    const List<std::string>& strip = (*fields->WYSIWYGData)[reel];
    if (!strip.Has(position) || strip[position].empty()) return 0;
    // Text that does not parse as money counts as 0, just like a missing reel, position or entry,
    // so callers cannot tell these cases apart.
    return Money::TryParse(strip[position]).value_or(Money(0));
}

}  // namespace rw
