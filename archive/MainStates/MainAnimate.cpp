// The older animate state. Beside the current one: its symbol movies draw on the layer "SymbolAnimation_Intro" while it
// runs, where the layout has one; a stage with a super stack never skips it; and once a winning cell's movie has played, a tumbling stage
// shows the cell's win-cycle movie, holding the state until that movie has played too.
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// What only the older animate state keeps: `animate.Ext<OlderAnimate>()`.
struct OlderAnimate {
    // The layer "SymbolAnimation" as it was when the state started.
    std::optional<int> SavedAnimLayer;
};

// A layout without an intro layer, as the current ones, keeps the animation layer.
void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* before) {
    Game& game = state.game;
    if (game.LYT.Has("LAYERS.SymbolAnimation_Intro")) {
        state.Ext<OlderAnimate>().SavedAnimLayer = game.Layer("SymbolAnimation");
        game.LYT.Set("LAYERS.SymbolAnimation", game.Layer("SymbolAnimation_Intro"));
    }
    previous(state, before);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    if (const std::optional<int> saved = std::exchange(state.Ext<OlderAnimate>().SavedAnimLayer, std::nullopt))
        state.game.LYT.Set("LAYERS.SymbolAnimation", *saved);
}

// Outside the reduced presentation, a stage without super stacks and without a cell to animate has nothing to show.
bool CheckForSkip(Animate& self) {
    Game& game = self.game;
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    return !game.LITE && (!stacks || stacks->empty());
}

bool ShouldShowWinCycleAnimOnLastFrame(Animate& self) {
    const StageUtility& utility = self.game.Utility();
    return utility.tumbling || utility.CheckFeature("Ways");
}

// A ways stage shows the win-cycle movie for as long as other movies keep the state; a tumbling one until it has played.
void ShowWinCycleAnimOnLastFrame(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const Ref<WinCycle> winCycle = game.States().winCycle;
    if (!winCycle) return;
    const std::optional<std::string> movie = winCycle->GetMovieForPosition(reel, segment);
    if (movie && self.DrawSymbolMovieAtPosition(reel, segment, *movie) && game.Utility().tumbling) self.Finished = false;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(OnStateStart);
    animate.OnStateEnd.Wrap(OnStateEnd);
    animate.CheckForSkip = CheckForSkip;
    animate.ShouldShowWinCycleAnimOnLastFrame = ShouldShowWinCycleAnimOnLastFrame;
    animate.ShowWinCycleAnimOnLastFrame = ShowWinCycleAnimOnLastFrame;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
