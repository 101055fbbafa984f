// What the family's modules share: its settings keys, its per-stage values and the spinner's cancelled mark.
#include "families/QIM129/QIM129.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {

BonusStackSettings& BonusStackSettingsOf(Game& game) {
    return game.Settings2->Ext<BonusStackSettings>();
}

BonusStacks& BonusStacksOf(StageUtility& utility) {
    return utility.Ext<BonusStacks>();
}

// Returned by reference because the spinner writes through it: Start clears the mark, SpinDone
// sets it, and Update reads it once every reel is done.
bool& AnticipationCancelled(Game& game) {
    return game.StandardSpinner->Ext<SpinnerCancel>().AnticipationCancelled;
}

// Resets the flags in place, so the list keeps its length; a stage without the list is left alone.
void ClearSmartAnimPlayed(Game& game) {
    if (std::optional<List<bool>>& played = BonusStacksOf(*game.MainUtility).SmartAnimPlayed)
        for (bool& flag : *played) flag = false;
}

// Reel 3 gives "BO1_3Smart". Start rewinds and DrawSmartAnimation draws by this name, so both must
// build it here.
std::string LandingMovie(int reel) {
    return Cat(BonusSymbolName, "_", reel, "Smart");
}

// Never rewinds: a caller that wants a replay or a loop must rewind the movie itself.
bool DrawOnTopCell(Game& game, std::string_view movie, int reel, const Point& scale) {
    const CellPoint& top = game.Settings2->Cell(reel, 1);
    return game.Stage->DrawMovie(movie, top.x, top.y, game.Layer("SymbolAnimation"), scale.x, scale.y);
}

// The offset is added unscaled: a top cell at (100, 50) with offset (-10, 5) draws at (90, 55) at
// any scale.
bool DrawBonusStack(Game& game, std::string_view movie) {
    const BonusStackSettings& bonus = BonusStackSettingsOf(game);
    const CellPoint& top = game.Settings2->Cell(FirstStackReel, 1);
    return game.Stage->DrawMovie(movie, top.x + bonus.BonusStackOffset.x, top.y + bonus.BonusStackOffset.y, game.Layer("SymbolAnimation"),
                                 bonus.BonusStackScale.x, bonus.BonusStackScale.y);
}

}  // namespace rw
