// The totals of the main stage count the base win set aside before the pick or the bonus.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

// Replaces two handlers of the system text update so that main-stage totals include an optional
// amount kept in the main extras. Both handlers read that amount through this helper and leave it
// in place, and a win passes through unchanged when none is set.
Money WithExtra(Game& game, const Money& win) {
    const std::optional<Money>& extra = MainExtrasOf(game).extraReturnWin;
    return extra ? win + *extra : win;
}

void ShowTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    Game& game = self.game;
    const bool main = game.StageName() == "Main";
    // The bonus branch shows the bare win, so the amount set aside is not counted as a bonus win.
    const std::string text = main ? Cat("GAME PAYS ", game.MONETARY_FORMAT(WithExtra(game, win), false))
                                  : Cat("BONUS WIN PAYS ", game.MONETARY_FORMAT(win, false));
    game.SystemText->SetMessage(text, SystemText::Right, {});
}

void ReturnFromBonus(SystemTextUpdate& self) {
    Game& game = self.game;
    SystemText& text = *game.SystemText;
    text.SetMessage("", SystemText::Left, {});
    // The sum is tested, not the meter alone: a bonus that won 0 with 5 set aside still reads GAME
    // PAYS with 5.
    const Money won = WithExtra(game, game.BonusUtility->winMeter);
    if (won > 0) {
        text.SetMessage(Cat("GAME PAYS ", game.MONETARY_FORMAT(won, false)), SystemText::Right, {});
    } else {
        text.SetMessage("FREE GAMES COMPLETE", SystemText::Right, {});
        text.SetMessage("", SystemText::Center, {});
    }
}

void Load(Game& game) {
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowTotalWin = ShowTotalWin;
    update.ReturnFromBonus = ReturnFromBonus;
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw::QIM199
