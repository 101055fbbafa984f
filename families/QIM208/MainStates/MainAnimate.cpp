// A winning dollar row slides its dollar sign to the row's first significant value while the intros play, and the state
// waits for the slide. A progressive row keeps its values still, and its own intro comes after a delay.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"
#include "host/Scenes.h"

namespace rw::QIM208 {
namespace {

// Runs the family's part of the win intros: it finds the rows to present, slides their dollar
// signs and delays the progressive's movie. OnStateStart fills awardDollars and progressiveAwards
// in the shared row tables and starts the timer; each ProcessAnimations pass then draws the slides
// and keeps the state unfinished while one still runs. The win cycle reads the same two lists
// later, so they must stay filled after this state ends. DollarPlace gives both states the same
// drawing point.
std::string IntroOf(const RowTables::DollarRecord& dollar) {
    return Cat("SFIntro", dollar.endReel);
}

// A slide movie that the host lacks never holds the state.
bool Sliding(Game& game, const RowTables::DollarRecord& dollar) {
    return game.Stage->MovieExists(IntroOf(dollar)) && !game.Stage->MovieIsDone(IntroOf(dollar));
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", false);
    RowTables& rows = RowsOf(game);
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    // A win on the last reel marks the whole row as won. The first cell must be marked before the
    // scan below, which skips a dollar row whose lead cell has no win.
    for (int segment = 1; segment <= Rows; ++segment)
        if (cells[Reels][segment].win) cells[1][segment].win = true;
    RowAnimate& animate = self.As<Animate>().Ext<RowAnimate>();
    rows.awardDollars = {};
    rows.progressiveAwards = {};
    animate.timer = game.Now();
    animate.progressivePlayed = false;
    for (int segment = 1; segment <= Rows; ++segment) {
        const int lead = visible[1][segment];
        if (lead == rows.dollarSymbol && cells[1][segment].win) {
            for (int reel = 2; reel <= Reels; ++reel)
                if (cells[reel][segment].win) {
                    // The number is one less than the reel of the first winning value: if that
                    // value is on reel 4, endReel is 3 and the movie is SFIntro3. Rewinding makes
                    // a movie that ran for an earlier win start afresh.
                    const RowTables::DollarRecord dollar{.segment = segment, .endReel = reel - 1};
                    game.Stage->RewindMovie(IntroOf(dollar));
                    rows.awardDollars.push_back(dollar);
                    break;
                }
        } else if (lead == rows.progressiveSymbol) {
            // The row is recorded whether it won or not. Clearing the win marks from reel 2 on
            // keeps its values still, while the lead cell keeps its own mark.
            rows.progressiveAwards.push_back({.segment = segment});
            for (int reel = 2; reel <= Reels; ++reel) {
                SymbolCell& cell = cells[reel][segment];
                cell.show = true;
                cell.win = cell.animatedWin = false;
            }
        }
    }
}

void DrawShiftingDollars(Animate& self) {
    Game& game = self.game;
    for (const RowTables::DollarRecord& dollar : RowsOf(game).awardDollars) {
        const Point at = DollarPlace(game, dollar.segment);
        game.Stage->DrawMovie(IntroOf(dollar), at.x, at.y, game.Layer("SymbolAnimation"), 1, 1);
    }
}

void ProcessAnimations(Previous<&Animate::ProcessAnimations> previous, Animate& self) {
    self.Ext<RowAnimate>().DrawShiftingDollars();
    previous(self);
    Game& game = self.game;
    // This comes after the wrapped call, so that a slide still running overrules a Finished set
    // there.
    for (const RowTables::DollarRecord& dollar : RowsOf(game).awardDollars)
        if (Sliding(game, dollar)) self.Finished = false;
}

std::optional<std::string> IntroMovie(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    std::string movie = Cat(game.Stage->GetSymbolName(*symbol), "Intro");
    if (!SymbolSurface(game).MovieExists(movie)) return std::nullopt;
    return movie;
}

// Nothing is drawn for a progressive cell until its delay has passed; its movie then plays, with its sound once.
bool DelayProgressive(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment, std::string_view name,
                      std::optional<int> layer) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (symbol && *symbol == RowsOf(game).progressiveSymbol) {
        RowAnimate& animate = self.Ext<RowAnimate>();
        // With the timer at 10 and a wait of 1.5, nothing is drawn up to and including 11.5. The
        // played flag belongs to the state, not to a cell, so several progressive rows share one
        // sound.
        if (game.Now() - animate.timer <= animate.ProgressiveWaitDuration) return true;
        if (!std::exchange(animate.progressivePlayed, true)) game.Stage->PlaySound("JP1Intro");
    }
    return previous(self, reel, segment, name, layer);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    RowAnimate& rows = animate.Ext<RowAnimate>();
    rows.ProgressiveWaitDuration = LayoutScenes(game).GetSceneFloat("JACKPOT_FEATURE", "DELAY");
    rows.DrawShiftingDollars = DrawShiftingDollars;
    animate.OnStateStart.Wrap(OnStateStart);
    animate.ProcessAnimations.Wrap(ProcessAnimations);
    animate.GetMovieForPosition = IntroMovie;
    animate.DrawSymbolMovieAtPosition.Wrap(DelayProgressive);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace

// The point depends on the row alone, not on endReel, so the sideways movement lies in the movie
// itself.
Point DollarPlace(Game& game, int segment) {
    const CellPoint& cell = ActiveSettings(game).Cell(1, segment);
    const Point offset = RowSettingsOf(game).SF1AwardOffest;
    return {cell.x + offset.x, cell.y + offset.y};
}

}  // namespace rw::QIM208
