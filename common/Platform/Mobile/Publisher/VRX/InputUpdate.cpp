// Holding the spin button arms autoplay in the main stage; letting go starts it, and the autoplay button stops it.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

// Turns a long press into autoplay. ArmAutoplayByHold reads the press time that the spin button's
// drawing records and keeps the armed flag in PublisherUI; ArmAutoplay runs it ahead of the update
// body that Load saved.
struct ArmingInput {
    BodyOf<&PlatformInput::Update> earlier;
};

}  // namespace

void ArmAutoplayByHold(Game& game) {
    Autoplay& autoplay = *game.Autoplay;
    bool& armed = game.Platform->UI->Ext<PublisherUI>().Autoplay;
    // Worked out anew on each call. With a press at 1000 and 500 needed, the button is armed from
    // 1501 on, not at 1500.
    armed = game.StageName() == "Main" && autoplay.TimeOfButtonPress > 0 &&
            game.Now() > autoplay.TimeOfButtonPress + autoplay.TimeNeededToActivate;
    if (game.InBonus()) autoplay.SpinsRemaining = 0;
    if (!game.Input->GetMouseButton(MOUSE_LEFT)) {
        const MetaGame& meta = *game.MetaGame;
        if (armed)
            autoplay.SpinsRemaining = meta.Tournament.IsEnabled ? meta.Tournament.MaxSpins : autoplay.SpinLimit;
        else if (autoplay.SpinsRemaining > 0 && game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().autoplayToggle))
            autoplay.SpinsRemaining = 0;
        // Cleared only after armed was computed above; cleared sooner, a release could not start
        // autoplay.
        autoplay.TimeOfButtonPress = -1;
    }
}

namespace {

void ArmAutoplay(PlatformInput& self) {
    ArmAutoplayByHold(self.game);
    if (const auto& earlier = self.Ext<ArmingInput>().earlier) earlier(self);
}

void Load(Game& game) {
    PlatformInput& input = *game.Platform->Input;
    input.Ext<ArmingInput>().earlier = input.Update.Get();
    input.Update = ArmAutoplay;
}

const Module module{"Platform/Mobile/Publisher/VRX/InputUpdate", Load};

}  // namespace
}  // namespace rw
