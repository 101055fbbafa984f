// The stepper's win cycle draws the whole window itself, blanks included: winning cells as their symbol movie, small wins as
// a low-win sprite that may pulse over the static, the rest as statics, with the rows above and below the window.
#include "common/Library/Debug.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/CellMovie.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/STEPPER/Stepper.h"
#include "host/Host.h"

namespace rw {

namespace {

// Replaces the drawing of the win cycle, while the common handlers that Load saves still run the
// state around it. MarkWinningSegments turns the current award into marks on the cells; DrawAward
// then hands over to DrawStepperCells, which picks a movie, a low-win sprite or a static for each
// cell through the slots of the WinCycle. The marks live in the symbol attributes of the current
// StageUtility, so old ones have to be cleared before the next award is marked. The attributes
// themselves are hidden at the start and after each award step, as the cells are drawn here.
StepperWinCycle& Of(WinCycle& self) {
    return self.Ext<StepperWinCycle>();
}

}  // namespace

// Resets the whole stepper extension of each cell as well as winningSymbol; a mark left behind
// would keep drawing a cell of an earlier award as a winner.
void ClearStepperMarks(Game& game) {
    for (List<SymbolCell>& reel : game.Utility().SymbolAttr())
        for (SymbolCell& cell : reel) {
            cell.winningSymbol = false;
            cell.Ext<StepperCell>() = {};
        }
}

// Only adds marks, so the caller decides when to clear. A win equal to the limit is still low:
// with a bet of 100 and a multiplier of 2, an award of 200 gets the low-win sprite and one of 201
// the movie. WYSIWYG and Bonus awards animate whatever their size.
void MarkStepperAward(WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    const Money limit = game.Utility().GetBet() * Money::FromNumber(Of(self).LowWinBetMultiplier);
    const bool low = award.win <= limit && !game.Symbol->Attr(award.type, "WYSIWYG") && !game.Symbol->Attr(award.type, "Bonus");
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    // The award counts reels and segments from 0 and the grid from 1, hence the + 1. Cells that
    // FindCell does not find in the grid are skipped.
    for (const host::Cell& involved : award.involved)
        if (SymbolCell* const cell = FindCell(cells, involved.reel + 1, involved.segment + 1)) {
            cell->winningSymbol = true;
            (low ? cell->Ext<StepperCell>().lowWin : cell->Ext<StepperCell>().animated) = true;
        }
}

// Draws reel by reel, with the oversized rows around each reel's window. The optional afterCell
// step runs after each cell that has attributes, whichever way the cell was drawn.
void DrawStepperCells(WinCycle& self, StepperCellStep afterCell) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int layer = game.Layer("SymbolAnimation");
    // The dim lies one layer above the statics, so they darken, and is drawn before the winning
    // cells, which use that same layer.
    if (game.LYT.IsSet("WINCYCLE.SHOW_DIM") && !(game.MainUtility->returnFromBonus && game.MainUtility->tumbling))
        game.Platform->UI->DrawDimOnReelArea(layer + 1);
    StepperDrawSymbols& rows = utility.DrawSymbols->Ext<StepperDrawSymbols>();
    GameStage& stage = *game.Stage;
    const StepperWinCycle& stepper = Of(self);
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= ActiveSettings(game).reel.size(); ++reel) {
        rows.DrawOversizedAbove(reel);
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            const SymbolCell* const cell = FindCell(cells, reel, segment);
            if (!cell) continue;
            // A cell without the stepper extension counts as unmarked and is drawn as a static.
            const StepperCell& marks = cell->FindExt<StepperCell>() ? *cell->FindExt<StepperCell>() : StepperCell{};
            // The movie wins if a cell carries both marks, which can happen when several awards
            // are marked without clearing in between.
            if (marks.animated) {
                const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
                if (movie && stage.MovieExists(*movie))
                    self.DrawSymbolMovieAtPosition(reel, segment, *movie, layer + 1);
                else if (movie)
                    game.Print("<!> Warning: [{}] doesn't exist", *movie);
            } else if (marks.lowWin) {
                const std::string sprite = Of(self).GetLowWinSpriteForSegment(reel, segment);
                if (!stage.SpriteExists(sprite)) {
                    game.Print("<!> Warning: [{}] doesn't exist", sprite);
                } else if (stepper.LowWinFadeOverStatics) {
                    // The static goes down first and the pulsing sprite follows on the same layer,
                    // so the static shows through as the sprite fades.
                    self.DrawSymbolSpriteAtPosition(reel, segment, self.GetSpriteForPosition(reel, segment, nullptr), layer + 1);
                    self.DrawFadedSpriteAtPosition(reel, segment, sprite, layer + 1);
                } else {
                    self.DrawSymbolSpriteAtPosition(reel, segment, sprite, layer + 1);
                }
            } else {
                self.DrawSymbolSpriteAtPosition(reel, segment, self.GetSpriteForPosition(reel, segment, nullptr), layer);
            }
            if (afterCell) afterCell(self, reel, segment);
        }
        rows.DrawOversizedBelow(reel);
    }
    // Rewinding waits until the whole window is drawn, so cells that share a movie are not split
    // between its end and its start. The exchange empties the list, so a queued movie is not
    // rewound again in the next frame.
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) stage.RewindMovie(movie);
}

namespace {

Ref<State> Frame(WinCycle& self) {
    Game& game = self.game;
    if (!game.RollupPlayer->IsCelebrating()) game.Stage->StopSound("Celebration");
    return Of(self).common_StateFunction();
}

// Every award gets the same opaque white, so the colour does not tell awards apart.
host::Tint GetAwardColor(WinCycle&, const host::Award&) {
    return Surface::GenerateColor(1, 1, 1, 1);
}

void OnStateStart(WinCycle& self, State* previous) {
    Game& game = self.game;
    StepperWinCycle& stepper = Of(self);
    stepper.DrawAboveBelowOverride = true;
    game.VisibleSymbolAttr->HideAll();
    self.CelebrationMovie = "MobileCelebration";
    // The slot's movie is preferred and the stage is the fallback. DoCelebration draws from the
    // surface chosen here, so the choice must match the movie name set just above.
    stepper.CelebrationMovieAttr = game.Slot->MovieExists("MobileCelebration") ? Ref<Surface>(game.Slot) : Ref<Surface>(game.Stage);
    // Coming from MultiWinCycle, the celebration carries on from its current frame instead of
    // starting again.
    if (!IsNamed(previous, "MultiWinCycle")) stepper.CelebrationMovieAttr->RewindMovie(self.CelebrationMovie);
    stepper.common_OnStateStart(previous);
}

void OnStateEnd(WinCycle& self, State* next) {
    Of(self).DrawAboveBelowOverride = false;
    Of(self).common_OnStateEnd(next);
}

// With no award the marks are still cleared, which leaves the whole window as statics.
void MarkWinningSegments(WinCycle& self, const host::Award* award) {
    ClearStepperMarks(self.game);
    if (award) MarkStepperAward(self, *award);
}

// Hides the attributes again after the common step, whatever that step did to them, and passes its
// award on unchanged.
host::Award* Cycle(CycleAward& self, WinCycle& state) {
    host::Award* const award = self.Ext<StepperCycleAward>().common_CycleAward(state);
    self.game.VisibleSymbolAttr->HideAll();
    return award;
}

// The award itself is not needed, because the marks on the cells already say what to draw.
void DrawAward(WinCycle& self, const host::Award&) {
    DrawStepperCells(self);
}

// The sprite is named after the symbol in the window: HP1 gives HP1_LowWin.
std::string GetLowWinSpriteForSegment(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    return Cat(game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]), "_LowWin");
}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int symbol = self.GetSymbol(reel, segment);
    const bool special = game.Symbol->Attr(symbol, "Bonus") || game.Symbol->Attr(symbol, "PickBonus");
    // Compares the win of the whole act, not of the single award, with the bet; bonus and
    // pick-bonus symbols keep their movie even then.
    if (game.LYT.IsSet("WINCYCLE.FLASH_BELOW_BET") && game.CurrentAct().win <= game.Utility().GetBet() && !special) return {};
    std::string name = game.Stage->GetSymbolName(symbol);
    if (!game.Stage->MovieExists(name)) return {};
    return name;
}

// A zoomed movie stands one layer above the higher of the symbol movies and the bezel; the stage's movie plays, and one that
// has ended is rewound with the others, bar the bonus symbol's.
void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view movie, std::optional<int> layer) {
    DrawWinSymbolMovie(self, reel, segment, movie, layer, {.owner = self.game.Stage.get(), .zoomLayerOffset = 1});
}

// Shared by the plain and the faded sprite, so both land on the same spot: the cell's point plus
// the sprite's own offset.
void DrawPlaced(WinCycle& self, int reel, int segment, std::string_view sprite, std::optional<int> layer, const Tint& color) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    const Point offset = SpriteOffset(game, sprite);
    game.Stage->DrawSprite(sprite, cell.x + offset.x, cell.y + offset.y, layer.value_or(game.Layer("SymbolAnimation")), color, nullptr,
                           settings.horizontalSymbolScale, settings.verticalSymbolScale);
}

void DrawSymbolSpriteAtPosition(WinCycle& self, int reel, int segment, std::string_view sprite, std::optional<int> layer) {
    DrawPlaced(self, reel, segment, sprite, layer, {});
}

void DrawFadedSpriteAtPosition(WinCycle& self, int reel, int segment, std::string_view sprite, std::optional<int> layer) {
    Game& game = self.game;
    // The frequency is the number of pulses in one cycle length. A length of 2 and a frequency of
    // 4 give a period of 0.5: alpha is 1 at the start, 0 at 0.25 and 1 again at 0.5. The absolute
    // value keeps it from going negative.
    const double period = self.CycleLength / game.LYT.Number("WINCYCLE.FADE_ROYALS_FREQUENCY");
    const double alpha = std::abs(std::cos(std::numbers::pi * (game.Now() - self.blendTimer) / period));
    DrawPlaced(self, reel, segment, sprite, layer, Surface::GenerateColor(alpha, 1, 1, 1));
}

void DoCelebration(WinCycle& self) {
    Game& game = self.game;
    StepperWinCycle& stepper = Of(self);
    // Falls back to the stage if no surface has been chosen yet.
    Surface& owner = stepper.CelebrationMovieAttr ? *stepper.CelebrationMovieAttr : static_cast<Surface&>(*game.Stage);
    const int layer = game.Layer("Celebration");
    const host::Point at = self.CelebrationPosition;
    owner.DrawMovie(self.CelebrationMovie, at.x, at.y, layer, 1, 1, {}, nullptr);
    host::Control* const control = game.host.control;
    // The top part is drawn only with a glass display and a movie for it, moved up by the glass
    // offset.
    if (control && control->DrawGlass() && owner.MovieExists("CelebrationTop")) {
        owner.DrawMovie("CelebrationTop", at.x, at.y - control->GlassOffset(), layer, 1, 1, {}, nullptr);
        if (owner.MovieIsDone("CelebrationTop")) owner.RewindMovie("CelebrationTop");
    }
    // A roll-up sound with a measurable length takes the place of the celebration sound when beat
    // mapping is on.
    const bool beatMapped =
        game.LYT.IsSet("SOUND.BEAT_MAPPING_CELEBRATION") && game.Stage->GetSoundDuration(game.RollupPlayer->UnderscoreName) != 0;
    if (!beatMapped && !owner.IsSoundPlaying("Celebration")) owner.PlaySound("Celebration");
    // Rewinding a finished movie makes it loop for as long as the celebration is drawn.
    if (owner.MovieIsDone(self.CelebrationMovie)) owner.RewindMovie(self.CelebrationMovie);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    StepperWinCycle& stepper = Of(winCycle);
    host::Scenes& scenes = LayoutScenes(game);
    // The common handlers have to be saved before the slots are overwritten below; saved later,
    // OnStateStart and the others would call themselves without end.
    stepper.common_StateFunction = winCycle.exec.Get();
    stepper.common_OnStateStart = winCycle.OnStateStart.Get();
    stepper.common_OnStateEnd = winCycle.OnStateEnd.Get();
    stepper.common_DrawAward = winCycle.DrawAward.Get();
    stepper.LowWinBetMultiplier = scenes.GetSceneFloat("LOW_WIN", "BET_MULTIPLIER");
    stepper.LowWinFadeOverStatics = scenes.GetSceneBool("LOW_WIN", "FADE_LOW_WIN_OVER_STATICS");
    stepper.GetLowWinSpriteForSegment = GetLowWinSpriteForSegment;

    winCycle.exec = Frame;
    winCycle.GetAwardColor = GetAwardColor;
    winCycle.OnStateStart = OnStateStart;
    winCycle.OnStateEnd = OnStateEnd;
    winCycle.MarkWinningSegments = MarkWinningSegments;
    winCycle.DrawAward = DrawAward;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
    winCycle.DrawSymbolSpriteAtPosition = DrawSymbolSpriteAtPosition;
    winCycle.DrawFadedSpriteAtPosition = DrawFadedSpriteAtPosition;
    winCycle.DoCelebration = DoCelebration;

    CycleAward& cycle = *winCycle.CycleAward;
    // Saved before exec is replaced, for the same reason: Cycle calls it to get the award.
    cycle.Ext<StepperCycleAward>().common_CycleAward = cycle.exec.Get();
    cycle.exec = Cycle;

    game.Debug->Flags.TraceStateMachine = true;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
