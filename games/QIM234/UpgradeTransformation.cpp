// After the reels stop, each marked cell's plain major symbol becomes its split form under the major's upgrade movie; the
// award parsing waits for the movie of the last marked cell. A missing movie counts as played, so the game never waits on it.
#include <algorithm>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "games/QIM234/QIM234.h"

namespace rw {
namespace {

// Each marked cell in reel-then-segment order.
template <class Visit>
void ForEachMarkedCell(Game& game, Visit visit) {
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment)
            if (IsMarked(game, reel, segment)) visit(reel, segment);
}

bool AnyMarked(UpgradeState& self, std::string_view) {
    return AnyCellMarked(self.game);
}

void StartUpgrade(UpgradeState& self, State*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    Surface& surface = SymbolSurface(game);
    const int offset = UpgradeOffset(game);
    self.startTime = game.Now();
    ForEachMarkedCell(game, [&](int reel, int segment) {
        int& visible = utility.VisibleSymbols[reel][segment];
        self.movieName = Cat(game.Stage->GetSymbolName(visible), "Upgrade");
        surface.RewindMovie(self.movieName);
        visible += offset;
        SymbolCell& attributes = utility.SymbolAttr()[reel][segment];
        attributes.index = visible;
        attributes.name = game.Stage->GetSymbolName(visible);
        surface.RewindMovie(attributes.name);
    });
    game.Slot->PlaySound("UpgradeTrans", std::nullopt);
}

// A host that never reports the movie finished is given its length, if it knows one, and half a second more.
bool MoviePlayed(UpgradeState& self) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    if (!surface.MovieExists(self.movieName) || surface.MovieIsDone(self.movieName)) return true;
    const double length = std::max(surface.GetMovieDuration(self.movieName), 0.0);
    return game.Now() - self.startTime > length + 0.5;
}

Ref<State> UpgradeFrame(UpgradeState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const bool done = MoviePlayed(self);
    if (!done) {
        const Settings& settings = ActiveSettings(game);
        const int offset = UpgradeOffset(game);
        ForEachMarkedCell(game, [&](int reel, int segment) {
            const CellPoint& at = settings.Cell(reel, segment);
            SymbolSurface(game).DrawMovie(Cat(game.Stage->GetSymbolName(utility.VisibleSymbols[reel][segment] - offset), "Upgrade"), at.x,
                                          at.y, game.Layer("SymbolAnimation"), settings.horizontalSymbolScale, settings.verticalSymbolScale,
                                          std::nullopt, nullptr);
        });
    }
    return self.DeriveNextState(done ? self.GetNextState() : self.Name);
}

// The roll-up of a win bound for the win cycle starts as the transformation ends, never before.
void EndUpgrade(UpgradeState& self, State*) {
    Game& game = self.game;
    if (!game.LYT.IsSet("FEATURE.UPGRADE_SOUND_TRAIL") && game.Slot->IsSoundPlaying("UpgradeTrans")) game.Slot->StopSound("UpgradeTrans");
    if (std::exchange(game.MainUtility->Ext<UpgradeRollup>().pendingRollup, false)) (*game.Utility().GoToWinCycle)();
}

void Load(Game& game) {
    const Ref<UpgradeState> state =
        game.ShadowState->InsertAfter<UpgradeState>({"spin"}, BothStages, "UpgradeTransformation", UpgradeFrame);
    state->EntryCondition = AnyMarked;
    state->OnStateStart = StartUpgrade;
    state->OnStateEnd = EndUpgrade;
}

const Module module{"UpgradeTransformation", Load};

}  // namespace
}  // namespace rw
