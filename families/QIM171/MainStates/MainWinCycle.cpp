// The win cycle of a super-symbol game with a pick award: the super symbols come back when it ends (the singles stay on the
// way to the free-spin meter and the return from the bonus, and the hidden table is set aside under the level-up and the
// paytable), untinted win boxes, the cabinet celebration, and no time spent on the pick award, which has no cells.
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM060/QIM060.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

constexpr std::string_view Id = "QIM171.winCycle", CycleId = "QIM171.winCycle.CycleAward";

// The table is set aside under the level-up and the paytable whether the win cycle zooms or not.
constexpr bool ParkUnderZoom = true;

void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* last) {
    RestoreParkedTable(state.As<WinCycle>(), last, ParkUnderZoom);
    previous(state, last);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    ParkHiddenTable(state.As<WinCycle>(), next, ParkUnderZoom);
    previous(state, next);
}

void DoCelebration(WinCycle& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const host::Point at = self.CelebrationPosition;
    slot.DrawMovie(self.CelebrationMovie, at.x, at.y, game.Layer("Celebration"), 1, 1, {}, nullptr);
    if (!slot.IsSoundPlaying("Celebration")) slot.PlaySound("Celebration");
    if (slot.MovieIsDone(self.CelebrationMovie)) slot.RewindMovie(self.CelebrationMovie);
}

void DrawWinBox(WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint&, bool split, bool triple) {
    self.Ext<FamilyWinCycle>().common_DrawWinBox(self, symbol, reel, segment, std::nullopt, split, triple);
}

// Passes over an award without cells to the one after it. An act whose awards all lack cells stops after one round of them,
// on the award it has reached, so the cycle always ends.
host::Award* CycleFrom(CycleAward& self, WinCycle& state, int passesLeft) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    List<host::Award>& awards = game.CurrentAct().awards;
    host::Award* const award = awards.Find(utility.CurrentAward);
    state.animateStartTime = game.Now();
    if (award && award->involved.empty()) {
        if (awards.size() == 1 || passesLeft <= 0) return award;
        if (++utility.CurrentAward > awards.size()) {
            utility.CurrentAward = 1;
            utility.allAwardsShown = true;
        }
        CycleFrom(self, state, passesLeft - 1);
    }
    return self.Parent(CycleId).CallFor(self, state);
}

host::Award* Cycle(CycleAward& self, WinCycle& state) {
    return CycleFrom(self, state, self.game.CurrentAct().awards.size());
}

void Load(Game& game) {
    game.MainStates.winCycle = extendWithId(game.MainStates.winCycle, Id);
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(OnStateStart);
    winCycle.OnStateEnd.Wrap(OnStateEnd);
    winCycle.DoCelebration = DoCelebration;
    winCycle.Ext<FamilyWinCycle>().common_DrawWinBox = winCycle.DrawWinBox.Get();
    winCycle.DrawWinBox = DrawWinBox;
    winCycle.DrawWinIndicator = DrawWinBox;
    winCycle.CycleAward = extendWithId(winCycle.CycleAward, CycleId);
    winCycle.CycleAward->exec = Cycle;
    winCycle.CelebrationMovie = "Celebration";
    winCycle.Ext<SuperWinCycle>().SuperSymbolExtension = "";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM171
