// The bell: a bonus trigger shown as bright bonus symbols over a dimmed reel area, before the win animations.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// DrawSmartLoop and DrawUndimmedSymbols both build the name here, so they look for the same movie:
// the cell's symbol name followed by the layout's suffix. The name is only a candidate, and each
// caller asks MovieExists before playing it.
std::string SmartLoopName(Game& game, const SymbolCell& cell) {
    return Cat(cell.name, game.LYT.Text("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", ""));
}

// Plays a movie on the cell, rewinding it whenever it ends so that it loops.
void LoopOnCell(Game& game, int reel, int segment, std::string_view movie, int layer) {
    // A false result from Animate is taken as the end of the movie; the rewind lets the next
    // frame's call start it over.
    if (!game.Symbol->Animate(reel, segment, movie, false, layer)) game.Stage->RewindMovie(movie);
}

Ref<State> Frame(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const double elapsed = game.Now() - utility.timer;
    // The reels and symbols are already drawn by now, so the dim and the bright symbols land over
    // them. The call goes through the member, so whatever function is assigned there runs.
    self.DrawDim();
    const double length = self.Length();
    // The comparison is strict: with a length of 2 the bell stays at exactly 2.0 seconds and
    // leaves on the first frame after it. A length of 0 ends it as soon as any time has passed.
    return self.DeriveNextState(elapsed > length ? self.ExitState : "bell");
}

void OnStateStart(Bell& self, State*) {
    Game& game = self.game;
    // The push comes before the hides below, so the saved flags are those from before the bell
    // touched any cell.
    game.VisibleSymbolAttr->PushAttribState(CellFieldOf<&SymbolCell::show>(), true);
    const bool hideStatics = game.LYT.IsSet("PRESENTATION.BELL.HIDE_STATICS");
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell&) {
        // Only cells that stay bright are hidden; DrawUndimmedSymbols draws those itself, above
        // the dim.
        if (hideStatics && self.SymbolShouldNotDim(reel, segment)) game.VisibleSymbolAttr->Hide(reel, segment);
    });
}

// The bell shows every cell rather than restoring the flags it saved; it drops them, or every bell of a long session would
// keep another copy of the cells.
void RestoreSymbols(Bell& self) {
    Game& game = self.game;
    game.VisibleSymbolAttr->ClearAttribState(CellFieldOf<&SymbolCell::show>());
    game.VisibleSymbolAttr->ShowAll();
}

void OnStateEnd(Bell& self, State*) {
    Game& game = self.game;
    self.RestoreSymbols();
    // The bell sound is stopped before the optional closing sound starts, so the two do not
    // overlap.
    game.Stage->StopSound("Bell");
    if (game.LYT.IsSet("SOUND.BELL_TERM")) game.Stage->PlaySound("BellTerm");
}

void DrawDim(Bell& self) {
    DrawReelFadeDim(self);
}

// Draws the loop for a single cell, one layer above "WinBox". It does not test whether the cell is
// bright, so that choice is the caller's; a cell that is not found, or has no movie, draws
// nothing.
void DrawSmartLoop(Bell& self, int reel, int segment) {
    Game& game = self.game;
    const SymbolCell* const cell = FindCell(game.Utility().SymbolAttr(), reel, segment);
    if (!cell) return;
    const std::string movie = SmartLoopName(game, *cell);
    if (game.Stage->MovieExists(movie)) LoopOnCell(game, reel, segment, movie, game.Layer("WinBox") + 1);
}

host::Color GetDimColor(Bell&, double elapsed) {
    // The first component rises by half a unit a second up to a ceiling: 0.25 at 0.5 s, 0.6 from
    // 1.2 s on.
    return Surface::GenerateColor(std::min(elapsed / 2, 0.6), 1, 1, 1);
}

BrightCell SymbolShouldNotDim(Bell& self, int reel, int segment) {
    const SymbolCell* const cell = FindCell(self.game.Utility().SymbolAttr(), reel, segment);
    return cell && self.game.Symbol->Attr(cell->index, "Bonus");
}

// Not the plain opposite of SymbolShouldNotDim: this one compares the visible symbol's basic type
// with the stage's bonus symbol, while the other reads the "Bonus" attribute of the cell's symbol.
// For a cell that is not found, both answer false.
bool SymbolShouldDim(Bell& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol && game.Stage->GetBasicSymbolType(*symbol) != game.Stage->GetBonusSymbol();
}

double SceneSeconds(Game& game, std::string_view key) {
    return game.host.scenes ? game.host.scenes->GetSceneFloat("SOUND", key) : 0;
}

void Load(Game& game) {
    const Ref<Bell> state = game.Make<Bell>("bell");
    Bell& bell = *state;
    // The keys must match what StageName returns, since Length looks them up by it. The lengths
    // are read once, at load.
    bell.BellDuration = {{"Main", SceneSeconds(game, "BELL_LENGTH")}, {"Bonus", SceneSeconds(game, "RETRIGGER_BELL_LENGTH")}};
    bell.exec = Frame;
    bell.OnStateStart = OnStateStart;
    bell.OnStateEnd = OnStateEnd;
    bell.RestoreSymbols = RestoreSymbols;
    bell.DrawDim = DrawDim;
    bell.DrawSmartLoop = DrawSmartLoop;
    bell.GetDimColor = GetDimColor;
    bell.SymbolShouldNotDim = SymbolShouldNotDim;
    bell.SymbolShouldDim = SymbolShouldDim;
    game.MainStates.bell = state;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace

// A stage without an entry has length 0, so Frame leaves the bell almost at once.
double Bell::Length() const {
    const auto duration = BellDuration.find(game.StageName());
    return duration == BellDuration.end() ? 0 : duration->second;
}

void DrawUndimmedSymbols(Bell& self, int layer, StillUnderLoop still) {
    Game& game = self.game;
    const bool smartLoop = game.LYT.IsSet("PRESENTATION.BELL.DRAW_SMART_LOOP");
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        if (!self.SymbolShouldNotDim(reel, segment)) return;
        const std::string movie = SmartLoopName(game, cell);
        const bool loop = smartLoop && game.Stage->MovieExists(movie);
        // The still is skipped only when a loop replaces it. With a movie and
        // StillUnderLoop::bright, still and loop share the layer, the still drawn first; without a
        // movie the still is drawn whatever the mode.
        if (!loop || still == StillUnderLoop::bright) game.Symbol->Draw(reel, segment, cell.name, layer);
        if (!loop) return;
        if (still == StillUnderLoop::hidden) game.VisibleSymbolAttr->Hide(reel, segment);
        LoopOnCell(game, reel, segment, movie, layer);
    });
}

void DrawReelFadeDim(Bell& self, StillUnderLoop still) {
    Game& game = self.game;
    const int fade = game.Layer("ReelFade");
    // Without a platform UI the dim is left out, but the bonus symbols are still drawn.
    if (game.Platform && game.Platform->UI) game.Platform->UI->DrawDimOnReelArea(fade);
    DrawUndimmedSymbols(self, fade + 1, still);
}

}  // namespace rw
