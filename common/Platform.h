#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Functor.h"
#include "core/List.h"

namespace rw {

// A pop-up of the platform interface, opened by name.
struct Dialog : Kind<Dialog> {
    using Kind::Kind;
    HOOK(OnOpen, void());
    HOOK(OnClose, void());
};

// The platform's interface, drawn each frame by the stage's common render. A platform keeps its meters in Ext.
struct PlatformUI : Kind<PlatformUI> {
    using Kind::Kind;

    HOOK(Init, void());
    // The meters and the meta-game of this frame.
    HOOK(Update, void());
    // The interface of this frame; a layer draws it at its own layer where one is given.
    HOOK(Render, void(std::optional<int> layer));
    // Called by Render after the system messages, for games that draw a part of their own.
    HOOK(DrawCustomizedUI, void());
    HOOK(DrawDimOnReelArea, void(int layer));
    HOOK(DrawDimOverlay, void(int layer));
    // The game's background again, over the bezel and the meters.
    HOOK(DrawAppBackground, void(std::optional<int> layerOverride));
    HOOK(Customize, void());
    // The one dialog that is open, if any.
    Ref<Dialog> ActiveDialog;
    // Set by the host while the bet selector is open, and while the whole game is to be dimmed.
    bool BetWidgetUp = false, GameIsDimmed = false;
    // The space bar started this spin.
    bool SpaceBar = false;
};

// The reel area dimmed: the stage's "ReelFade", else the shared "common_Dim" tagged as the reel area. The platforms'
// DrawDimOnReelArea.
void DrawReelAreaDim(PlatformUI& ui, int layer);
// The whole background dimmed by one pixel from the middle of the stage's "ReelFade" stretched over it, else by the shared
// "common_Dim"; tagged `widgetTag` for the host.
void DrawBackgroundDim(Game& game, int layer, std::string_view widgetTag);

// Runs Init at the first call that finds the slot, once for each interface: the first step of every platform's Update.
void InitOnFirstUpdate(PlatformUI& ui);

// The platform's input, read once a frame before the state's own exits.
struct PlatformInput : Kind<PlatformInput> {
    using Kind::Kind;

    // Developer keys, the shortcut menu, tap to slam.
    HOOK(Update, void());
    // On the frame on which the player pressed spin.
    HOOK(SpinPressed, bool());
    HOOK(Enable, void(bool enabled));
    HOOK(IsEnabled, bool());
    // Whether the row of the shortcut menu with this key label ("F5") was chosen this frame.
    HOOK(ShortcutPressed, bool(std::string_view key));
    // A tap or click anywhere while the roll-up runs; tumbling features slam their own presentation.
    HOOK(HandleSlamAnyWhere, void());
    // Run first by a touch platform's Update, where a layer gives it a body.
    HOOK(customUpdate, void());
};

// The player pressed spin this frame; false where the platform's input has no such check.
bool PressedSpin(Game& game);
// The player pressed spin this frame, or the game slams everything.
bool SpinOrSlam(Game& game);
// The host starts its transition: forced where it can be, else through Slot.
void HostTransition(Game& game, std::string_view name);
// The body of HandleSlamAnyWhere that the platforms' input modules give: the roll-up is slammed.
void SlamRollup(PlatformInput& self);
// Neither a transition nor a roll-up runs, so the idle rules may take the player's input.
bool IdleRulesApply(Game& game);

// `game.Autoplay`: spins that start by themselves. Each platform's input module makes it; the publisher input arms it, and
// the idle and win-cycle exits spend it.
struct Autoplay : Kind<Autoplay> {
    using Kind::Kind;

    // 0 is off.
    int SpinsRemaining = 0;
    // -1 while the spin button is not held; 0 before the first spin.
    double TimeOfButtonPress = -1, TimeOfLastSpin = 0;
    double TimeBetweenSpins = 0.5, TimeNeededToActivate = 2.0;
    int SpinLimit = 30;
};

// A rectangle in design-screen pixels: the reel window, a button, a pop-up.
struct Area {
    double x = 0, y = 0, width = 0, height = 0;
    // The layout tag that the rectangle was read from ("SPIN"), where it came from one: the host's own button of that name.
    std::string id;
};

// The left button is held with the pointer on the rectangle, edges included.
bool PointerHeldOn(Game& game, const Area& area);

struct PlatformSettings : Kind<PlatformSettings> {
    using Kind::Kind;

    // Rereads the stage's settings and layout; while swapping stages the layout table stays.
    HOOK(Reload, void(bool swappingStages));
    // Sets reelArea from the settings and writes it to the layout's "REEL_AREA"; the reload calls it.
    HOOK(ConfigureReelArea, void());
    Area reelArea;
    // The pay table's buttons.
    Area nextPayButton, backPayButton, returnToGameButton;
    // The buttons of the low-credit pop-up.
    Area buyButton, playButton;
};

// `game.Bet` on the development platform: the bet keys, made anew when the main stage's overrides load.
struct Bet : Kind<Bet> {
    using Kind::Kind;

    // Whether a bet-level key (1 to 5) acted in this frame; and a multiplier key (6 to 0).
    HOOK(CheckLineChange, bool());
    HOOK(CheckLevelChange, bool());
};

// What the host's bet widget shows a bet as.
struct BetWidgetFormat {
    enum class GameType { Lines = 0, Ways = 1, IndependentReels = 2, GroupPays = 3, Rows = 4, ScatterOnly = 5, Areas = 6 };
};

// `game.Platform`: made by the "Platform" loader and filled by the platform's root module ("Platform/<folder>/Platform_<folder>")
// and by the override modules that Init loads for each stage.
struct Platform : Kind<Platform> {
    using Kind::Kind;
    using Paths = std::map<std::string, List<std::string>, std::less<>>;

    Ref<PlatformUI> UI;
    Ref<PlatformInput> Input;
    Ref<PlatformSettings> Settings;
    // Reserved for the platform's state updates.
    std::map<std::string, Ref<Object>, std::less<>> StateUpdates;
    std::map<std::string, Ref<Dialog>, std::less<>> Dialogs;

    // Closes the open dialog, then opens the named one, if there is one.
    void OpenDialog(std::string_view name);
    void CloseDialog();

    // Loads the stage's overrides: each path of Overloads under "Platform/<folder>/", then each of PublisherOverloads
    // under "Platform/<folder>/Publisher/<publisher folder>/", in list order. Layers may append to both lists.
    HOOK(Init, void(std::string_view stage));
    // By stage name, module paths relative to the platform folder; the publisher's root goes last.
    Paths Overloads;
    // By stage name, module paths relative to the publisher's folder; most platforms have none.
    Paths PublisherOverloads;

    // For the host's bet widget, from the main stage's math flags; families may set Rows.
    BetWidgetFormat::GameType BetWidgetGameType = BetWidgetFormat::GameType::Lines;

    // A downward swipe started this spin; the touch spinner starts every reel at once for it.
    bool SWIPE_TO_SPIN = false;
    // A swipe to spin must be longer than this, in design pixels; the host's swipe detection reads the speed.
    double MIN_SPIN_SWIPE_DISTANCE = 80, MIN_SWIPE_SPEED = 0;
    // When spin was last pressed.
    double SpinActivityTimer = 0;

    // "PROTOTYPE" on the prototype platform, else the host's subfolder ("MOBILE", "CANVAS").
    std::string folder;
    // Where the publisher's modules lie: mobile keeps QEP, DURNA and NWQ under VRX.
    std::string PublisherFolder() const;
};

}  // namespace rw
