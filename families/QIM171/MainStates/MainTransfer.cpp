// "transfer": the partial-win overlay over every cell broken out of a super symbol, played once in step on all of them
// before the win cycle starts. The bonus stage finds it here too.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

constexpr std::string_view Overlay = "PartialWinOverlay";

void TransferStart(State& self, State*) {
    GameStage& stage = *self.game.Stage;
    stage.RewindMovie(Overlay);
    stage.PlaySound(Overlay);
}

// A stage without the overlay starts the win cycle at once rather than wait on a movie that never ends.
Ref<State> Transfer(State& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const Settings& settings = ActiveSettings(game);
    const int layer = game.Layer("SymbolAnimation");
    for (const BrokenCell& cell : ReplacedSymbol(game)) {
        const CellPoint& at = settings.Cell(cell.r, cell.s);
        stage.DrawMovie(Overlay, at.x, at.y, layer, settings.horizontalAnimationScale, settings.verticalAnimationScale, {}, nullptr);
    }
    std::string_view next = self.Name;
    if (!stage.MovieExists(Overlay) || stage.MovieIsDone(Overlay)) {
        stage.RewindMovie(Overlay);
        game.Print("goto wincycle");
        (*utility.GoToWinCycle)();
        next = "winCycle";
    }
    return self.DeriveNextState(next);
}

void Load(Game& game) {
    const Ref<State> transfer = game.Make<State>("transfer");
    transfer->exec = Transfer;
    transfer->OnStateStart = TransferStart;
    game.MainStates.Add(transfer);
}

const Module module{"MainStates/MainTransfer", Load};

}  // namespace
}  // namespace rw::QIM171
