// The animate state of paired super symbols: a winning super symbol's movie fades out over its last quarter second while
// the super symbol breaks up into its own symbol, whose cells then show statics; the bonus symbol's landing movie never
// breaks it up. What it broke up is put back to animated cells as the state ends.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

// Returns whether the movie is still playing, and on the way starts the break-up once the fade
// begins. With the layout switch off, or for a "BO1" movie, it is drawn at full alpha and nothing
// is broken up here.
bool DrawSuperSymbolMovieAtPosition(Animate& self, int reel, int row, std::string_view movie, SuperSize size) {
    Game& game = self.game;
    PairedAnimate& paired = self.Ext<PairedAnimate>();
    double alpha = 1;
    if (game.LYT.IsSet("SUPERSYMBOLS.SINGLES_IN_WINCYCLE") && !movie.starts_with("BO1")) {
        const double length = game.Stage->GetMovieDuration(movie);
        // An unset start timer counts as no time elapsed.
        const double elapsed = game.Now() - self.animatestarttimer.value_or(game.Now());
        // With a length of 2 and a fade of 0.25, the fade starts once more than 1.75 has passed.
        if (elapsed > length - paired.FadeDuration) {
            SuperSingles& singles = self.Ext<SuperSingles>();
            // This runs for each super symbol on each frame of the fade, while one call breaks up
            // the whole set; the flag stops a second call from overwriting the stored locations.
            if (!singles.ReplacedSuperSymbols) {
                // The locations must be stored before UpdateReplacedSymbols runs, as it reads them
                // from there, and OnStateEnd needs them again.
                paired.ReplacedLocations = Supers(game).ReplaceSuperSymbols(true).locations;
                singles.ReplacedSuperSymbols = true;
                paired.UpdateReplacedSymbols();
            }
            // In the same example, 1.9 elapsed gives 0.1 / 0.25 = 0.4. Past the end this turns
            // negative, and the drawing clamps it to 0.
            alpha = (length - elapsed) / paired.FadeDuration;
        }
    }
    return game.Symbol->Ext<SuperDraw>().Animate(reel, row, movie, size, alpha);
}

// Marks every cell under the broken super symbols so that DrawSymbolMovieAtPosition draws it as a
// still picture. Cells the grid does not hold are skipped.
void UpdateReplacedSymbols(Animate& self) {
    Game& game = self.game;
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (const ReplacedLocation& location : self.Ext<PairedAnimate>().ReplacedLocations)
        ForEachCell(location, [&](int reel, int row) {
            SymbolCell* cell = FindCell(cells, reel, row);
            if (!cell) return;
            // Cells without a win of their own are shown as well, so that the fading movie
            // uncovers the whole area.
            if (!cell->win) game.VisibleSymbolAttr->Show(reel, row);
            cell->animatedWin = false;
            cell->Ext<PairedCell>().replaced = true;
        });
}

bool DrawSymbolMovieAtPosition(Animate& self, int reel, int segment, std::string_view name, std::optional<int>) {
    Game& game = self.game;
    host::Point scale{1, 1}, offset;
    int layer = game.Layer("SymbolAnimation");
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) {
        scale = self.GetScale(name);
        // One above the higher of the two layers, so a zoomed symbol is not cut off by the bezel:
        // layers 5 and 8 give 9.
        layer = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1;
        offset = self.GetOffset(reel, segment, scale.x, scale.y);
    }
    SymbolCell* cell = FindCell(game.Utility().SymbolAttr(), reel, segment);
    const bool replaced = cell && cell->Ext<PairedCell>().replaced;
    // The replaced mark overrides an existing movie, so a cell uncovered by the fade stays still
    // until OnStateEnd clears the mark.
    if (game.Stage->MovieExists(name) && !replaced)
        return game.Symbol->Animate(reel, segment, name, false, layer, scale.x, scale.y, offset.x, offset.y);
    if (game.LITE) self.DrawSheen(reel, segment, layer + 1, scale.x, scale.y, offset.x, offset.y);
    return game.Symbol->AnimateStatic(reel, segment, name, false, layer, scale.x, scale.y, offset.x, offset.y);
}

// A Major standing alone without a movie of its own plays the two-by-two's.
std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int value = game.Utility().VisibleSymbols[reel][segment];
    const std::string name = stage.GetSymbolName(value);
    if (stage.MovieExists(name)) return name;
    SuperSymbols& supers = Supers(game);
    // The two-by-two's name is returned without checking that such a movie exists;
    // DrawSymbolMovieAtPosition makes that check and falls back to the static.
    if (!supers.IsSuperSymbol(reel, segment) && stage.CheckSymbolAttr(value, "Major") && !supers.UseRegularSymbolAnims)
        return Cat(name, "_2x2");
    return std::nullopt;
}

// Undoes only the cell marks. The super symbols stay broken up here, and the win cycle reverts
// them at its own end.
void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    PairedAnimate& paired = state.Ext<PairedAnimate>();
    Grid<SymbolCell>& cells = state.game.Utility().SymbolAttr();
    for (const ReplacedLocation& location : paired.ReplacedLocations)
        ForEachCell(location, [&](int reel, int row) {
            if (SymbolCell* cell = FindCell(cells, reel, row)) {
                cell->animatedWin = true;
                cell->Ext<PairedCell>().replaced = false;
            }
        });
    // Emptied so that a later end of the state without a new break-up does not touch these cells
    // again.
    paired.ReplacedLocations.clear();
}

// The win sound is chosen by the registered super-symbol movies, which the earlier step empties: it stops first.
std::string FinishState(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // Applies only to a slammed finish that is not waiting for the shadow state; without a highest
    // win, type 0 is used.
    if (self.Slammed && !self.WaitForShadowState)
        game.Stage->StopSound(utility.parseAwards->GetWinSoundForSymbolType(utility.highestWin.value_or(0)));
    return previous(self, next);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    // These four are replaced outright, while the two wrapped below still run the earlier handler
    // through previous.
    animate.Ext<SuperAnimate>().DrawSuperSymbolMovieAtPosition = DrawSuperSymbolMovieAtPosition;
    animate.Ext<PairedAnimate>().UpdateReplacedSymbols = UpdateReplacedSymbols;
    animate.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
    animate.GetMovieForPosition = GetMovieForPosition;
    animate.OnStateEnd.Wrap(OnStateEnd);
    animate.FinishState.Wrap(FinishState);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
