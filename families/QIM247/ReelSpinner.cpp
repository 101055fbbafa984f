// As the reels start, each reel for which the act carries a multiplier turns every wild and multiplier wild on its strip into
// the multiplier wild of that value, so the reel lands on it. This runs after any earlier start, the wild-multiplier pack's
// included, and has the last word on those reels.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "families/QIM247/QIM247.h"
#include "features/WILDMULTIPLIERS/WildMultipliers.h"

namespace rw::QIM247 {
namespace {

constexpr int Wild = 0;

bool IsMultiplierWild(const List<Tree>& symbols, int symbol) {
    return !symbols.empty() && symbol >= symbols.front().Int() && symbol <= symbols.back().Int();
}

bool LandsWild(Game& game, int reel) {
    GameStage& stage = *game.Stage;
    for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
        if (stage.GetReelPicture(1, reel, segment) == Wild) return true;
    return false;
}

// The multiplier wild of a reel's value. A value the layout does not pair with a multiplier wild, a text that is no number
// among them, shows the plain wild, and says so.
int ReelWild(Game& game, int reel, const std::string& text) {
    const std::optional<double> value = ParseNumber(text);
    const int symbol = value ? MultiplierValueToIndex(game, *value) : Wild;
    if (symbol == Wild) game.Print("Wild multiplier {} of reel {} has no multiplier wild; its wilds stay plain", text, reel);
    return symbol;
}

void SpinnerStart(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    const WildValuesAct* const act = game.Utility().ActInPlay().FindExt<WildValuesAct>();
    if (!act || !act->wilds) return;
    const List<Tree>& symbols = StageMultiplierConfig(game).Items("SYMBOL_NUMBERS");
    const int reels = game.Utility().SymbolAttr().size();
    for (const auto& [reel, text] : *act->wilds) {
        if (reel < 1 || reel > reels || !game.SpinnerState.Has(reel) || !LandsWild(game, reel)) continue;
        const int symbol = ReelWild(game, reel, text);
        SpinRecord& record = *game.SpinnerState[reel];
        for (int position = 1; position <= std::min(record.currentAdvanceCount, record.advanceReelStrip.size()); ++position)
            if (int& entry = record.advanceReelStrip[position]; entry == Wild || IsMultiplierWild(symbols, entry)) entry = symbol;
    }
}

void Load(Game& game) {
    game.StandardSpinner->start().SpinnerStart.Wrap(SpinnerStart);
}

const Module module{"ReelSpinner", Load};

}  // namespace

int MultiplierValueToIndex(Game& game, double value) {
    return SymbolOfValue(StageMultiplierConfig(game), value);
}

}  // namespace rw::QIM247
