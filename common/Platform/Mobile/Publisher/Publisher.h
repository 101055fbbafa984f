#pragma once

#include <optional>
#include <span>
#include <string>

#include "common/Library/Events.h"
#include "common/Platform.h"
#include "core/Functor.h"
#include "core/Money.h"

namespace rw::host {
struct Act;
}

namespace rw {

class Game;
struct State;
struct WinCycle;

// Of the level-up state: the big-win and bonus-total pop-up that the social publisher asks it for, once a spin.
struct LevelUpPopup : Extension<State> {
    // Shown or suppressed for the current spin.
    bool BigWinPopupDone = false;
    bool showBigWinPopup = false;
    Money BigWinAmount;
    // The big-win form; else the plain bonus-win form.
    bool IsBigWin = false;
    // The pop-up shows a bonus total.
    bool returnFromBonus = false;
    // Win-to-bet ratios of a big win, and of a bonus total that gets a pop-up at all.
    Money BigWinThreshold, BonusWinThreshold;
};

// Of the real-money layers' one-frame level-up state.
struct OneFrameLevelUp : Extension<State> {
    // Set by other layers: the state leaves the symbols' show-state alone.
    bool LockSymbolAttr = false;
    // The resting symbols and the common render of its one frame.
    HOOK(CommonDraw, void());
};

// The level-up state's pop-up record, where the level-up state exists.
LevelUpPopup* LevelUpPopups(Game& game);

// A stage's act of the host's results, from 1; null where the stage or the act is absent.
const host::Act* ActOf(Game& game, std::string_view stage, int act);
// The main stage's current act is the spin's last and leads nowhere.
bool MainActIsLastWithoutNextStage(Game& game);
// The current stage's current act leads to another stage.
bool CurrentActHasNextStage(Game& game);
// The act in view leads to no other stage and the results of the stage in play hold as many acts as the main game's act
// number, in either stage.
bool StageResultsEndAtTheMainAct(Game& game);

// The platform input's part on the publishers.
struct PublisherInput : Extension<PlatformInput> {
    // The tumbling feature's request to explode.
    bool SlamToExplode = false;
    // The busy value last reported to the host.
    bool IsBusy = false;
    HOOK(BusyCheck, bool());
    // The steps of the real-money input, looked up by name when they run so that a later layer may replace one.
    HOOK(HandleAutoPlay, void());
    HOOK(HandlePrivilegedKeys, void());
    HOOK(HandleShortcutsMenu, void());
    HOOK(HandleSkipBonus, void());
};

// Autoplay of the social publisher's input, before the platform's step: the interface's Autoplay is armed while the spin
// button has been held in the main stage for TimeNeededToActivate; the release of an armed hold starts the run (the
// tournament's spins in a tournament), a release on the autoplay toggle stops a run, and the bonus ends it.
void ArmAutoplayByHold(Game& game);

// The spin button's animation of a new spin: `game.Platform->UI->Ext<SpinAnimation>()`.
struct SpinAnimation : Extension<PlatformUI> {
    // The animation plays once, for the spin in play.
    bool showSpinAnimation = false;
    // Registered for "SpinStateStarted": asks for the animation on the first act of a spin. Later layers unregister the
    // body registered, kept here, and register their own.
    GAME_HOOK(OnSpinStateStarted, void(const EventArgs& event));
    Callback registeredOnSpinStateStarted;
    // Registered for "SpinStateEnded": rewinds the animations and ends the one showing; kept the same way.
    GAME_HOOK(OnSpinStateEnded, void(const EventArgs& event));
    Callback registeredOnSpinStateEnded;
};

// The animation movie of the look the spin button is in now: the autoplay look while autoplay is armed or runs.
const std::string& SpinButtonAnimation(Game& game);

// The spin button with its hold-to-autoplay art, from the tournament's set or the common one.
void InstallSpinButton(Game& game, bool tournamentArt);

// The three real-money publishers share one body. Each root states, in one of these, only where its layer departs from it; a
// field left out is the shared rule.
struct RealMoneyRules {
    std::string_view folder;
    // The root's modules, in its order.
    std::span<const std::string_view> modules;
    // How far the experience lives: not at all, the bet's experience only, or per spin with the host's level-ups.
    enum class Experience { Inert, BetOnly, PerSpin };
    Experience experience = Experience::BetOnly;
    // The facade asks the host whether a tournament runs, and the spin and autoplay buttons take the tournament's tags.
    bool tournament = false;
    // The host owns the interface: with the bridge present its buttons are pressed only through the host, the layer draws the
    // meter values alone over an unrounded reel area, sets the interface up itself, and has the desktop developer keys.
    bool hostInterface = false;
    // The phone's input step with its developer keys open to everyone, the all-stops and key-list runs among them.
    bool phoneInput = false;
    // The win-cycle exit reads the leave inline, with the tumbling explode, the gaffe area before the paytable and the level-up
    // state on an advance; no big-win event.
    bool inlineWinCycleExit = false;
    // The interface's start sets the bet multiplier to 1, and reads the experience bars' records.
    bool initialBet = true, barRecords = true;
    // The gaffe area counts in the win cycle only where finish act starts no spin.
    bool gaffeAtLeave = false;
    // The web build: Space leaves the win cycle, the gaffe area counts on every frame, K cycles the currency, its own shortcut
    // list, and cents only on a host that declares real money.
    bool web = false;
    // The win cycle ends by itself once every award was shown and no roll-up runs; a generation whose win cycle leaves by
    // itself then has no such exit.
    bool leaveAtRest = true;
    // Every way out of the win cycle finishes the act as the player's: autoplay and a replay start the next spin as a press does.
    bool finishAsPlayer = false;
    // The win cycle's tournament test reads the records of the stage in play, its act and awards shown, and not the main
    // game's: the bonus's win cycle asks them of its own free spin.
    bool stageRecords = false;
    // The platform's meta-game that the facade replaces keeps its host callbacks: level-ups, experience and tournament data
    // go on into its own record, which the facade never reads, so its levels, awards and tournament stay at their start.
    bool mobileRecordStays = false;
};

// The modules of a real-money root that states no list of its own.
extern const std::span<const std::string_view> RealMoneyModules;

// The rules of the layer that the game loaded.
const RealMoneyRules& RulesOf(Game& game);
// The host has the presentation bridge, which takes the spin, roll-up and experience events.
bool Bridged(Game& game);

void InstallRealMoneyMetaGame(Game& game);
void InstallRealMoneySpin(Game& game);
// The spin exit that InstallRealMoneySpin gives: only the spin press slams, a tumbling stage only where its layout allows.
Ref<State> RealMoneySpinExit(State& self, std::string_view name);
void InstallRealMoneyBonusSpin(Game& game);
void InstallRealMoneyWinCycle(Game& game);
// Steps of the real-money win-cycle exit (inline rule), for a layer that gives its win cycle an exit of its own: whether the
// cycle ends now (spin button, replay, tap-to-slam, all awards shown, autoplay after its delay); the way out when it does
// (the tumbling explosion that FinishActAlternativeCheck allows, else finish act's state with its re-bet); and a pending
// paytable request, taken only when the spin has nothing more to show.
bool RealMoneyShouldLeave(WinCycle& self, std::string_view proposed);
std::string RealMoneyLeave(WinCycle& self);
void RealMoneyPaytableRequest(Game& game, std::string& next);
void InstallRealMoneyBonusWinCycle(Game& game);
void InstallRealMoneyWait(Game& game);
void InstallRealMoneyNewBet(Game& game);
void InstallRealMoneyIdle(Game& game);
void InstallRealMoneyLevelUp(Game& game);
void InstallRealMoneyReturnFromBonusWinCycle(Game& game);
void InstallRealMoneyInput(Game& game);
// With the bridge present, layout buttons are the host's.
void InstallHostButtons(Game& game);
void InstallRealMoneyFormatting(Game& game);
void InstallRealMoneyBet(Game& game);
void InstallRealMoneySystemText(Game& game);
void InstallRealMoneyDescribeAward(Game& game);
void InstallRealMoneySlot(Game& game);
void InstallRealMoneyRollupPlayer(Game& game);
void InstallRealMoneyUI(Game& game);
void InstallRealMoneyRender(Game& game);
// The meter values of the host-owned interface, the win given as shown: credits (also on tablets' credit meter), win, bet,
// per-line bet and lines, and in the bonus the free-game counts.
void DrawRealMoneyMeters(PlatformUI& self, std::string_view win);
// The per-line value: real signs where the interface's currency is set, letters for the meters' fonts otherwise.
std::string RealMoneyPerLine(PlatformUI& self, double value, std::string_view currency);
// `game.Ext<RealMoneyPanel>()`: the platform's background drawing as it stood before the real-money render wrapped it with
// the widescreen backdrop, for a game that draws the backdrop elsewhere.
struct RealMoneyPanel {
    BodyOf<&PlatformUI::DrawAppBackground> DrawAppBackgroundOrig;
};
void InstallRealMoneySettings(Game& game);
// Loads the layer's modules in its order and prints its line.
void LoadRealMoneyRoot(Game& game, const RealMoneyRules& rules);

// Whether the interface's currency counts as set, which chooses the real signs: the host's code that the interface copied is,
// the empty code included; the layout's is where the layout gives one.
bool CurrencySet(Game& game, std::string_view currency);
// The currency sign of the code, with real signs or the letters that the meters' fonts draw as them.
std::string CurrencySign(std::string_view code, bool realSigns);
// Cents as the real-money meters show them: sign, thousands, and the cents where they are shown.
std::string RealMoneyText(double cents, std::string_view currency, bool realSigns, bool showCents);

// `game.Ext<RealMoneyState>()`: what the real-money layers keep of their own.
struct RealMoneyState : Extension<Game> {
    const RealMoneyRules* rules = nullptr;
    // The web build's position in its currency cycle, from 1.
    int CURRENCY_INDEX = 1;
    // The web build shows cents only where the host declares real money.
    bool realMoneyHost = true;
    // The interface took its currency from the host's code.
    bool currencyFromHost = false;
    // A roll-up runs for a win below the bet: the spin state reports it when it ends, not the roll-up's start. Features
    // compare against a multiple of the bet instead.
    HOOK(TALVO_ROLLUP_SPIN_END, bool());
    // The platform's meta-game that the facade replaced, where its host callbacks still write (see `mobileRecordStays`).
    Ref<struct MetaGame> mobileMetaGame;
};

// The publishers' part of the platform interface.
struct PublisherUI : Extension<PlatformUI> {
    // A held spin button has armed autoplay.
    bool Autoplay = false;
    // RAZ's meter values, the body of its DrawUserInterface, by a name that later layers call.
    HOOK(DrawUserInterfaceRAZ, void(std::string_view postfix));
};

}  // namespace rw
