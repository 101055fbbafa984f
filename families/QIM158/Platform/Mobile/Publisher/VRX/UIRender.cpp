// The round spin button: dimmed while nothing is staked, pressed while held, and the autoplay art while autoplay runs.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "families/QIM158/QIM158.h"

namespace rw {
namespace {

void DrawRoundSpinButton(Previous<&MobileUI::DrawSpinButton> previous, PlatformUI& self) {
    Game& game = self.game;
    if (TournamentEnabled(game)) return previous(self);
    const ColorBetPlaces& places = PlacesOf(game);
    Autoplay& autoplay = *game.Autoplay;
    // Autoplay can show as the publisher's armed flag or as spins still to run; either one brings
    // up the autoplay art.
    const bool armed = self.Ext<PublisherUI>().Autoplay;
    const bool held = game.Input->GetMouseButton(MOUSE_LEFT) && InCircle(places.spinButton, game.Input->GetMouseCoords());
    const bool autoplaying = armed || autoplay.SpinsRemaining > 0;
    const PanelPiece& at = places.spinButtonPressed;
    const bool staked = ColorBetOf(game).calculateBet() > 0;
    // The sprites are drawn in list order at one place, so a pressed sprite lies over its base.
    // Empty names stand for no sprite and are skipped.
    for (const std::string_view sprite : self.Ext<ColorBetPanel>().SpinButtonSprites(staked, autoplaying, held))
        if (!sprite.empty()) game.Stage->DrawSprite(sprite, at.x, at.y, game.Layer("UIBase") + 1, {}, nullptr, at.scaleX, at.scaleY);
    // A hold that lasts turns into autoplay.
    if (staked && held && autoplay.SpinsRemaining == 0 && !game.SPIN_BUTTON_WAIT && !armed && autoplay.TimeOfButtonPress < 0)
        autoplay.TimeOfButtonPress = game.Now();
}

// A missing stake outranks autoplay and holding, so the dimmed art shows whatever else is going
// on. With a stake and neither of those, the name is empty and nothing is drawn here.
SpinButtonArt DimWithoutStake(PlatformUI&, bool staked, bool autoplaying, bool held) {
    if (!staked) return {"SpinDim"};
    if (autoplaying) return {"Autoplay", held ? "AutoplayPressed" : ""};
    return {held ? "SpinPressed" : ""};
}

// The drawing asks SpinButtonSprites for its art on each call outside a tournament, so the two are
// installed together; replacing that function changes the art without touching the placement or
// the timing of a hold.
void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Ext<MobileUI>().DrawSpinButton.Wrap(DrawRoundSpinButton);
    ui.Ext<ColorBetPanel>().SpinButtonSprites = DimWithoutStake;
}

const Module module{"Platform/Mobile/Publisher/VRX/UIRender", Load};

}  // namespace
}  // namespace rw
