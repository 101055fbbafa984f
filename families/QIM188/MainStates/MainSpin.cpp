// At reel stop the pick award takes the bonus symbol and its cells, and its win leaves the act until the pick pays it; the
// paying awards of a respin act get the cells of the respin reels' symbols.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "families/QIM188/QIM188.h"

namespace rw::QIM188 {
namespace {

void MarkPickAward(Game& game, host::Act& act) {
    PickStage& stage = PickStageOf(game);
    stage.PBWin.reset();
    if (act.pickedList.empty()) return;
    for (host::Award& award : act.awards) {
        if (award.type) continue;
        const int bonus = game.Stage->GetBonusSymbol();
        award.type = bonus;
        const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
        for (int reel = 1; reel <= visible.size(); ++reel)
            for (int segment = 1; segment <= visible[reel].size(); ++segment)
                if (visible[reel][segment] == bonus) award.involved.push_back({reel - 1, segment - 1});
        stage.PBWin = award.win;
        act.win -= award.win;
        award.win = 0;
        return;
    }
}

bool Counts(Game& game, int symbol, const host::Award& award) {
    return game.Symbol->Attr(symbol, "Respin") || award.type == symbol;
}

// The host computes a respin act's cells against the main strips: the cells come from what the respin reels show, a run of
// reels from reel 1 that stops after the first reel past reel 1 whose reel before it added nothing.
void RebuildRespinCells(Game& game, List<host::Award>& awards) {
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (host::Award& award : awards) {
        if (award.win <= 0) continue;
        award.involved.clear();
        bool previousAdded = true;
        for (int reel = 1; reel <= visible.size(); ++reel) {
            if (reel > 1 && !previousAdded) break;
            previousAdded = false;
            for (int segment = 1; segment <= visible[reel].size(); ++segment)
                if (Counts(game, visible[reel][segment], award)) {
                    award.involved.push_back({reel - 1, segment - 1});
                    previousAdded = true;
                }
        }
    }
}

void ModifyAwardList(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    MarkPickAward(game, game.CurrentAct());
    if (game.Utility().CurrentAct > 1) RebuildRespinCells(game, awards);
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList = ModifyAwardList;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM188
