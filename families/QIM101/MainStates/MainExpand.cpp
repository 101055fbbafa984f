// "expand": the expansion movies of the marked reels, for game layers that lead to it. Each wild of a marked reel plays the
// movie of its row, always from the reel's top cell; the state lasts while the last movie drawn plays.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

constexpr int ExpansionMovies = 3;

void ExpandStart(State& self, State*) {
    GameStage& stage = *self.game.Stage;
    for (int row = 1; row <= ExpansionMovies; ++row) stage.RewindMovie(Cat("WWExpand", row));
    stage.PlaySound("WWExpand", std::nullopt);
}

// Whether the last movie drawn still plays; false when none was drawn.
bool DrawExpansions(Game& game) {
    GameStage& stage = *game.Stage;
    const Settings& settings = ActiveSettings(game);
    const Point offset = QIM101SettingsOf(game).expandingWild;
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    bool playing = false;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) {
        if (!ReelExpands(game, reel) || !settings.reel.Has(reel) || !settings.reel[reel].Has(1)) continue;
        const CellPoint& top = settings.reel[reel][1];
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            const int* const symbol = FindCell(visible, reel, segment);
            if (!symbol || *symbol < 0 || !stage.CheckSymbolAttr(*symbol, "Wild")) continue;
            playing = stage.DrawMovie(Cat("WWExpand", segment), top.x + offset.x, top.y + offset.y, game.Layer("WinBox"), 1, 1);
        }
    }
    return playing;
}

Ref<State> ExpandFrame(State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const bool playing = DrawExpansions(game);
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    if (playing) return self.DeriveNextState(self.Name);
    if (game.CurrentAct().nextStageKey == "Bonus") return self.DeriveNextState("animate");
    return self.DeriveNextState((*utility.parseAwards)());
}

void Load(Game& game) {
    const Ref<State> expand = game.Make<State>("expand");
    expand->exec = ExpandFrame;
    expand->OnStateStart = ExpandStart;
    game.MainStates.Add(expand);
}

const Module module{"MainStates/MainExpand", Load};

}  // namespace
}  // namespace rw
