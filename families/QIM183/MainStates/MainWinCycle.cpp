// The family's win cycle, for either stage: its own frame, which draws an award before it moves on, swaps the left message in
// every act and silences the underscore while the act's climb pick is still to come; its own choice of a cell's movie, with
// no suppression below the bet and with the pick-bonus symbol shown as the plain symbol 0 while another symbol's award is
// shown and without its text after the pick; the underscore ducked under a roll-up; and a zoom about a shifted centre.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/CellMovie.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM183/QIM183.h"
#include "host/Host.h"

namespace rw::QIM183 {

host::Point GetSymbolOffset(Game& game, int reel, int segment, double scaleX, double scaleY, host::Point offsetScale) {
    return game.MainStates.winCycle->Ext<SymbolOffset>().GetSymbolOffset(reel, segment, scaleX, scaleY, offsetScale);
}

host::Point ZoomCentreScale(Game& game, std::string_view movie) {
    if (game.Symbol->GetAnimationProperties(movie).x == 0) return {1, 1};
    return {game.LYT.Number("PRESENTATION.ANIMATE.ZOOM.CENTER_OFFSET.SCALEX"),
            game.LYT.Number("PRESENTATION.ANIMATE.ZOOM.CENTER_OFFSET.SCALEY")};
}

namespace {

// About the cell's own centre when the zoom overlaps; else away from the reel area's centre, shifted by `offsetScale`.
host::Point SymbolOffsetBody(WinCycle& self, int reel, int segment, double scaleX, double scaleY, host::Point offsetScale) {
    Game& game = self.game;
    Animate& animate = *game.MainStates.animate;
    if (!animate.centerPoint) animate.centerPoint = animate.GetCenterPoint();
    const Settings& settings = *game.Settings2;
    if (game.LYT.IsSet("WINCYCLE.ZOOM.OVERLAP"))
        return {-(settings.symbolWidth * (scaleX - 1) / 2), -(settings.symbolHeight * (scaleY - 1) / 2)};
    const CellPoint& cell = settings.Cell(reel, segment);
    return {(cell.x - offsetScale.x * animate.centerPoint->x) * (scaleX - 1),
            (cell.y - offsetScale.y * animate.centerPoint->y) * (scaleY - 1)};
}

// The framework's drawing of a zoomed movie asks here where it goes.
host::Point ZoomOffset(WinCycle& self, int reel, int segment, double scaleX, double scaleY, std::optional<std::string_view> movie) {
    Game& game = self.game;
    return GetSymbolOffset(game, reel, segment, scaleX, scaleY, movie ? ZoomCentreScale(game, *movie) : host::Point{1, 1});
}

// A zoomed movie goes one layer above the symbol animations and the bezel, whatever the layout's offset; the bonus symbol's
// plain movie holds its last frame.
void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view movie, std::optional<int> layer) {
    DrawWinSymbolMovie(self, reel, segment, movie, layer, {.zoomLayerOffset = 1});
}

void DuckUnderscore(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    Game& game = self.game;
    if (!game.RollupPlayer->IsRollingUp() || game.RollupPlayer->IsCelebrating() || !game.Utility().UnderscoreVoice) return;
    const bool main = game.StageName() == "Main";
    game.UnderscoreMusic->SetUnderscoreVolume(
        game.LYT.Number(main ? "SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP" : "SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP", 1), std::nullopt);
}

// The act's climb pick is still to come: the music stops until the pick's own starts.
void SilenceBeforePick(Game& game) {
    Act* const act = game.FindCurrentAct();
    StageUtility& main = *game.MainUtility;
    if (!act || !act->Ext<ClimbPickAct>().pickBonus || PickBonusOf(game).PickedBonusForCurrentAct() || MysteryOf(game).returnFromPick ||
        !main.UnderscoreVoice)
        return;
    game.Stage->StopVoice(main.UnderscoreVoice);
    main.UnderscoreVoice = {};
}

Ref<State> Frame(WinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    RollupPlayer& rollup = *game.RollupPlayer;
    self.zoomScale.reset();
    (*utility.CommonRender)();
    rollup.Update();
    const double now = game.Now();
    if (!rollup.IsRollingUp() && self.rollupEndTime == -1) self.rollupEndTime = now;

    if (const Award* const award = game.CurrentAward()) {
        self.DrawAward(*award);
        if (now > utility.timer + self.CycleLength) {
            if (const Award* const next = (*self.CycleAward)(self))
                game.SystemText->Update->ShowWin(*next, utility.CurrentLine, self.GetAwardColor(*next));
            else
                game.Debug->Break();
        }
    } else {
        utility.allAwardsShown = true;
    }

    SwapMessageAndCelebrate(self, now, false);

    if (!rollup.IsRollingUp() && !game.TransitionPlaying && game.Platform && game.Platform->Input && self.ActEndsRound())
        game.Platform->Input->Enable(true);
    if (!rollup.IsRollingUp()) SilenceBeforePick(game);
    return self.SubDeriveNextState(self.Name);
}

// A movie by the cell's symbol, of those the stage has: the bonus symbol's loop or win-cycle movie first; then the plain
// movie where the animations loop, else the loop or the win-cycle movie. A pick-bonus symbol shows the plain symbol 0 while
// another symbol's award is shown, and itself without its text after the pick.
std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    const std::string name(stage.GetSymbolName(*symbol));
    std::string movie;
    if (*symbol == stage.GetBonusSymbol()) {
        if (stage.MovieExists(Cat(name, "Loop")))
            movie = Cat(name, "Loop");
        else if (stage.MovieExists(Cat(name, "WinCycle")))
            movie = Cat(name, "WinCycle");
    }
    if (movie.empty()) movie = ActiveSettings(game).animationsLoop ? name : Cat(name, self.UseLoopMovie() ? "Loop" : "WinCycle");
    if (stage.CheckSymbolAttr(*symbol, "PickBonus")) {
        if (MysteryOf(game).returnFromPick) movie = Cat(name, "NoText");
        const host::Award* const award = game.CurrentAward();
        if (!award || award->type != *symbol) movie = stage.GetSymbolName(0);
    }
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

// A climb pick still to come is played before the win cycle hands over to anything else (a payline change, a swipe): the
// round would otherwise end without the pick that it pays.
Ref<State> PickFirst(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    const bool staying = name == self.Name || name == "invalid" || name == "pickBonusIntro";
    if (staying || game.InBonus() || !ClimbPickPending(game)) return previous(self, name);
    PickBonusOf(game).InitPickBonus();
    return previous(self, "pickBonusIntro");
}

// The pick belongs to the round: a payline screen asked for by a bet change waits until it has played.
bool PickBeforeRest(Previous<&WinCycle::RoundAtRest> previous, WinCycle& self) {
    return previous(self) && !ClimbPickToCome(self.game);
}

void Load(Game& game) {
    // A copy of the win cycle as the earlier layers left it, which stays reachable for later layers.
    game.MainStates.winCycle = extendWithId(game.MainStates.winCycle, "QIM183.winCycle");
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.exec = Frame;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.Ext<SymbolOffset>().GetSymbolOffset = SymbolOffsetBody;
    winCycle.GetOffset = ZoomOffset;
    winCycle.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
    winCycle.OnStateStart.Wrap(DuckUnderscore);
    winCycle.DeriveNextState.Wrap(PickFirst);
    winCycle.RoundAtRest.Wrap(PickBeforeRest);
    winCycle.BackgroundOverlayAsset = game.LYT.Text("WINCYCLE.FLASH_ROYALS_WITH_ASSET", "");
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM183
