// A cell's motion is timed by the layout's phase times alone, whatever its movies' lengths: the outro, a blur when the cell
// before it holds anticipation, then the intro. A slam lands every cell at once.
#include "common/Library/Reel.h"

#include <cmath>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "games/QIM234/QIM234.h"

namespace rw {
namespace {

// Spin passes the cell's state straight in, so the state strings double as layout keys: renaming a
// state means renaming its time in the layout too.
double PhaseTime(Game& game, std::string_view phase) {
    return game.LYT.Number(Cat("FEATURE.SPINTIME.", phase));
}

DisplayCell ShownAt(Game& game, const SpinRecord& cell) {
    return IndependentSpinnerOf(game).GetDispReelAndSegment(cell.reelIndex, 1);
}

// Draws and movie names both read the symbol from here, so a cell keeps showing its old symbol
// until UpdateVisibleSymbols stores the new one.
int VisibleAt(Game& game, DisplayCell shown) {
    return game.Utility().VisibleSymbols.Grow(shown.reel).Grow(shown.segment);
}

// The name depends on the symbol stored at that moment, so it is right for the landing symbol only
// after UpdateVisibleSymbols has run. With 4 movie slots, cell 6 takes slot (6 - 1) mod 4 + 1 = 2,
// giving the symbol's name followed by "Intro2".
std::string IntroMovie(Game& game, const SpinRecord& cell) {
    return Cat(game.Stage->GetSymbolName(VisibleAt(game, ShownAt(game, cell))), "Intro", MovieSlot(game, cell.reelIndex));
}

std::string OutroMovie(Game& game, const SpinRecord& cell) {
    return Cat("SpinOutro", MovieSlot(game, cell.reelIndex));
}

// Moves a cell through Outro, an optional Blur, Intro and Done, at most one step per call. Only a
// disabled cell returns true; a landed one still returns false, its end being told through
// OnSpinDone.
bool Spin(Reel& self, SpinRecord& cell, Column&, Column&, Column&, AnticipationHandler* anticipation) {
    if (cell.isDisabled) return true;
    Game& game = self.game;
    cell.StepCurve(game.Utility().timer);
    const double phase = PhaseTime(game, cell.state);
    // With intro only, the outro is cut as soon as the cell's time passes zero; a cell still below
    // zero keeps waiting for its turn.
    const bool skipOutro = cell.state == "Outro" && game.LYT.IsSet("FEATURE.INTRO_ONLY") && cell.splineTime > 0;
    if (cell.splineTime <= phase && !skipOutro) return false;
    // The overshoot carries into the next phase, so uneven frames add no drift: 0.53 into a 0.5
    // phase starts the next at 0.03.
    cell.splineTime = std::fmod(cell.splineTime, phase);
    CellReel& cells = self.Ext<CellReel>();
    if (cell.state == "Outro") {
        // The first cell asks for entry 0, has no cell before it, and takes the default.
        const bool blur = anticipation && anticipation->antiTrigger.ValueOr(cell.reelIndex - 1);
        cell.state = blur ? "Blur" : "Intro";
        // The symbol must be stored before the next line, which builds the intro's name from it.
        cells.UpdateVisibleSymbols(cell);
        // Rewound even when a blur comes first, because the Blur branch starts the intro without
        // rewinding it.
        game.Slot->RewindMovie(IntroMovie(game, cell));
        if (!blur) cell.Ext<CellIntro>().OnIntroStart();
    } else if (cell.state == "Blur") {
        cell.state = "Intro";
        cell.Ext<CellIntro>().OnIntroStart();
    } else if (cell.state == "Intro") {
        cell.OnReelLand();
        cell.OnSpinDone();
        cell.state = "Done";
        game.Slot->RewindMovie(OutroMovie(game, cell));
    }
    return false;
}

void Draw(Reel& self, SpinRecord& cell, Column&, Column&, Column&) {
    if (cell.isDisabled) return;
    Game& game = self.game;
    CellReel& cells = self.Ext<CellReel>();
    const DisplayCell shown = ShownAt(game, cell);
    const bool smart = cell.smartReel && !CellSpinnerOf(game).stopSmart;
    const bool introOnly = game.LYT.IsSet("FEATURE.INTRO_ONLY");
    const auto drawStatic = [&] { self.DrawSymbol(VisibleAt(game, shown), cell.reelIndex, 1, 0, 0, 0); };
    // A negative time marks a cell whose turn to start has not come: it is drawn at rest, like a
    // landed one.
    if (cell.state == "Done" || cell.splineTime < 0) {
        const bool waiting = cell.state != "Done";
        // Setting stopSmart makes smart false, which brings back a static hidden behind its loop.
        if (!(waiting && introOnly) && !(smart && game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS"))) drawStatic();
        if (smart) cells.DrawSmartAnim(shown.reel, shown.segment);
    } else if (cell.state == "Outro") {
        if (introOnly) return;
        if (game.LYT.IsSet("FEATURE.OUTRO_STATIC.SHOW") && cell.splineTime < game.LYT.Number("FEATURE.OUTRO_STATIC.TIME")) drawStatic();
        cells.DrawMovie(OutroMovie(game, cell), shown.reel, shown.segment);
    } else if (cell.state == "Intro") {
        const std::string intro = IntroMovie(game, cell);
        // The intro movie may end before its phase does; a smart cell then goes over to its loop,
        // while another keeps drawing the intro.
        if (smart && game.Slot->MovieIsDone(intro))
            cells.DrawSmartAnim(shown.reel, shown.segment);
        else
            cells.DrawMovie(intro, shown.reel, shown.segment);
    } else if (cell.state == "Blur") {
        // All blurring cells share this one movie without slots, so whichever cell finds it
        // finished restarts it for the rest.
        if (game.Slot->MovieIsDone("SpinBlur1")) game.Slot->RewindMovie("SpinBlur1");
        cells.DrawMovie("SpinBlur1", shown.reel, shown.segment);
    }
}

void DrawCellMovie(Surface& surface, std::string_view movie, int reel, int segment) {
    Game& game = surface.game;
    const Settings& settings = ActiveSettings(game);
    const CellPoint& at = settings.Cell(reel, segment);
    surface.DrawMovie(movie, at.x, at.y, game.Layer("SymbolAnimation"), settings.horizontalSymbolScale, settings.verticalSymbolScale,
                      std::nullopt, nullptr);
}

void DrawMovie(Reel& self, std::string_view movie, int reel, int segment) {
    DrawCellMovie(*self.game.Slot, movie, reel, segment);
}

void DrawSmartAnim(Reel& self, int reel, int segment) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    const std::string loop = Cat(game.Stage->GetSymbolName(VisibleAt(game, {reel, segment})), "SmartLoop");
    DrawCellMovie(surface, loop, reel, segment);
    if (surface.MovieIsDone(loop)) surface.RewindMovie(loop);
}

// A disabled cell takes no part in a slam either.
void Slam(ReelSlam& self, SpinRecord& cell, Column&, Column&, Column&) {
    if (cell.slammed || cell.isDisabled) return;
    Game& game = self.game;
    // Ends any wait for the cell's turn: -0.2 becomes 0, while 0.3 stays.
    cell.splineTime = std::max(cell.splineTime, 0.0);
    if (cell.state != "Done") {
        // A cell already in its intro starts it again, and so sounds once more.
        cell.Ext<CellIntro>().OnIntroStart();
        cell.OnReelLand();
        cell.state = "Done";
        // A cell slammed during its outro has not stored its new symbol yet; without this it would
        // rest on the old one.
        game.Reel->Ext<CellReel>().UpdateVisibleSymbols(cell);
    }
    cell.speed = game.LYT.Number("SPINNER.SPEED");
    cell.slammed = true;
}

void UpdateVisibleSymbols(Reel& self, SpinRecord& cell) {
    Game& game = self.game;
    int symbol = self.ReplacementCheck(cell, game.Stage->GetSymbolFromReel(cell.reelIndex, cell.targetStop + 1));
    // The offset comes off after replacement, from the final symbol. If the first split symbol is
    // 13 and the first major 3, the offset is 10 and a marked cell landing on 15 shows 5.
    if (CellSpinnerOf(game).UpgradeMatrix.contains(cell.reelIndex)) symbol -= UpgradeOffset(game);
    const DisplayCell shown = ShownAt(game, cell);
    game.Utility().VisibleSymbols.Grow(shown.reel).Grow(shown.segment) = symbol;
}

// Spin, Draw and the slam are assigned rather than wrapped, so they call no previous version and
// must do the whole job for a cell themselves.
void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Spin = Spin;
    reel.Draw = Draw;
    reel.Slam->exec = Slam;
    CellReel& cells = reel.Ext<CellReel>();
    cells.DrawMovie = DrawMovie;
    cells.DrawSmartAnim = DrawSmartAnim;
    cells.UpdateVisibleSymbols = UpdateVisibleSymbols;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
