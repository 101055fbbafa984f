// The big-reel library: one spin record moves a group of real reels as a block, so that a super symbol across them slides
// as one piece; the slam waits for an advance at which no super symbol would be cut in half.
#include "common/Library/Reel.h"

#include <cmath>

#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/SpritePlacement.h"
#include "common/Library/Symbol.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"
#include "host/Host.h"

namespace rw {
namespace {

BigReel& Big(SpinRecord& record) {
    return record.Ext<BigReel>();
}

struct Columns {
    List<int>& visible;
    List<int>& above;
    List<int>& below;
};

Columns ColumnsOf(Game& game, int reel) {
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    return {grid.Grow(reel), grid.Above.Grow(reel), grid.Below.Grow(reel)};
}

List<Ref<SpinRecord>>& GetSpinnerState(Reel& self) {
    return SuperSpinnerOf(self.game).SuperState;
}

// The big reel that moves a real reel, and its number.
SpinRecord* GetReelRecord(Reel& self, int reel) {
    for (const Ref<SpinRecord>& record : self.GetSpinnerState())
        if (Big(*record).reels.Contains(reel)) return record.get();
    return nullptr;
}

bool IsAnticipated(Reel& self, int reel) {
    const SpinRecord* record = self.GetReelRecord(reel);
    const AnticipationHandler* anticipation = self.game.AnticipationHandler.get();
    if (!record || !anticipation || record->reelIndex < 2) return false;
    const Ref<SpinRecord> previous = self.GetSpinnerState().ValueOr(record->reelIndex - 1);
    return anticipation->antiTrigger.ValueOr(record->reelIndex - 1, false) && previous && previous->state == "Done";
}

// The landing limit: the pull list's end, or the anticipation's own count.
int LandingLimit(SpinRecord& record) {
    BigReel& big = Big(record);
    if (record.anticipating) {
        if (big.useCurrAdvCount) return record.currentAdvanceCount - 1;
        if (big.reels.size() == 1) return big.totalStops - 1;
    }
    const List<int>* const strip = big.advanceReelStrip.Find(1);
    return (strip ? strip->size() : 0) - 1;
}

// The landing callbacks run before the last shift, so a landing handler sees the matrices one cell short.
void EndAdvance(Reel& self, SpinRecord& record) {
    Game& game = self.game;
    BigReels& library = self.Ext<BigReels>();
    ++record.advances;
    if (record.advances > LandingLimit(record)) {
        if (record.dontStop) {
            ++record.advances;
        } else {
            LandReel(game, record);
        }
    }
    library.ShiftSymbolMatrix(record);
    List<Ref<SpinRecord>>& records = self.GetSpinnerState();
    if (self.ShouldBigSlam && !self.DidBigSlam && !library.WillCutoff(records)) {
        library.BigSlam(records);
        self.DidBigSlam = true;
        self.ShouldBigSlam = false;
    }
}

void EndState(Reel& self, SpinRecord& record) {
    static constexpr std::pair<std::string_view, std::pair<std::string_view, std::string_view>> next[] = {
        {"BuckUp", {"BuckDown", "ReelSpinnerBuckDown"}},
        {"BuckDown", {"Advance", "ReelSpinnerAdvance"}},
        {"BounceDown", {"BounceUp", "ReelSpinnerBounceUp"}},
        {"BounceUp", {"Done", "ReelSpinnerDone"}},
    };
    if (record.state == "Advance") return EndAdvance(self, record);
    for (const auto& [from, to] : next)
        if (record.state == from) {
            record.state = to.first;
            self.game.Event->Trigger(to.second, record.reelIndex);
            return;
        }
}

// A frame crosses at most one segment boundary: a long frame makes the reel fall behind rather than skip advances.
bool Spin(Reel& self, SpinRecord& record) {
    if (record.isDisabled) return true;
    record.StepCurve(self.game.Utility().timer);
    const List<SplineSegment>& segments = MotionSegments(self.game, record.state);
    const double duration = segments[record.splineIndex].time;
    if (record.splineTime > duration) {
        record.splineTime = duration > 0 ? std::fmod(record.splineTime, duration) : 0;
        if (++record.splineIndex > segments.size()) {
            record.splineIndex = 1;
            EndState(self, record);
        }
    }
    return false;
}

void ShiftSymbolMatrix(Reel& self, SpinRecord& record) {
    BigReels& library = self.Ext<BigReels>();
    const List<int>& reels = Big(record).reels;
    for (int position = 1; position <= reels.size(); ++position) {
        const Columns columns = ColumnsOf(self.game, reels[position]);
        if (record.direction == "Up")
            library.ShiftMatrixUp(record, position, columns.visible, columns.above, columns.below);
        else
            library.ShiftMatrixDown(record, position, columns.visible, columns.above, columns.below);
    }
}

void ShiftMatrixDown(Reel& self, SpinRecord& record, int position, Column& visible, Column& above, Column& below) {
    for (int row = below.size(); row >= 2; --row) below[row] = below[row - 1];
    if (!below.empty() && !visible.empty()) below[1] = visible.back();
    for (int row = visible.size(); row >= 2; --row) visible[row] = visible[row - 1];
    if (!visible.empty() && !above.empty()) visible[1] = above.back();
    for (int row = above.size(); row >= 2; --row) above[row] = above[row - 1];
    const int pulled = self.Ext<BigReels>().PullNewSymbol(record, position);
    if (!above.empty()) above[1] = pulled;
}

void ShiftMatrixUp(Reel& self, SpinRecord& record, int position, Column& visible, Column& above, Column& below) {
    for (int row = 1; row < above.size(); ++row) above[row] = above[row + 1];
    if (!above.empty() && !visible.empty()) above.back() = visible[1];
    for (int row = 1; row < visible.size(); ++row) visible[row] = visible[row + 1];
    if (!visible.empty() && !below.empty()) visible.back() = below[1];
    for (int row = 1; row < below.size(); ++row) below[row] = below[row + 1];
    const int pulled = self.Ext<BigReels>().PullNewSymbol(record, position);
    if (!below.empty()) below.back() = pulled;
}

int PullNewSymbol(Reel& self, SpinRecord& record, int position) {
    self.game.Event->Trigger("Spinner:PullNewSymbol");
    const List<int>& strip = Big(record).advanceReelStrip[position];
    if (strip.empty()) Fail("big reel {} has nothing to pull for its sub-reel {}", record.reelIndex, position);
    const int value = strip[Modulo(record.advances - 1, strip.size()) + 1];
    return record.replacementData ? self.ReplacementCheck(record, value) : value;
}

// The newest symbol pulled is the body of a super symbol whose indicator is still to come.
bool WillCutoff(Reel& self, List<Ref<SpinRecord>>& records) {
    const SuperSymbols& supers = Supers(self.game);
    for (const Ref<SpinRecord>& record : records) {
        if (record->state == "Done") continue;
        for (const int reel : Big(*record).reels) {
            const List<int>* above = self.game.Utility().VisibleSymbols.Above.Find(reel);
            if (above && !above->empty() && supers.IsFiller((*above)[1])) return true;
        }
    }
    return false;
}

// The reel window that the act's stops leave, with its rows above and below.
VisibleSymbolGrid FinalPicture(Game& game) {
    SuperSpinner& spinner = SuperSpinnerOf(game);
    SuperStart& start = spinner.start();
    const SuperSymbols& supers = Supers(game);
    const auto& replacements = BigReelReplacementOf(game, game.CurrentAct());
    VisibleSymbolGrid& current = game.Utility().VisibleSymbols;
    VisibleSymbolGrid final;
    for (int reel = 1; reel <= current.size(); ++reel) {
        const int stop = spinner.targetStops[reel], count = start.GetStopCount(reel);
        const int rows = current[reel].size(), aboveRows = current.Above.ValueOr(reel).size();
        const auto value = [&](int offset) {
            const int position = Modulo(stop + offset, count) + 1;
            int symbol = start.GetSymbolFromReel(reel, position);
            if (symbol > supers.SuperSymbolFillerIndex)
                if (const auto column = replacements.find(reel); column != replacements.end())
                    if (const auto shown = column->second.find(position); shown != column->second.end()) symbol = shown->second;
            return symbol;
        };
        List<int>& visible = final.Grow(reel);
        for (int s = 1; s <= rows; ++s) visible.push_back(value(s - 1));
        List<int>& below = final.Below.Grow(reel);
        for (int s = 1; s <= current.Below.ValueOr(reel).size(); ++s) below.push_back(value(rows + s - 1));
        List<int>& above = final.Above.Grow(reel);
        for (int j = 1; j <= aboveRows; ++j) above.push_back(value(j - aboveRows - 1));
    }
    return final;
}

// The rows of the super symbol covering the final bottom cell, or the first row below, that hang below the window.
int Overflow(Game& game, int reel, const VisibleSymbolGrid& final) {
    SuperSymbols& supers = Supers(game);
    const int rows = final[reel].size();
    int overflow = 0;
    if (!final[reel].empty() && final[reel].back() >= supers.SuperSymbolFillerIndex) {
        const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, rows, final, &final.Above);
        if (found.reel) {
            const int height =
                supers
                    .GetSuperSymbolByIndex(found.segment > 0 ? final[*found.reel][found.segment] : final.Above[*found.reel][-found.segment])
                    .size.height;
            // From an indicator above the window, the rows above it and the window come first.
            const int used = found.segment > 0 ? rows - found.segment + 1 : final.Above[*found.reel].size() + found.segment + 1 + rows;
            overflow = std::max(overflow, height - used);
        }
    }
    const List<int>* below = final.Below.Find(reel);
    if (below && !below->empty() && (*below)[1] > supers.SuperSymbolFillerIndex) {
        const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, 1, final.Below, &final);
        if (found.reel && found.segment > 0)
            overflow = std::max(overflow, supers.GetSuperSymbolByIndex(final.Below[*found.reel][found.segment]).size.height - 1);
    }
    return overflow;
}

void BigSlam(Reel& self, List<Ref<SpinRecord>>& records) {
    Game& game = self.game;
    VisibleSymbolGrid final = FinalPicture(game);
    // The helpers read the stage's matrices: they look at the final picture meanwhile.
    VisibleSymbolGrid& stage = game.Utility().VisibleSymbols;
    std::swap(stage, final);
    int advanceOffset = 0;
    for (int reel = 1; reel <= stage.size(); ++reel) {
        const SpinRecord* record = self.GetReelRecord(reel);
        if (record && record->state != "Done") advanceOffset = std::max(advanceOffset, Overflow(game, reel, stage));
    }
    std::swap(stage, final);
    for (const Ref<SpinRecord>& record : records) self.Ext<BigReels>().SetFinalAdvance(*record, advanceOffset);
}

// A reel held past its count by an anticipation is rewound too, or the slam would land it on the wrong symbols. The rows
// are counted back from where the reel lands: an anticipation's own count, or the end of the pull list.
void SetFinalAdvance(Reel& self, SpinRecord& record, int advanceOffset) {
    Game& game = self.game;
    BigReel& big = Big(record);
    const int count = LandingLimit(record) + 1;
    if (record.state != "Done" && (record.advances < count - record.segCount || record.advances > LandingLimit(record)))
        record.advances = count - advanceOffset - 2 * record.segCount;
    BigReels& library = self.Ext<BigReels>();
    for (int position = 1; position <= big.reels.size(); ++position) {
        List<int>& above = ColumnsOf(game, big.reels[position]).above;
        const int pulled = library.PullNewSymbol(record, position);
        if (!above.empty()) above[1] = pulled;
    }
    record.splineTime = std::max(record.splineTime, 0.0);
    record.dontStop = false;
    record.speed = game.LYT.Number("SPINNER.SPEED");
    record.slammed = true;
    if (game.AnticipationHandler) game.AnticipationHandler->antiTrigger.clear();
    self.AnimateStartTimer.clear();
}

// The pulls that bring in what the reel lands with: its window, and the rows above and below it, of its tallest column.
int RowsToCome(Game& game, SpinRecord& record) {
    int around = 0;
    for (const int reel : Big(record).reels) {
        const Columns columns = ColumnsOf(game, reel);
        around = std::max(around, columns.above.size() + columns.below.size());
    }
    return record.segCount + around;
}

// Drawing.

void DrawSubReel(Reel& self, SpinRecord& record, int reel, Column& visible, Column& above, Column& below);

// What a big reel's state says of its sub-reels' drawing: a moving reel always shows its rows above, one at rest as the
// layout says; the rows below show while it moves, but for the last bounce.
struct Motion {
    bool moving = false, below = false;
};

Motion MotionOf(const SpinRecord& record) {
    const bool moving = record.state != "Done";
    return {moving, moving && record.state != "BounceUp"};
}

// A sub-reel's cells at the big reel's offset, after its anticipation's fade, through `column`: the big reel's column, moved
// to the sub-reel, or made for it where there is none yet or it cannot move. Where the bare standard drawer draws them, the
// rows beyond the window that cannot reach it are passed by, and the rows below end at the first that lies past it. A
// `record` given is the sub-reel's as GetReelRecord would give it, so that the column need not ask.
void DrawCells(Reel& self, int reel, Column& visible, Column& above, Column& below, double y, bool fade, Motion motion,
               std::optional<ColumnCells>& column, const SpinRecord* record = nullptr) {
    const auto [top, bottom] = self.GetTopAndBottomSegment(visible);
    if (fade && self.IsAnticipated(reel)) self.DrawAnticipationFade(reel);
    const bool edges = motion.moving || self.ShouldDrawOversizedAboveBelow();
    if (!column || !column->MoveTo(reel)) column.emplace(self, reel);
    if (record) column->Record(record);
    ColumnCells& cells = *column;
    const auto draw = [&](int symbol, int segment, double symbolOffset) {
        if (cells.Reaches(symbol, segment, y, symbolOffset)) cells.Draw(symbol, segment, y, symbolOffset);
    };
    if (edges)
        for (int row = 1; row <= above.size(); ++row) draw(above[row], top, -(above.size() - row + 1));
    for (int s = 1; s <= visible.size(); ++s) cells.Draw(visible[s], s, y, 0);
    if (motion.below)
        for (int row = 1; row <= below.size() && !cells.PastBottom(bottom, y, row); ++row) draw(below[row], bottom, row);
}

// The fade's switch, asked only of a moving reel.
bool FadesIn(Reel& self) {
    return self.game.LYT.IsSet("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADE_IN_TEXTURE");
}

// Whether GetReelRecord, the library's body over its own GetSpinnerState, both unwatched, gives `record` for each of its
// sub-reels: no record before it in the state shares one of them. One walk of the state for the big reel, where the column
// of each sub-reel would walk it again; out of line, so that it does not weigh on Draw's loop over the sub-reels.
[[gnu::noinline]] bool RecordOfItsReels(Reel& self, const SpinRecord& record, const List<int>& reels) {
    if (!self.GetReelRecord.IsPlain(&GetReelRecord) || !self.GetSpinnerState.IsPlain(&GetSpinnerState)) return false;
    for (const Ref<SpinRecord>& earlier : SuperSpinnerOf(self.game).SuperState) {
        if (earlier.get() == &record) return true;
        const List<int>& theirs = Big(*earlier).reels;
        for (const int reel : reels)
            if (theirs.Contains(reel)) return false;
    }
    return false;
}

// While DrawSubReel keeps the library's body, unwatched, the big reel's state, offset and fade switch, its record, and what
// its columns' cells share, are asked once for all its sub-reels; the fade switch is asked again only after a write to the
// layout.
void Draw(Reel& self, SpinRecord& record) {
    BigReels& library = self.Ext<BigReels>();
    const bool own = library.DrawSubReel.IsPlain(&DrawSubReel);
    if (own && record.isDisabled) return;
    const Motion motion = own ? MotionOf(record) : Motion{};
    const double y = motion.moving ? self.CalculateOffset(record) : 0;
    const bool fade = motion.moving && library.fadesIn.Of([&self] { return FadesIn(self); });
    const List<int>& reels = Big(record).reels;
    const SpinRecord* const known = own && RecordOfItsReels(self, record, reels) ? &record : nullptr;
    std::optional<ColumnCells> column;
    for (const int reel : reels) {
        const Columns columns = ColumnsOf(self.game, reel);
        if (own) {
            DrawCells(self, reel, columns.visible, columns.above, columns.below, y, fade, motion, column, known);
            // Under a layer's drawer, each sub-reel's cells are drawn in a scope of their own.
            if (!IsStandardDrawer(self.DrawSymbol)) column.reset();
        } else
            library.DrawSubReel(record, reel, columns.visible, columns.above, columns.below);
    }
}

void DrawSubReel(Reel& self, SpinRecord& record, int reel, Column& visible, Column& above, Column& below) {
    if (record.isDisabled) return;
    const Motion motion = MotionOf(record);
    const double y = motion.moving ? self.CalculateOffset(record) : 0;
    std::optional<ColumnCells> column;
    DrawCells(self, reel, visible, above, below, y, motion.moving && FadesIn(self), motion, column);
}

// A super bonus symbol plays its base symbol's smart movie at its indicator; the last bonus cell decides the answer.
bool DrawBigSmartAnimation(Reel& self, SpinRecord& record, bool previousReelDone) {
    Game& game = self.game;
    SmartAnimation& smart = *self.DrawSmartAnimation;
    SuperSymbols& supers = Supers(game);
    bool animating = true, found = false;
    const Tree& movies = game.LYT.Find("SPINNER.ANTICIPATION.SMART_MOVIE");
    if (!movies.IsAbsent()) {
        GameStage& stage = *game.Stage;
        const int bonus = stage.GetBonusSymbol();
        for (const int reel : Big(record).reels) {
            const List<int>& visible = game.Utility().VisibleSymbols[reel];
            for (int s = 1; s <= visible.size(); ++s) {
                int symbol = visible[s];
                if (symbol > supers.SuperSymbolIndex) symbol = supers.GetSuperSymbol(reel, s).symbol;
                if (stage.GetBasicSymbolType(symbol) != bonus || !smart.CanDraw(record, s, previousReelDone)) continue;
                const std::string name = stage.GetSymbolName(symbol);
                const std::string intro = Cat(name, movies.Text("INTRO", ""), record.reelIndex), loop = Cat(name, movies.Text("LOOP", ""));
                found = found || stage.MovieExists(intro) || stage.MovieExists(loop);
                animating = smart.Draw(intro, loop, reel, s, 0, smart.GetYOffset(record, s));
            }
        }
    }
    if (!found) {
        animating = false;
        smart.HandleNoSmartAnimation(record);
    }
    return animating && movies.IsSet("WAIT_FOR_ANIMATIONS");
}

// With one art per symbol, the large statics share the super art's source size.
bool SharesSuperArt(Game& game, int value) {
    if (Supers(game).UseRegularSymbolStatics) return false;
    Symbol& symbol = *game.Symbol;
    return symbol.Attr(value, "Major") || symbol.Attr(value, "Split") || symbol.Attr(value, "Wild");
}

// Keys such as "B1ImageWidth": two or three characters of a symbol's name, then the suffix.
bool HasSymbolKeys(const Settings& settings, std::string_view suffix) {
    for (const Tree::Entry& entry : settings.Keys.Entries())
        if (entry.key.ends_with(suffix) && (entry.key.size() == suffix.size() + 2 || entry.key.size() == suffix.size() + 3)) return true;
    return false;
}

// A symbol's own source size: its settings key, else the super form less its layout margins on both sides.
template <double (*Default)(Reel&, int)>
double CustomImageSize(Reel& self, int value, std::string_view name, std::string_view key, std::string_view margin) {
    Game& game = self.game;
    if (const std::optional<double> own = ActiveSettings(game).Keys.FindNumber(Cat(name, key))) return *own;
    const double size = Default(self, value);
    const Tree& entry = game.LYT.Find("SPRITE_PROPERTIES").At(name);
    return entry.IsTable() ? size - 2 * StageEntry(game, entry).Number(margin, 0) : size;
}

double CustomImageWidth(Reel& self, int value, std::string_view name) {
    return CustomImageSize<SuperImageWidth>(self, value, name, "ImageWidth", "xOffset");
}

double CustomImageHeight(Reel& self, int value, std::string_view name) {
    return CustomImageSize<SuperImageHeight>(self, value, name, "ImageHeight", "yOffset");
}

// An oversized symbol is drawn whole on its own layer while its big reel bucks or stands, and at the reel's last segment once
// the last advance is made; cut, it stays among the other symbols.
OversizedPlacement PlaceOversized(Reel& self, const SpinRecord& record, int reel, int segment, double symbolOffset) {
    Game& game = self.game;
    const bool still = record.state == "BuckUp" || record.state == "BuckDown" || record.state == "Done";
    const bool landed = record.advances == record.currentAdvanceCount && segment == game.Stage->GetSegmentCount(reel);
    const bool whole = symbolOffset == 0 && (still || landed);
    return {game.Layer(whole ? "OversizedStatic" : "SymbolStatic"), whole};
}

}  // namespace

void ReleaseBigReel(Game& game, SpinRecord& record, int advances) {
    record.dontStop = false;
    if (record.state == "BounceDown" || record.state == "BounceUp" || record.state == "Done") return;  // landed already
    const int latest = LandingLimit(record) + 1 - RowsToCome(game, record);
    record.advances = std::min(advances, latest);
}

namespace {

// The standard choice of path and wrappers, then the super getters where the game has super symbols.
void Configure(Previous<&Reel::Configure> previous, Reel& self) {
    previous(self);
    Game& game = self.game;
    if (!Supers(game).On() || self.DrawSymbol.Get() != self.configuredDrawSymbol || game.LYT.IsSet("PRESENTATION.USE_OLD_DRAW_SYMBOL") ||
        !game.STAGE_INIT_FLAGS)
        return;
    InstallSuperSymbolGetters(self);
    if (!Supers(game).CustomImageSizes) return;
    const Settings& settings = ActiveSettings(game);
    const Tree spriteSizes = ConvertTableTypes(LayoutScenes(game).GetTagAsTable("SPRITE_SIZES"));
    const bool sized = !spriteSizes.Entries().empty() || !spriteSizes.Items().empty();
    if (sized || HasSymbolKeys(settings, "ImageWidth")) self.SetImageWidthGetter(CustomImageWidth);
    if (sized || HasSymbolKeys(settings, "ImageHeight")) self.SetImageHeightGetter(CustomImageHeight);
}

// The library is new: only the bodies whose shape and meaning are the standard library's are taken over from it.
void Load(Game& game) {
    const Ref<Reel> standard = game.Reel;
    game.Reel = game.Make<Reel>();
    Reel& reel = *game.Reel;
    reel.GetSpinnerState = GetSpinnerState;
    reel.GetReelRecord = GetReelRecord;
    reel.IsAnticipated = IsAnticipated;
    reel.ReplacementCheck = standard->ReplacementCheck;
    reel.CalculateOffset = standard->CalculateOffset;
    reel.B1 = standard->B1;
    reel.B2 = standard->B2;
    reel.B3 = standard->B3;
    reel.B4 = standard->B4;
    reel.NumOfSymOnReel = standard->NumOfSymOnReel;
    reel.NumOfSymTypeOnReel = standard->NumOfSymTypeOnReel;
    reel.GetTopAndBottomSegment = standard->GetTopAndBottomSegment;
    reel.ShouldDrawOversizedAboveBelow = standard->ShouldDrawOversizedAboveBelow;
    reel.ShouldDrawOversizedBelow = standard->ShouldDrawOversizedBelow;
    reel.GetSymbolSpriteAtPosition = standard->GetSymbolSpriteAtPosition;
    reel.SymbolPositionAdjustments = standard->SymbolPositionAdjustments;
    reel.GetSegCount = standard->GetSegCount;
    reel.GetSourceRect = standard->GetSourceRect;
    reel.AnimateSymbol = standard->AnimateSymbol;
    reel.DrawAnticipationFade = standard->DrawAnticipationFade;
    reel.PlaceOversized = PlaceOversized;
    // The older drawer places a sprite by its settings offset or its layout sprite properties, at the plain symbol scales.
    reel.GetOldSymbolPlacement = PlaceByOffsetOrSpriteProperties;
    reel.GetSymbolSurface = standard->GetSymbolSurface;
    // With the standard's own layer, the standard drawer asks a column's static layer once rather than at every cell.
    reel.StaticSymbolLayer = standard->StaticSymbolLayer;
    // A cut is taken at the window's edge as it falls, unrounded. GetSourceRect cuts in the settings' own pixels, takes the
    // shown fraction of the cell before the pixels at the top edge, and cuts an oversized image at the top down to the plain
    // source height.
    reel.RoundSourceTop = false;
    reel.SourceCutInBridgePixels = reel.OversizedTopCutToCellHeight = false;
    reel.SourceCutOrder = CutOrder::FractionFirstAtTop;
    reel.DrawSmartAnimation = TableCopy(standard->DrawSmartAnimation);
    reel.Configure = standard->Configure;
    reel.Configure.Wrap(Configure);

    BigReels& library = reel.Ext<BigReels>();
    library.standard = standard;
    library.Spin = Spin;
    library.Draw = Draw;
    library.DrawSubReel = DrawSubReel;
    library.ShiftSymbolMatrix = ShiftSymbolMatrix;
    library.ShiftMatrixDown = ShiftMatrixDown;
    library.ShiftMatrixUp = ShiftMatrixUp;
    library.PullNewSymbol = PullNewSymbol;
    library.WillCutoff = WillCutoff;
    library.BigSlam = BigSlam;
    library.SetFinalAdvance = SetFinalAdvance;
    library.DrawSmartAnimation = DrawBigSmartAnimation;
    Supers(game).SharesSuperArt = SharesSuperArt;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
