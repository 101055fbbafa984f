// A winning super symbol plays one movie over its visible part. With singles in the win cycle it is broken up into ordinary
// symbols half a second before its movie ends, while the movie fades out, or at the state's end after a slam. The routines
// beside the state end when it finishes or is slammed.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainParseAwards.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

constexpr std::string_view Id = "MainStates.animate.SuperSymbols";
constexpr double FadeTime = 0.5;

bool Singles(Game& game) {
    return game.LYT.IsSet("SUPERSYMBOLS.SINGLES_IN_WINCYCLE");
}

void BreakUp(Animate& self) {
    Supers(self.game).ReplaceSuperSymbols(true);
    self.Ext<SuperSingles>().ReplacedSuperSymbols = true;
}

// The movie fades over its last half second, from the moment the symbols under it become ordinary ones.
bool DrawSuperSymbolMovieAtPosition(Animate& self, int reel, int row, std::string_view movie, SuperSize size) {
    Game& game = self.game;
    double alpha = 1;
    if (Singles(game)) {
        const double length = game.Stage->GetMovieDuration(movie);
        const double elapsed = game.Now() - self.animatestarttimer.value_or(game.Now());
        if (elapsed > length - FadeTime) {
            if (!self.Ext<SuperSingles>().ReplacedSuperSymbols) BreakUp(self);
            alpha = std::max(0.0, (length - elapsed) / FadeTime);
        }
    }
    return game.Symbol->Ext<SuperDraw>().Animate(reel, row, movie, size, alpha);
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* before) {
    previous(state, before);
    Animate& self = state.As<Animate>();
    Game& game = self.game;
    const SuperAnimate& supers = self.Ext<SuperAnimate>();
    self.Ext<SuperSingles>().ReplacedSuperSymbols = false;
    StageUtility& utility = game.Utility();
    // Stacks play their own movies in this state.
    if (game.LITE || !supers.SuperSymbolMovies.empty() || (utility.stackMovies && !utility.stackMovies->empty())) return;
    if (utility.HasSymbolAttr())
        for (const List<SymbolCell>& reel : utility.SymbolAttr())
            for (const SymbolCell& cell : reel)
                if (cell.animatedWin) return;
    self.Finished = true;
    if (utility.highestWin) game.Stage->StopSound(utility.parseAwards->GetWinSoundForSymbolType(*utility.highestWin));
}

void ProcessAnimations(Previous<&Animate::ProcessAnimations> previous, Animate& self) {
    previous(self);
    Game& game = self.game;
    if (!game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM") && Supers(game).On() && Singles(game)) {
        Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
        for (int reel = 1; reel <= cells.size(); ++reel)
            for (int row = 1; row <= cells[reel].size(); ++row) {
                const SymbolCell& cell = cells[reel][row];
                if (!cell.win || (cell.animatedWin && self.GetMovieForPosition(reel, row))) continue;
                if (self.DrawSymbolMovieAtPosition(reel, row, cell.name)) self.Finished = false;
            }
    }
    self.Ext<SuperAnimate>().ProcessSuperSymbols();
}

std::string FinishState(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    SuperAnimate& supers = self.Ext<SuperAnimate>();
    if (self.Finished || self.Slammed) {
        if (Singles(self.game) && !self.Ext<SuperSingles>().ReplacedSuperSymbols && !supers.SuperSymbolMovies.empty()) {
            BreakUp(self);
            self.game.Print("Slam Animate -- SuperSymbol Replace");
        }
        supers.SuperSymbolMovies.clear();
        // Whatever plays beside the state ends with it.
        self.game.SlotState->DropRoutines(self);
    }
    return previous(self, next);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    state.Ext<SuperAnimate>().SuperSymbolMovies.clear();
}

void Load(Game& game) {
    game.MainStates.animate = extendWithId(game.MainStates.animate, Id);
    Animate& animate = *game.MainStates.animate;
    SuperAnimate& supers = animate.Ext<SuperAnimate>();
    supers.GetSuperSymbolMovie = EnterSuperSymbolMovie;
    supers.DrawSuperSymbolMovieAtPosition = DrawSuperSymbolMovieAtPosition;
    supers.ProcessSuperSymbols = ProcessSuperSymbolMovies;
    animate.OnStateStart.Wrap(OnStateStart);
    animate.ProcessAnimations.Wrap(ProcessAnimations);
    animate.FinishState.Wrap(FinishState);
    animate.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
