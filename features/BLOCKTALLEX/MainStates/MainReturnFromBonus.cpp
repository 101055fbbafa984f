// Back from the bonus: the bonus award takes the block's cells, and both win meters the whole round's win with the jackpots
// of the bonus. The next transition into the bonus chooses its movies again.
#include "common/MainStates/ReturnFromBonus.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

void BlockCells(Game& game) {
    List<host::Award>& awards = game.CurrentAct().awards;
    if (game.BonusUtility->winMeter <= 0 || awards.empty()) return;
    const Block block = CheckReel(game).GetWidth();
    if (block.start != 1) return;
    const auto empty = std::find_if(awards.begin(), awards.end(), [](const host::Award& award) { return award.outcomeType == "Empty"; });
    List<host::Cell>& involved = (empty != awards.end() ? *empty : awards[1]).involved;
    int entry = 1;
    const VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    for (int reel = *block.start; reel < *block.start + block.width; ++reel)
        for (int row = 1; row <= visible[reel].size(); ++row, ++entry) {
            const host::Cell cell{reel - 1, row - 1};
            if (involved.Has(entry))
                involved[entry] = cell;
            else
                involved.push_back(cell);
        }
}

// Coming back from the pay table or a pop-up, the meters already hold the bonus and its jackpots, which are spent.
void CarryTheBonusWin(Previous<&State::OnStateStart> previous, State& self, State* before) {
    Game& game = self.game;
    if (IsInterruption(before)) {
        if (previous) previous(self, before);
        return;
    }
    BlockCells(game);
    Money total = ResultWin(game, "Main") + ResultWin(game, "Bonus");
    if (ProgressivePopupState* popup = ProgressivePopup(game)) total += std::exchange(popup->progressiveWinAmount, Money());
    game.BonusUtility->winMeter = total;
    game.MainUtility->winMeter = total;
    if (previous) previous(self, before);
}

void ChooseMoviesAgain(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    BlockValues(self.game).stackAnim.reset();
}

void Load(Game& game) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.OnStateStart.Wrap(CarryTheBonusWin);
    state.OnStateEnd.Wrap(ChooseMoviesAgain);
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
