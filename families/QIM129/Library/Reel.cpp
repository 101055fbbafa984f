// The family's reel drawer: in the main stage a reel whose landing movie has been drawn in this spin shows that movie alone,
// and no anticipation fade is drawn.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM129/QIM129.h"

namespace rw {
namespace {

bool HiddenUnderLandingMovie(Game& game, int reel) {
    const std::optional<List<bool>>& played = BonusStacksOf(game.Utility()).SmartAnimPlayed;
    return !game.InBonus() && played && played->ValueOr(reel, false);
}

// At rest only the window's rows are drawn; spinning, the rows just outside it as well.
void Draw(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    Game& game = self.game;
    const int reel = record.reelIndex;
    if (record.isDisabled || HiddenUnderLandingMovie(game, reel)) return;
    if (record.state == "Done") {
        for (int segment = 1; segment <= visible.size(); ++segment) self.DrawSymbol(visible[segment], reel, segment, 0, 0, 0);
        return;
    }
    const double y = self.CalculateOffset(record);
    for (const int symbol : above) self.DrawSymbol(symbol, reel, 1, 0, y, -1);
    for (int segment = 1; segment <= visible.size(); ++segment) self.DrawSymbol(visible[segment], reel, segment, 0, y, 0);
    for (const int symbol : below) self.DrawSymbol(symbol, reel, visible.size(), 0, y, 1);
}

void Load(Game& game) {
    game.Reel->Draw = Draw;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
