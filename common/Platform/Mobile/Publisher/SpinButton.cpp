// The spin button of the social and web publishers, with its hold-to-autoplay art, and the spin animation of a new spin.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The art of the eight roles, chosen once at load.
struct SpinButtonArt : Extension<PlatformUI> {
    // Empty until InstallSpinButton fills them with a prefix and a role: SPINDOWN becomes
    // "common_SpinDown" or "tournament_SpinDown".
    std::string AUTOPLAYOFF, AUTOPLAYOFFDOWN, SPIN, SPINDOWN, SPINANIMATION, AUTOPLAYANIMATION, SPINARROW, AUTOPLAYNOSPIN;
};

void Sprite(Game& game, std::string_view name, const Area& at, int layer) {
    game.Slot->DrawSprite(name, at.x, at.y, layer, {}, nullptr, 1, 1);
}

// Draws one of three looks, tested in this order: held down, playing the spin animation, at rest.
// The flag showSpinAnimation is shared with the spin event handlers, hence the reference: what is
// written here lasts beyond the frame.
void DrawSpinButtonDefault(PlatformUI& self) {
    Game& game = self.game;
    SpinButtonArt& art = self.Ext<SpinButtonArt>();
    bool& showSpinAnimation = self.Ext<SpinAnimation>().showSpinAnimation;
    Autoplay& autoplay = *game.Autoplay;
    const MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
    const bool held = PointerHeldOn(game, settings.spinButton);
    // An armed hold already counts as autoplay, so the art and the place change before any spin is
    // counted in SpinsRemaining.
    const bool armed = self.Ext<PublisherUI>().Autoplay, autoplaying = armed || autoplay.SpinsRemaining > 0;
    const Area& at = autoplaying ? settings.autoplayToggle : settings.spinButton;
    const int base = game.Layer("UIBase") + 1;
    const std::string& movie = SpinButtonAnimation(game);
    if (held) {
        Sprite(game, autoplaying ? art.AUTOPLAYOFFDOWN : art.SPINDOWN, at, base);
        if (autoplaying) Sprite(game, art.SPINARROW, at, base);
        // A press cuts the animation short; after release the button is drawn at rest and the
        // movie does not resume.
        showSpinAnimation = false;
    } else if (showSpinAnimation) {
        // A missing animation is done at once: the button is back on the next frame.
        if (autoplaying) Sprite(game, art.AUTOPLAYNOSPIN, at, base);
        game.Slot->DrawMovie(movie, at.x, at.y, base, 1, 1);
        if (game.Slot->MovieIsDone(movie)) showSpinAnimation = false;
    } else {
        // With the bet widget up, the button is drawn two layers above the widget's dimming, so
        // that it is not darkened with the rest.
        const int layer = self.BetWidgetUp ? game.Layer("BetWidgetDim") + 2 : base;
        Sprite(game, autoplaying ? art.AUTOPLAYOFF : art.SPIN, at, layer);
        if (autoplaying) Sprite(game, art.SPINARROW, at, base);
    }
    // The hold that arms autoplay starts here.
    if (held && autoplay.SpinsRemaining == 0 && !game.SPIN_BUTTON_WAIT && !armed && autoplay.TimeOfButtonPress < 0)
        autoplay.TimeOfButtonPress = game.Now();
}

void OnSpinStateStarted(Game& game, const EventArgs&) {
    // Plays for the first act of a spin only: when act 2 starts, the flag becomes false and the
    // resting button is drawn.
    game.Platform->UI->Ext<SpinAnimation>().showSpinAnimation = game.Utility().CurrentAct == 1;
}

void OnSpinStateEnded(Game& game, const EventArgs&) {
    SpinButtonArt& art = game.Platform->UI->Ext<SpinButtonArt>();
    // Autoplay may have started or stopped during the spin, so the present state does not tell
    // which movie was played. Both are rewound.
    game.Slot->RewindMovie(art.AUTOPLAYANIMATION);
    game.Slot->RewindMovie(art.SPINANIMATION);
    game.Platform->UI->Ext<SpinAnimation>().showSpinAnimation = false;
}

}  // namespace

// Chooses by the state at the time of the call, by the same rule as DrawSpinButtonDefault. The
// reference points into the art held by the UI's extension, so a later InstallSpinButton changes
// the text behind it.
const std::string& SpinButtonAnimation(Game& game) {
    const SpinButtonArt& art = game.Platform->UI->Ext<SpinButtonArt>();
    const bool autoplaying = game.Platform->UI->Ext<PublisherUI>().Autoplay || game.Autoplay->SpinsRemaining > 0;
    return autoplaying ? art.AUTOPLAYANIMATION : art.SPINANIMATION;
}

// Needs the platform's UI to exist. It fills the art before it installs the drawing hook, which
// reads it.
void InstallSpinButton(Game& game, bool tournamentArt) {
    PlatformUI& ui = *game.Platform->UI;
    SpinButtonArt& art = ui.Ext<SpinButtonArt>();
    const std::string set = tournamentArt ? "tournament_" : "common_";
    art.AUTOPLAYOFF = set + "AutoplayOff";
    art.AUTOPLAYOFFDOWN = set + "AutoplayOffDown";
    art.SPIN = set + "Spin";
    art.SPINDOWN = set + "SpinDown";
    art.SPINANIMATION = set + "SpinAnimation";
    art.AUTOPLAYANIMATION = set + "AutoplayAnimation";
    art.SPINARROW = set + "SpinArrow";
    art.AUTOPLAYNOSPIN = set + "AutoplayNoSpin";
    ui.Ext<MobileUI>().DrawSpinButton = DrawSpinButtonDefault;
    SpinAnimation& animation = ui.Ext<SpinAnimation>();
    animation.OnSpinStateStarted = OnSpinStateStarted;
    // Each step passes on what the one before it stored: the hook is set first, then the
    // registered member, then the event. Registering earlier would hand over a member not yet
    // filled.
    animation.registeredOnSpinStateStarted = animation.OnSpinStateStarted;
    game.Event->Register("SpinStateStarted", animation.registeredOnSpinStateStarted);
    animation.OnSpinStateEnded = OnSpinStateEnded;
    animation.registeredOnSpinStateEnded = animation.OnSpinStateEnded;
    game.Event->Register("SpinStateEnded", animation.registeredOnSpinStateEnded);
}

}  // namespace rw
