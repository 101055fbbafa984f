#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/Library/DrawRecords.h"
#include "common/Library/Formatting.h"
#include "common/Library/Generations.h"
#include "common/Library/State.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "core/Tree.h"
#include "host/Exchange.h"

namespace rw {

struct WinCycle;

// The development platform's own globals, in `game.Ext<Prototype>()`.
struct Prototype {
    // One row of the host's shortcut menu; blank rows separate groups.
    struct Shortcut {
        std::string label, key;
    };
    std::vector<Shortcut> ShortcutList;
    // When spin was last pressed.
    double SpinActivityTimer = 0;
    // The spin was started by a downward swipe over the reels.
    bool SWIPE_TO_SPIN = false;
    // Offered to the host's swipe detection; a swipe to spin must be longer than the distance, in pixels.
    double MIN_SWIPE_SPEED = 0.4, MIN_SPIN_SWIPE_DISTANCE = 80;
};

// The prototype's part of `Input` of the platform.
struct PrototypeInput : Extension<PlatformInput> {
    // The publishers' button deck; Update calls it last when the interface has buttons.
    HOOK(ButtonUpdate, void());
    bool enabled = true;
    // Set by tumbling features: the next click slams the explosion.
    bool SlamToExplode = false;
    // Shift with 4 toggles the money format, so Shift holds back the bet keys.
    bool moneyToggle = true;
};

// The prototype's touch rectangles, in mouse coordinates: layout y plus the host's GlassOffset. Read once at load.
struct PrototypeSettings : Extension<PlatformSettings> {
    Area gaffeButton, shortcutButton, creditButton, spinButton, nextPayButton, backPayButton, returnToGameButton;
};

// The prototype's meters and drawing, members of `UI` of the platform that publishers and features replace one by one.
struct PrototypeUI : Extension<PlatformUI> {
    // Cents, written every frame by Update.
    Money Credits, Win;
    // The panel's texts of the credits, the win and the bet.
    MeterText CreditsText, WinText, BetText;
    // The free-games counter's texts.
    CountText TotalSpinsText, SpinsPlayedText;
    // By stage name, the 0-based stop of each reel, for the stop overlay.
    std::map<std::string, List<int>, std::less<>> Stops;
    // The layout's answers that Update and Render read every frame.
    KeptLayout<bool> postRollUp;
    KeptLayout<int> meterLayer, textLayer, backgroundLayer, reelTextureLayer, bezelLayer, freeGamesLayer;
    // Whether the shared assets have the meter art, under the asset generation that answered.
    Maybe<std::uint64_t> meterArtAssets;
    bool meterArt = false;
    // The records of the panel's own draws.
    DrawRecords records;

    // The amount being rolled up.
    HOOK(GetWin, Money());
    // Called at the end of every Update; publishers fill it.
    HOOK(Buttons, void());
    HOOK(InitStops, void());
    HOOK(InitButtons, void());

    // The members that Render calls, in its order.
    HOOK(DrawCoinPrompt, void());
    HOOK(DrawBackground, void());
    // Only the background, for states that redraw it; on the layer given, else `Background`.
    HOOK(DrawAppBackground, void(std::optional<int> layer));
    HOOK(DrawMeterPanel, void());
    HOOK(DrawPhoneMeter, void());
    HOOK(DrawTabletMeter, void());
    HOOK(DrawCanvasMeter, void());
    HOOK(DrawSystemMessages, void());
    HOOK(DrawSymbolNames, void());
    HOOK(DrawSymbolPays, void());
    HOOK(DrawFSCounter, void());
    HOOK(DrawGlass, void());
    HOOK(DrawButtons, void());
    HOOK(DrawStopIndices, void());
    // Drawn last, over everything, while the stage's `helpMenu` flag is set: the older platform's menu of shortcuts; the current
    // platform leaves its shortcuts to the host's menu.
    HOOK(DrawHelpMenu, void());
    // The scale of the "X" over a cell whose shown symbol is not the evaluated one.
    HOOK(GetCrossScale, std::pair<double, double>());
    // Reels and segments from 1; the 0-based strip position, and an extra value that layers may show under it.
    HOOK(GetStopIndex, int(int reel, int segment, int reelCount, int segmentCount));
    HOOK(GetEval, std::optional<std::string>(int reel, int segment, int reelCount, int segmentCount));

    // The game's idle feature movie plays (the developer key A). The current render starts it false; the older one leaves it
    // absent until the first press, which rewinds nothing.
    Maybe<bool> playIdleAnimation;
    // The publishers' buttons; Input's ButtonUpdate runs only when there are some.
    bool hasButtons = false;
    // GetCrossScale's answer, taken at its first use.
    Maybe<std::pair<double, double>> crossScale;
};

// The idle exit's input rules, taken by the return-from-bonus states while no transition plays.
struct IdleDerive : Extension<State> {
    HOOK(UseIdleDerive, bool(std::string_view name));
    // The name that the idle rules make of the proposed one in the return-from-bonus win cycle, where UseIdleDerive holds.
    // Without a body, the platform's idle exit gives it.
    HOOK(IdleName, std::string(std::string_view name));
};

// While the main stage shows the return from the bonus, the player's input acts as in idle once no transition plays: the
// `returnFromBonus` exit of the development platforms, each through its own idle exit.
template <std::string (*IdleExit)(Game&, std::string_view)>
Ref<State> DeriveAsIdle(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    if (!self.Ext<IdleDerive>().UseIdleDerive(name)) return previous(self, name);
    return previous(self, IdleExit(self.game, name));
}
// Wraps `returnFromBonus`, where there is one, in `derive` (a DeriveAsIdle) and answers UseIdleDerive by the transition.
void ReturnFromBonusAsIdle(Game& game, Ref<State> (*derive)(Previous<&State::DeriveNextState>, State&, std::string_view));

// The main stage's new bet as it was before the coin gate: `game.MainUtility->newBet->Ext<CoinGate>().common_newBet()`.
struct CoinGate : Extension<NewBet> {
    HOOK(common_newBet, std::string());
};

namespace prototype {
// Ctrl or Shift, left or right, is held.
bool Ctrl(Game& game);
bool Shift(Game& game);
// The developer keys' actions, which the input of each generation orders in its own way. Replay mode ends where the host has
// one; the reload reads the layout, the settings and the sounds again; switching assets says which are in use for two
// seconds; coins go in, or with Ctrl the credits to zero; Ctrl-G toggles the gaffe menu and G the reel details, and with
// Shift both run every stop as a gaffe; Q toggles the replay menu; F12 reloads the gaffes; A plays or stops the idle movie.
void EndReplayMode(Game& game);
void ReloadSequence(Game& game);
void SwitchAssets(Game& game);
bool CreditButtonPressed(Game& game);
void Coins(Game& game);
void ToggleGaffesOrSymbols(Game& game);
void ToggleReplays(Game& game);
void ReloadGaffes(Game& game);
void ToggleIdleAnimation(Game& game);
}  // namespace prototype

// Whether ShortcutPressed may answer yes for some row this frame: the platform's own answer is no for every row while no
// row is chosen, as on nearly every frame.
bool MenuRowMayBeChosen(Game& game);

// A layout tag's rectangle in mouse coordinates: its y lies below the glass.
Area PrototypeTouchArea(Game& game, std::string_view tag);
// The root's load, after its own globals: the interface, input and settings modules, the stages' override lists, plain
// numbers for money, then the publisher's root, which may append to the lists.
void LoadPrototypeRoot(Game& game, Platform::Paths overloads);
// The reel area from the active settings, in mouse coordinates.
void CONFIGURE_REEL_AREA(Game& game);
// The idle exit: the name that the idle input rules make of the name that a state proposes ("invalid" stays "invalid").
std::string IdleExitName(Game& game, std::string_view name);
// Takes a pending request for the pay table: PAYTABLE_INDEX 1 and the request cleared. The pay table is left by a click on its
// button, which the automated gaffe run's pointer never makes, so a request waits for the run's end.
bool TakePaytableRequest(Game& game);
// Whether the idle rules take a bet key: not where they stand in for the return from a bonus, whose win cycle still pays
// the round's win in; a bet changed there changed the money of the round in play.
bool BetKeysAct(Game& game);
// The gaffe menu follows the mouse, unless the mouse is held on the spin button.
void UpdateGaffeMenu(Game& game);
// The mouse held on the gaffe menu long enough to spin.
bool GaffeHeld(Game& game);
// A swipe that goes downwards from a start inside the reel area.
bool DownwardOnReels(Game& game, const host::Swipe& swipe);
// The frame's swipe went downwards from the reels, and it was the player's: gaffes and replays swipe for their own ends.
bool PlayerSwipedDown(Game& game);
// The stage in play has acts after the current one.
bool MoreActs(Game& game);

// The development platform's end of a win cycle: finishing the act when the cycle may hand over (the ReBet sound, the swipe
// direction and an autoplay spin when it asks for a new spin), the gaffe button, or the pay table on a frame that stays in a win
// cycle. `userInitiated` says whether the player asked for it, which publishers decide differently.
std::string EndPrototypeWinCycle(WinCycle& self, std::string_view proposed, bool downward, const std::function<bool()>& userInitiated);
// The development platform's celebration movie and place, and the background overlay of royal wins.
void SetPrototypeCelebration(WinCycle& winCycle);
// The development platform's win-cycle exit, before the state machine's: EndPrototypeWinCycle on the player's swipe, the gaffe
// menu, and at the win cycle the payline and bet-level keys.
std::string PrototypeWinCycleExit(WinCycle& self, std::string_view proposed, const std::function<bool()>& userInitiated);

}  // namespace rw
