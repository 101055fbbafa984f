// The family's start-up: no warnings about missing banner tags, the super symbols above the window and the transfer state,
// the family's layout override, and the money text as the pick's value text wherever a platform gives none.
#include "common/Library/Debug.h"
#include "common/Library/Formatting.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

// With super symbols the win boxes show and the presentation is never reduced; the win cycle's zoom stays as it was.
void OverrideMobileOpTags(Game& game) {
    if (SuperSymbolsInUse(game)) {
        game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", false);
        game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
        game.LITE = false;
    } else if (game.MainStates.winCycle && game.MainStates.winCycle->AnimatedWinbox) {
        game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
    }
}

std::string MoneyText(Game& game, const Amount& value) {
    return game.MONETARY_FORMAT(value, false);
}

void Load(Game& game) {
    game.Debug->Flags.SuppressAssetWarnings = true;
    game.Load({"MainUtility/MainDrawAboveSymbols", "MainStates/MainTransfer"});
    game.overrideMobileOpTags = OverrideMobileOpTags;
    // The mobile platform's module has run by now and may have given its own.
    FamilyTexts& texts = game.Ext<FamilyTexts>();
    if (!texts.DoFormatting) texts.DoFormatting = MoneyText;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw::QIM171
