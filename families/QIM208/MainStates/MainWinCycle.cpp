// The win cycle keeps each slid dollar sign looping beside its row's value and writes each progressive row's amount; one
// win box frames an award's whole row. Every winner animates at once, and the celebration has sounds of its own.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw::QIM208 {
namespace {

// Presents the wins after the intros, adding row-wide drawing to the common win cycle. Load
// extends the state and fills its slots; OnStateStart then sets names, sounds and banner, and
// PresentRows draws the dollar signs and progressive amounts before the wrapped exec on each pass.
// The rows come from awardDollars and progressiveAwards, which the animate state fills, so that
// state has to run first. RowWinCycle holds the row drawing functions and the celebration's sound,
// and the drawing is called through its slots, so a function put there later replaces the one set
// here.
constexpr std::string_view Id = "QIM208.winCycle";

RowWinCycle& RowCycle(WinCycle& self) {
    return self.Ext<RowWinCycle>();
}

// The progressive amount that every progressive row shows, won or not: the art's fixed figure, not the award's win.
constexpr std::string_view ProgressiveAmount = "$10,000";

void DrawShiftedDollars(WinCycle& self) {
    Game& game = self.game;
    const int layer = game.Layer("SymbolAnimation");
    for (const RowTables::DollarRecord& dollar : RowsOf(game).awardDollars) {
        // endReel is the number the slide used, so a sign that slid with SFIntro3 goes on with
        // SFLoop3 at the same point. A false from DrawMovie rewinds the movie, which makes it
        // loop.
        const std::string movie = Cat("SFLoop", dollar.endReel);
        const Point at = DollarPlace(game, dollar.segment);
        if (!game.Stage->DrawMovie(movie, at.x, at.y, layer, 1, 1)) game.Stage->RewindMovie(movie);
    }
    const RowSettings& settings = RowSettingsOf(game);
    for (const RowTables::ProgressiveRecord& progressive : RowsOf(game).progressiveAwards) {
        const CellPoint& cell = ActiveSettings(game).Cell(1, progressive.segment);
        game.Stage->DrawString("JackpotFont", ProgressiveAmount, cell.x + settings.JP1AwardOffest.x, cell.y + settings.JP1AwardOffest.y,
                               layer + 1, Align::VCenter, {}, settings.JackpotFont.x, settings.JackpotFont.y);
    }
}

Ref<State> PresentRows(Previous<&State::exec> previous, State& self) {
    RowCycle(self.As<WinCycle>()).DrawShiftedDollars();
    return previous(self);
}

void DrawWinBoxRow(WinCycle& self, std::optional<int>, int reel, int segment, const host::Tint& color, bool, bool) {
    // The indicator is drawn by cell, but only the last reel's cell gets past this test, which
    // gives one box per row. ModifyAwardList strips leading zeros from the left, so the last
    // reel's cell is the last one an award would lose. The box itself is placed from reel 1.
    if (reel != Reels) return;
    Game& game = self.game;
    const CellPoint& cell = ActiveSettings(game).Cell(1, segment);
    const Point offset = RowSettingsOf(game).winboxOffset;
    if (game.Stage->MovieIsDone("WinBoxRow")) game.Stage->RewindMovie("WinBoxRow");
    game.Stage->DrawMovie("WinBoxRow", cell.x + offset.x, cell.y + offset.y, game.Layer("WinBox"), 1, 1, color);
}

void DrawWinIndicator(WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split, bool triple) {
    RowCycle(self).DrawWinBoxRow(symbol, reel, segment, color, split, triple);
}

// The value cells of the first progressive row draw nothing.
std::optional<std::string> LoopMovie(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const List<RowTables::ProgressiveRecord>& progressive = RowsOf(game).progressiveAwards;
    if (reel > 1 && !progressive.empty() && progressive.front().segment == segment) return std::string();
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    // A symbol named JP1 gives JP1Loop, the name that ResoundProgressiveLoop listens for.
    return Cat(game.Stage->GetSymbolName(*symbol), "Loop");
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    WinCycle& winCycle = self.As<WinCycle>();
    RowWinCycle& rows = RowCycle(winCycle);
    winCycle.CelebrationMovie = "Celebration";
    rows.CelebrationSound = "Celebration";
    rows.CelebrationFont = "CelebrationFont";
    if (game.Utility().highestWin == RowsOf(game).progressiveSymbol) game.Stage->PlaySound("JP1Loop");
    // If this leaves the banner manager frozen, the next spin's start turns the banner off and
    // lets the cycle go on.
    if (game.RollupPlayer->IsCelebrating()) game.BannerManager->GoTo("BigWinBanner", true);
    winCycle.ContinuousAnimation = true;
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", false);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    // highestWin can be empty, or -1 once MainSpin has let a held banner go; neither may reach the
    // symbol name lookup.
    if (const std::optional<int> symbol = game.Utility().highestWin; symbol && *symbol >= 0) {
        const std::string loop = Cat(game.Stage->GetSymbolName(*symbol), "Loop");
        if (game.Stage->IsSoundPlaying(loop)) game.Stage->StopSound(loop);
    }
}

// Every marked cell plays its loop on the animation layer, a winner or not.
void DoContinuousAnimation(WinCycle& self, const host::Award*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int layer = game.Layer("SymbolAnimation");
    const bool hideStatics = game.LYT.Is("WINCYCLE.HIDE_STATICS", "TRUE");
    for (int reel = 1; reel <= utility.AnimateMatrix.size(); ++reel)
        for (int segment = 1; segment <= utility.AnimateMatrix[reel].size(); ++segment) {
            if (!utility.AnimateMatrix[reel][segment]) continue;
            self.DrawSymbolMovieAtPosition(reel, segment, self.GetMovieForPosition(reel, segment).value_or(""), layer);
            if (hideStatics) game.VisibleSymbolAttr->Hide(reel, segment);
        }
}

void DoCelebration(WinCycle& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const int layer = game.Layer("Celebration");
    const host::Point at = self.CelebrationPosition;
    slot.DrawMovie(self.CelebrationMovie, at.x, at.y, layer, 1, 1);
    // Rewinding once the movie is done makes it loop for as long as the celebration is drawn; the
    // sound below is restarted in the same way.
    if (slot.MovieIsDone(self.CelebrationMovie)) slot.RewindMovie(self.CelebrationMovie);
    host::Control* const control = game.host.control;
    if (control && control->DrawGlass()) {
        // The top movie is moved up by the glass offset: with y at 400 and an offset of 1000, it
        // is drawn at -600.
        slot.DrawMovie("CelebrationTop", at.x, at.y - control->GlassOffset(), layer, 1, 1);
        if (slot.MovieIsDone("CelebrationTop")) slot.RewindMovie("CelebrationTop");
    }
    const std::string& sound = RowCycle(self).CelebrationSound;
    if (!slot.IsSoundPlaying(sound)) slot.PlaySound(sound);
}

void DimNonWinningSymbols(WinCycle& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const Point at = settings.reelStripStart;
    const int layer = game.Layer("ReelFade");
    if (game.Stage->SpriteExists("ReelFade")) return game.Stage->DrawSprite("ReelFade", at.x, at.y, layer, {}, nullptr, 1, 1);
    // There is one divider fewer than there are reels or rows: three rows of 150 with dividers of
    // 5 make 3 x 150 + 2 x 5 = 460. The dim sprite is stretched to that size, so a sprite 46 high
    // is scaled by 10.
    const double width = settings.symbolWidth * Reels + settings.dividerWidth * (Reels - 1);
    const double height = settings.symbolHeight * Rows + settings.dividerHeight * (Rows - 1);
    const double dimSize = game.Slot->GetSpriteWidth("common_Dim");
    const double dimHeight = game.Slot->GetSpriteHeight("common_Dim");
    // Both sizes are divisors below, so nothing is dimmed when either is zero.
    if (dimSize <= 0 || dimHeight <= 0) return;
    game.Slot->DrawSprite("common_Dim", at.x, at.y, layer, {}, nullptr, width / dimSize, height / dimHeight);
}

// The progressive loop sound starts again with each pass of its movie.
void ResoundProgressiveLoop(Previous<&WinCycle::DrawSymbolMovieAtPosition> previous, WinCycle& self, int reel, int segment,
                            std::string_view name, std::optional<int> layer) {
    previous(self, reel, segment, name, layer);
    // MoviesToRewind is read after the wrapped call, so it is seen as that call leaves it. The
    // first sound comes from OnStateStart when the progressive is the highest win.
    if (name == "JP1Loop" && self.MoviesToRewind.contains("JP1Loop")) self.game.Stage->PlaySound("JP1Loop");
}

void Load(Game& game) {
    // The state is replaced here, so the reference below has to be taken afterwards for the wraps
    // to land on the extended state.
    game.MainStates.winCycle = extendWithId(game.MainStates.winCycle, Id);
    WinCycle& winCycle = *game.MainStates.winCycle;
    RowWinCycle& rows = RowCycle(winCycle);
    rows.DrawShiftedDollars = DrawShiftedDollars;
    rows.DrawWinBoxRow = DrawWinBoxRow;
    winCycle.exec.Wrap(PresentRows);
    winCycle.DrawWinIndicator = DrawWinIndicator;
    winCycle.GetMovieForPosition = LoopMovie;
    winCycle.OnStateStart.Wrap(OnStateStart);
    winCycle.OnStateEnd.Wrap(OnStateEnd);
    winCycle.DoContinuousAnimation = DoContinuousAnimation;
    winCycle.DoCelebration = DoCelebration;
    winCycle.DimNonWinningSymbols = DimNonWinningSymbols;
    winCycle.DrawSymbolMovieAtPosition.Wrap(ResoundProgressiveLoop);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM208
