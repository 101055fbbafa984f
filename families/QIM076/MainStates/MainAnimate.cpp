// The animate state runs the pan clock from its start, and each cell that breaking a super symbol rewrote plays the win
// overlay beside it. Major, Split and Wild cells play single-source movies.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "families/QIM060/QIM060.h"
#include "families/QIM076/QIM076.h"

namespace rw {

// Runs the animate state's two side jobs, both passed through named events: a win overlay on cells
// that breaking changed, and the pan clock of super symbols. Starting the state starts the clock,
// then compares the saved cell indices with the present ones and triggers an overlay event for
// each difference. That event's handler starts this coroutine, which redraws the movie once a
// frame until the stage reports it done. The clock advances from movie lookups made while an
// animate state is current, and ends with the state.
Routine PlayOverLayMovies(Game& game, int reel, int segment, std::string movie) {
    while (!game.Stage->MovieIsDone(movie)) {
        game.Symbol->Animate(reel, segment, movie, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        co_await NextFrame;
    }
}

namespace {

constexpr std::string_view Id = "QIM076.animate";
constexpr std::string_view Overlay = "aWinOverlay";

void HandlePlayOverLayMovieForSS(Game& game, const EventArgs& event) {
    // The name is copied into a string that the coroutine owns, since it is read again on later
    // frames, after this handler has returned.
    CoRoutineHandle(game, PlayOverLayMovies(game, event.p1.Int(), event.p2.Int(), std::string(event.p3.Text())));
}

void HandleAnimateCallForPanning(Game& game, const EventArgs&) {
    AdvancePan(game);
}

// The cells whose index differs from the one saved before super symbols were broken.
void PlayOverlaysOnBrokenCells(Game& game) {
    auto* const stacks = game.VisibleSymbolAttr->StacksOfStage();
    if (!stacks) return;
    const auto saved = stacks->find(&CellFieldOf<&SymbolCell::index>());
    // Without saved indices there is nothing to compare, and the check for empty also guards the
    // read of entry 1 below.
    if (saved == stacks->end() || saved->second.empty()) return;
    const Grid<std::any>& before = saved->second[1];
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            const std::any* const was = FindCell(before, reel, segment);
            const SymbolCell* const cell = FindCell(cells, reel, segment);
            // The pointer form of any_cast gives null for a value that is not an int, so such a
            // cell is skipped instead of throwing.
            const int* const index = was ? std::any_cast<int>(was) : nullptr;
            // A cell saved with index 4 that now holds 7 triggers the overlay; one that still
            // holds 4 does not.
            if (index && cell && *index != cell->index) game.Event->Trigger("PlayOverLayMovieForSS", reel, segment, Overlay);
        }
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* last) {
    Game& game = state.game;
    StartPan(game);
    previous(state, last);
    // With this layout flag set, the main spin does not break super symbols before parsing awards,
    // so the comparison is skipped too.
    if (!game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) PlayOverlaysOnBrokenCells(game);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    EndPan(state.game);
    previous(state, next);
}

bool Animating(const Ref<State>& state) {
    return state && state->Name == "animate";
}

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    std::optional<std::string> movie;
    if (const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment)) {
        movie = game.Stage->GetSymbolName(*symbol);
        if (TakesSingleSourceArt(game, *symbol)) *movie += "_SS";
        // There is no fallback to the plain name: if "M1_SS" is missing, the cell gets no movie
        // even where "M1" exists.
        if (!game.Stage->MovieExists(*movie)) movie.reset();
    }
    // Triggered even when no movie was found, so a cell without art still moves the pan on.
    if (Animating(game.CurrentMainState) || Animating(game.CurrentBonusState)) game.Event->Trigger("AnimateCallForPanning");
    return movie;
}

void Load(Game& game) {
    game.MainStates.animate = extendWithId(game.MainStates.animate, Id);
    // Taken after the reassignment, so that the wraps below land on the extended state.
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(OnStateStart);
    animate.OnStateEnd.Wrap(OnStateEnd);
    animate.GetMovieForPosition = GetMovieForPosition;

    SplitSuperSymbolEvents& handlers = game.Ext<SplitSuperSymbolEvents>();
    handlers.HandlePlayOverLayMovieForSS = HandlePlayOverLayMovieForSS;
    handlers.HandleAnimateCallForPanning = HandleAnimateCallForPanning;
    game.Event->New("PlayOverLayMovieForSS");
    game.Event->New("AnimateCallForPanning");
    game.Event->Register("PlayOverLayMovieForSS", handlers.HandlePlayOverLayMovieForSS);
    game.Event->Register("AnimateCallForPanning", handlers.HandleAnimateCallForPanning);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
