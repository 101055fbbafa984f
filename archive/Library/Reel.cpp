// The older reel library on the current one: a pull brings the reel's counter itself back into its strip, so that a held
// reel loops its strip; a slam clears no anticipation; the fall of tumbling reels is built in; the configuration chooses
// its drawers and getters by the older rules; and the smart movies of a reel hold the spin only while every intro plays.
#include "archive/Library/Reel.h"

#include "common/Library/AdvanceStrip.h"
#include "common/Library/Events.h"
#include "common/Library/IndependentSpinner.h"
#include "common/Library/ReelDrawers.h"
#include "common/Library/Settings.h"
#include "common/Library/SpritePlacement.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperSymbols.h"
#include "common/Library/TumbleReel.h"
#include "common/StageUtility.h"

namespace rw {

double LayoutSpeed(Game& game) {
    const std::optional<double> speed = game.LYT.FindNumber("SPINNER.SPEED");
    if (!speed || !(*speed > 0))
        Fail("the reels cannot move at the layout's spin speed SPINNER.SPEED ({})", speed ? NumberText(*speed) : "missing");
    return *speed;
}

double OlderStopPan(Game& game, int reel, int reels) {
    return game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
}

namespace {

using namespace std::literals;

// Motion.

PulledSymbol PullNewSymbol(Reel& self, SpinRecord& record) {
    const List<int>& strip = record.advanceReelStrip;
    const int symbol = strip[WrapPulledEntry(record, strip.size())];
    return record.replacementData ? self.ReplacementCheck(record, symbol) : symbol;
}

// The reel finishes its present phase at the layout's speed, then makes no more advances than its window has rows. A held
// reel whose counter has just passed its count would go round its whole strip again: it too makes only its last run.
void Slam(ReelSlam& self, SpinRecord& record, Column&, Column& above, Column& below) {
    if (record.slammed) return;
    Game& game = self.game;
    record.splineTime = std::max(record.splineTime, 0.0);
    const int lastRun = record.currentAdvanceCount - self.GetSlamRun(record);
    if (record.state != "Done"sv && (record.advances < lastRun || record.advances > record.currentAdvanceCount)) record.advances = lastRun;
    Column& entering = record.direction == "Up"sv ? below : above;
    if (!entering.empty()) entering.back() = game.Reel->PullNewSymbol(record);
    record.dontStop = false;
    record.speed = LayoutSpeed(game);
    record.slammed = true;
}

// Every segment whose wait is over falls faster by the gravity at each step; its first touchdown bounces it back, damped,
// and tells the reel's record. The reel has finished once every segment rests in its cell and none touched down anew.
bool Tumble(Reel& self, TumbleReel& record) {
    const double now = self.game.Utility().timer;
    const double step = now - record.lastUpdateTime.value_or(now);
    record.lastUpdateTime = now;
    bool finished = true;
    for (int segment = 1; segment <= record.symbols.size(); ++segment) {
        FallingSymbol& symbol = record.symbols[segment];
        if (!(now - record.tumbleStartTime > symbol.delay)) {
            if (!record.slammed) finished = false;
            continue;
        }
        symbol.fallSpeed += record.gravity;
        symbol.howFarAwayItIsNow -= symbol.fallSpeed * step;
        if (symbol.howFarAwayItIsNow >= 0) {
            if (!symbol.slammed) finished = false;
            continue;
        }
        if (!symbol.bounced) {
            symbol.bounced = true;
            symbol.fallSpeed = -symbol.fallSpeed * record.bounceFactor;
            finished = false;
            if (record.onTumbleDone) record.onTumbleDone(segment);
        }
        symbol.howFarAwayItIsNow = 0;
    }
    record.finished = finished;
    return finished;
}

// Each cell's symbol as far from its cell as its fall has still to go, coming from the reel's direction.
void TumblerDraw(Reel& self, TumbleReel& record, int reel, const Column& visible) {
    const bool down = record.direction == "Down"sv;
    ColumnCells cells(self, reel);
    for (int segment = 1; segment <= visible.size(); ++segment) cells.Draw(visible[segment], segment, FallOffset(record, down, segment), 0);
}

// Drawing.

// The older reels show no anticipation on the reels: no zoom of an anticipated reel's symbols, no texture over it.
bool IsAnticipated(Reel&, int) {
    return false;
}

// A reel's window runs from its first cell's top to its last cell's bottom: the older reels have no cut-off offsets.
YWindow CellsWindow(Reel& self, int reel) {
    const Settings& settings = ActiveSettings(self.game);
    const List<CellPoint>& cells = settings.reel[reel];
    return {cells.front().y, cells.back().y + settings.symbolHeight};
}

// A cut of the older drawer or of a symbol movie ends at the reel's last cell, or on an independent stage at the cell itself.
int GetSegCount(Reel& self, int reel, int segment) {
    return IsIndependentStage(self.game) ? segment : ActiveSettings(self.game).reel[reel].size();
}

// A cell of an independent reel is drawn at its display cell, cut to the window of its independent reel there.
DrawnSymbol DrawIndependentCell(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                                double symbolOffset, bool noClip) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const WindowCell place = self.SymbolPositionAdjustments(reel, segment);
    const double top = settings.Cell(place.reel, place.topSegment).y;
    self.Ext<OlderReel>().cellWindow = {top, top + IndependentSpinnerOf(game).NumSegmentsPerIndReel * settings.symbolHeight};
    return previous(self, symbol, place.reel, place.segment, x, y, symbolOffset, noClip);
}

YWindow IndependentCellWindow(Reel& self, int) {
    return self.Ext<OlderReel>().cellWindow;
}

// A source size of a symbol's own where the settings give one under its sprite name, else the settings' symbol size.
template <auto Member>
BodyOf<Member> OwnSourceSize(std::string_view key, double Settings::*size) {
    return BodyOf<Member>::Capturing([key, size](Reel& self, int, std::string_view name) {
        const Settings& settings = ActiveSettings(self.game);
        return settings.Keys.FindNumber(Cat(name, key)).value_or(settings.*size);
    });
}

double ImageHeight(Reel& self, int, std::string_view) {
    return ActiveSettings(self.game).symbolImageHeight;
}

double ImageWidth(Reel& self, int, std::string_view) {
    return ActiveSettings(self.game).symbolImageWidth;
}

Point SymbolScale(Reel& self, int) {
    const Settings& settings = ActiveSettings(self.game);
    return {settings.horizontalSymbolScale, settings.verticalSymbolScale};
}

std::string SymbolName(Reel& self, int symbol) {
    return self.game.Stage->GetSymbolName(symbol);
}

// The super-symbol getters where the layout gives the game super symbols.
void ConfigureSuperSymbols(Reel& self) {
    if (Supers(self.game).On()) InstallSuperSymbolGetters(self);
}

void Configure(Reel& self) {
    Game& game = self.game;
    if (game.LYT.IsSet("PRESENTATION.USE_OLD_DRAW_SYMBOL") || !game.STAGE_INIT_FLAGS) {
        self.DrawSymbol = DrawSymbolOld;
        self.configuredDrawSymbol = self.DrawSymbol;
        return;
    }
    const Settings& settings = ActiveSettings(game);
    self.DrawSymbol = DrawSymbolStandard;
    if (std::ranges::any_of(settings.symbolOffsets, [](const auto& entry) {
            const std::optional<Point>& offset = entry.second.offset;
            return offset && (offset->x != 0 || offset->y != 0);
        }))
        self.DrawSymbol.Wrap(DrawSymbolsWithOffset);
    if (game.LYT.IsSet("FEATURE.SYMBOL_OVERLAY")) self.DrawSymbol.Wrap(DrawSymbolWithOverlay);
    if (game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS")) self.DrawSymbol.Wrap(DrawSymbolWithHiddenBonus);
    if (game.STAGE_INIT_FLAGS->find("Independent") != std::string::npos) {
        self.DrawSymbol.Wrap(DrawIndependentCell);
        self.SetYWindowGetter(IndependentCellWindow);
    } else {
        self.SetYWindowGetter(CellsWindow);
    }

    self.SetImageHeightGetter(ImageHeight);
    self.SetImageWidthGetter(ImageWidth);
    self.SetSymbolScaleGetter(SymbolScale);
    self.SetSymbolHeightGetter(GetSymbolHeight);
    self.SetSymbolWidthGetter(GetSymbolWidth);
    self.SetSymbolNameGetter(SymbolName);
    if (OlderReel& older = self.Ext<OlderReel>(); older.ConfigureSuperSymbols) older.ConfigureSuperSymbols();
    if (HasSymbolKeys(settings, "ImageHeight"))
        self.SetImageHeightGetter(OwnSourceSize<&Reel::GetImageHeight>("ImageHeight", &Settings::symbolImageHeight));
    if (HasSymbolKeys(settings, "ImageWidth"))
        self.SetImageWidthGetter(OwnSourceSize<&Reel::GetImageWidth>("ImageWidth", &Settings::symbolImageWidth));
    self.configuredDrawSymbol = self.DrawSymbol;
}

// A tumbling reel's smart movie follows its symbol's fall; a spinning reel's, the reel's motion.
double GetYOffset(SmartAnimation& self, SpinRecord& record, int segment) {
    if (const TumbleReel* const tumble = record.TryAs<TumbleReel>())
        if (const FallingSymbol* const falling = tumble->symbols.Find(segment)) return -falling->howFarAwayItIsNow;
    return record.state == "Done"sv ? 0 : self.game.Reel->CalculateOffset(record);
}

// Each bonus symbol of the reel plays its intro, then its loop over and over; a symbol without a loop leaves the reel a plain
// one again once its intro has played, except on a tumbling stage. The movies hold the spin only with WAIT_FOR_ANIMATIONS,
// and only while every intro of the reel plays: a loop never ends, so holding for it would hold the spin for ever.
bool DrawSmartAnimation(SmartAnimation& self, SpinRecord& record, const Column& visible, bool) {
    Game& game = self.game;
    if (!game.LYT.Has("SPINNER.ANTICIPATION.SMART_MOVIE")) return false;
    Reel& reel = *game.Reel;
    GameStage& stage = *game.Stage;
    Surface& surface = reel.GetSymbolSurface();
    const int bonus = stage.GetBonusSymbol();
    bool found = false, animating = true;
    for (int segment = 1; segment <= visible.size(); ++segment) {
        const int symbol = visible[segment];
        if (stage.GetBasicSymbolType(symbol) != bonus) continue;
        found = true;
        const std::string loop = self.GetSmartLoopMovie(symbol, record);
        const bool looping = !loop.empty() && surface.MovieExists(loop);
        if (self.Draw(self.GetSmartIntroMovie(symbol, record), looping ? loop : std::string(), record.reelIndex, segment, 0,
                      self.GetYOffset(record, segment)))
            continue;
        animating = false;
        if (!looping && !game.Utility().tumbling) record.smartReel = false;
    }
    return found && animating && game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS");
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.PullNewSymbol = PullNewSymbol;
    reel.Slam->exec = Slam;
    TumblingReel& tumbling = reel.Ext<TumblingReel>();
    tumbling.Tumble = Tumble;
    tumbling.TumblerDraw = TumblerDraw;
    tumbling.TumblerSlam = SlamFallingSymbols;

    // The older drawers round no cut, scale, cut and offset by the settings alone, cut an oversized symbol at the top by the
    // plain source height, take the shown fraction of a cell before the pixels at either edge, give no symbol a layer or art
    // of its own, and draw a resting reel's window alone.
    reel.RoundSourceTop = reel.BridgeScalesSymbols = false;
    reel.OversizedApart = reel.ProgressiveApart = false;
    reel.SourceCutInBridgePixels = reel.OversizedTopCutToCellHeight = reel.OffsetBySpriteProperties = false;
    reel.SourceCutOrder = CutOrder::FractionFirst;
    reel.GetSegCount = GetSegCount;
    reel.ShouldDrawOversizedAboveBelow = [](Reel&) { return false; };
    reel.IsAnticipated = IsAnticipated;
    reel.Configure = Configure;
    reel.Ext<OlderReel>().ConfigureSuperSymbols = ConfigureSuperSymbols;
    // The older drawer places a sprite by its settings offset or its layout sprite properties, at the plain symbol scales.
    reel.GetOldSymbolPlacement = PlaceByOffsetOrSpriteProperties;
    SmartAnimation& smart = *reel.DrawSmartAnimation;
    smart.exec = DrawSmartAnimation;
    smart.GetYOffset = GetYOffset;
    reel.Configure();
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
