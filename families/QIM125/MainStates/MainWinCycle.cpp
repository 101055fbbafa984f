// The win cycle steps award by award, and passes over awards without cells: a lone one stays shown, and among others each
// is passed over for one full pass at most, so that an act of such awards alone still ends its step.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw::QIM125 {
namespace {

using host::Award;

// The common step's move to the next line or award, wrapping past the last award.
Award* Advance(CycleAward& self, Award* award) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.CurrentLine += 1;
    self.ShowSymbols();
    const bool grouped = ActiveSettings(game).groupedPaylines.value_or(false);
    if (!award || utility.CurrentLine > award->paylines.size() || grouped || utility.CheckFeature("Ways")) award = self.GetNextAward();
    if (!award) {
        utility.allAwardsShown = true;
        utility.CurrentLine = utility.CurrentAward = 1;
        award = game.CurrentAct().awards.Find(1);
    }
    return award;
}

void RewindAward(Game& game, WinCycle& state, const Award& award) {
    for (const host::Cell& cell : award.involved)
        if (const std::optional<std::string> movie = state.GetMovieForPosition(cell.reel + 1, cell.segment + 1))
            SymbolSurface(game).RewindMovie(*movie);
}

Award* Step(CycleAward& self, WinCycle& state) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    List<Award>& awards = game.CurrentAct().awards;
    const double now = game.Now();
    const int previous = utility.CurrentAward;
    Award* award = awards.Find(previous);
    state.animateStartTime = now;
    if (award && award->involved.empty() && awards.size() == 1) return award;
    award = Advance(self, award);
    for (int passed = 1; award && award->involved.empty() && passed < awards.size(); ++passed) award = Advance(self, award);
    utility.timer = now;
    state.MarkWinningSegments(award);
    if (!state.ShouldDoContinuousAnimation() && previous != utility.CurrentAward)
        if (const Award* const shown = awards.Find(previous)) RewindAward(game, state, *shown);
    return award;
}

void Load(Game& game) {
    game.MainStates.winCycle->CycleAward->exec = Step;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM125
