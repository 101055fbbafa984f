// The real-money publishers' side of the interface: the host-owned buttons, the input step with its busy report and
// developer keys behind the host's permission, the currency formats, the roll-up reports to the bridge, and the root loader.
#include <fmt/format.h>

#include <cmath>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/UnderscoreMusic.h"
#include "core/Numbers.h"
#include "host/Host.h"

namespace rw {

// Decides who owns button presses: HostButtonPressed and the choice of spin rectangle in
// InstallRealMoneySettings both go by this answer, so they must keep using the same test.
bool Bridged(Game& game) {
    return game.host.bridge != nullptr;
}

namespace {

// ---- Buttons ----------------------------------------------------------------------------------------------------------

struct HostButtons {
    // The body ButtonPressed held when InstallHostButtons ran; it still answers when there is no
    // bridge, for the gaffe area and for a button with no id.
    BodyOf<&Game::ButtonPressed> earlier;
};

// Where the bridge is present every layout button but the gaffe area is the host's, pressed only through PRESSED_BUTTON.
bool HostButtonPressed(Game& game, const Area* button) {
    const auto& earlier = game.Ext<HostButtons>().earlier;
    if (!Bridged(game)) return earlier(game, button);
    // The name match comes before the refusal below, so a host press of "SPIN" reaches the area
    // with id "SPIN" while touches on that same area are ignored. The name is only read here, so
    // each query sees the same press until something else changes it.
    if (button && !game.PRESSED_BUTTON.empty() && game.PRESSED_BUTTON == button->id) return true;
    // An area with an empty id cannot be named by the host, so it falls through to the earlier
    // test instead of being refused.
    if (button && !button->id.empty() && button->id != "GAFFE_TOUCH_AREA") return false;
    return earlier(game, button);
}

// ---- Input ------------------------------------------------------------------------------------------------------------

void HandleAutoPlay(PlatformInput& self) {
    // Arming and acting are separate: while the left button is held the step returns early, and
    // the release decides. An armed release starts autoplay, an unarmed one can only stop a run in
    // progress through the toggle button.
    Game& game = self.game;
    Autoplay& autoplay = *game.Autoplay;
    // A reference, so the web branch below writes the interface's own flag; without the web rule
    // the flag is only read here.
    bool& armed = game.Platform->UI->Ext<PublisherUI>().Autoplay;
    // The web build draws its own spin button, whose hold arms autoplay.
    if (RulesOf(game).web) {
        // With a press at 10 s and an activation time of 0.5 s, this turns true after 10.5 s. A
        // press time of -1 means no press is being timed and keeps it false.
        armed = game.StageName() == "Main" && autoplay.TimeOfButtonPress > 0 &&
                game.Now() > autoplay.TimeOfButtonPress + autoplay.TimeNeededToActivate;
        if (game.InBonus()) autoplay.SpinsRemaining = 0;
    }
    // This must follow the web arming, which has to be refreshed while the button is still down.
    if (game.Input->GetMouseButton(MOUSE_LEFT)) return;
    if (armed) {
        const MetaGame& meta = *game.MetaGame;
        // A tournament's own spin cap replaces the player's autoplay limit.
        autoplay.SpinsRemaining = meta.Tournament.IsEnabled ? meta.Tournament.MaxSpins : autoplay.SpinLimit;
    } else if (autoplay.SpinsRemaining > 0 && game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().autoplayToggle)) {
        autoplay.SpinsRemaining = 0;
    }
    // Reached only with the button up, so the next hold is timed from its own press and a finished
    // one cannot arm autoplay again on the web.
    autoplay.TimeOfButtonPress = -1;
}

void HandleShortcutsMenu(PlatformInput& self) {
    Game& game = self.game;
    DeveloperFlags& flags = game.MainUtility->flags;
    // The button can only open the menu; closing takes F1 or a spin press. Because F1 is read
    // afterwards, both in one step leave a closed menu closed.
    if (game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().shortcutButton) && !flags.shortcuts) flags.shortcuts = true;
    game.Shortcut->Update();
    if (game.Input->GetBufferedKey(KEY_F1)) flags.shortcuts = !flags.shortcuts;
    if (flags.shortcuts && self.SpinPressed()) flags.shortcuts = false;
}

void HandleSkipBonus(PlatformInput& self) {
    Game& game = self.game;
    // The bonus test comes first, so outside a bonus the key is not even asked for.
    if (game.InBonus() && KeyOrShortcut(game, KEY_0, "0(zero)")) SkipToEndOfBonus(game, false);
}

// Each layer's developer keys, in the order of the key table.
void DeveloperKeys(Game& game) {
    // Either host part may be null, so each use below is guarded separately; the keys that need
    // neither still work.
    host::Developer* const developer = game.host.developer;
    host::Control* const control = game.host.control;
    const RealMoneyRules& rules = RulesOf(game);
    if (!rules.web) {
        if (KeyOrShortcut(game, KEY_F5, "F5")) {
            // The layout is reloaded before the settings and the event comes last, so its
            // listeners run after both reloads.
            if (developer) developer->ReloadLayout();
            game.Platform->Settings->Reload(false);
            game.Event->Trigger("RefreshLayout");
        }
        if (game.Input->GetBufferedKey(KEY_F7) && control) control->SwitchAssets("");
        if (KeyOrShortcut(game, KEY_F8, "F8") && control) control->RefreshAssets();
        if (game.Input->GetBufferedKey(KEY_F9) && control) control->ReloadLua();
        if (game.Input->GetBufferedKey(KEY_L) && control) control->SwitchLanguage("");
        if (game.Input->GetBufferedKey(KEY_TAB)) game.Event->Trigger("SkipThisSpin");
        if (KeyOrShortcut(game, KEY_F12, "F12") && developer) {
            developer->ReloadGaffesMenu();
            developer->UpdateGaffeMenuPresentation();
        }
    }
    // G toggles the symbol display for every layer; only with the phone rule does Shift also run
    // the stop gaffes, and the toggle happens in that case too.
    if (KeyOrShortcut(game, KEY_G, "G")) {
        DeveloperFlags& flags = game.Utility().flags;
        flags.symbols = !flags.symbols;
        const bool shift = EitherKeyHeld(game, KEY_LSHIFT, KEY_RSHIFT);
        if (rules.phoneInput && shift) RunAllStopGaffes(game);
    }
    if (rules.web && KeyOrShortcut(game, KEY_K, "K")) {
        static constexpr std::string_view RAZ_CURRENCIES[] = {"", "USD", "EUR", "GBP"};
        int& index = game.Ext<RealMoneyState>().CURRENCY_INDEX;
        // The stored index counts from 1. From 1 it goes 1 % 4 + 1 = 2, giving "USD"; from 4 it
        // wraps to 4 % 4 + 1 = 1, giving the empty code, which CurrencySign shows without a sign.
        index = index % std::size(RAZ_CURRENCIES) + 1;
        game.RAZ_CURRENCY = std::string(RAZ_CURRENCIES[index - 1]);
    }
    if (rules.phoneInput && game.Input->GetBufferedKey(KEY_T)) RunGaffeQueue(game);
}

void HandlePrivilegedKeys(PlatformInput& self) {
    Game& game = self.game;
    PublisherInput& own = self.Ext<PublisherInput>();
    // Called through the replaceable members, so a game that swaps one handler keeps the rest of
    // this sequence.
    own.HandleShortcutsMenu();
    DeveloperKeys(game);
    own.HandleSkipBonus();
    // Cleared only after the menu and all key handlers have run, so a choice made in the menu
    // lasts for this step and does not repeat in the next.
    game.MainUtility->shortcutSelected = -1;
}

bool BusyCheck(PlatformInput& self) {
    return MobileBusy(self.game);
}

bool CanGaffe(Game& game) {
    // False without a developer host, which keeps the whole privileged step closed.
    return game.host.developer && game.host.developer->CanGaffe();
}

// Autoplay and the developer keys run before the busy check, so the state reported to the slot
// already includes what they changed in this step.
void InputStep(PlatformInput& self) {
    Game& game = self.game;
    PublisherInput& own = self.Ext<PublisherInput>();
    if (!game.UI_ACTIVE) game.PENDING_PAYTABLE_STATE_REQUEST = false;
    own.HandleAutoPlay();
    if (CanGaffe(game)) own.HandlePrivilegedKeys();
    const bool busy = own.BusyCheck();
    if (busy != own.IsBusy) {
        game.Print("<!> IsBusy changed from {} to {}", own.IsBusy, busy);
        // Remembered only to log changes; the slot is told the state every step, changed or not.
        own.IsBusy = busy;
    }
    game.Slot->SetBusyState(busy);
}

// The phone's step without the tap to slam and the in-bonus report, its keys open to all.
void PhoneInputStep(PlatformInput& self) {
    // Calls DeveloperKeys directly instead of the HandlePrivilegedKeys and HandleShortcutsMenu
    // members, which InstallRealMoneyInput does not set for the phone. The menu handling is
    // therefore repeated here, and a change to it belongs in both places.
    Game& game = self.game;
    PublisherInput& own = self.Ext<PublisherInput>();
    DeveloperFlags& flags = game.MainUtility->flags;
    if (!game.UI_ACTIVE) game.PENDING_PAYTABLE_STATE_REQUEST = false;
    if (game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().shortcutButton) && !flags.shortcuts) flags.shortcuts = true;
    game.Shortcut->Update();
    own.HandleAutoPlay();
    DeveloperKeys(game);
    own.HandleSkipBonus();
    if (game.Input->GetBufferedKey(KEY_F6) && game.host.developer) game.host.developer->PrintGaffe("");
    game.Slot->SetBusyState(own.BusyCheck());
    // F1 and the closing spin press come after the busy report here, so the report is made with
    // the menu as it stood before them.
    if (game.Input->GetBufferedKey(KEY_F1)) flags.shortcuts = !flags.shortcuts;
    if (flags.shortcuts && self.SpinPressed()) flags.shortcuts = false;
    game.MainUtility->shortcutSelected = -1;
}

bool SpinPressed(PlatformInput& self) {
    Game& game = self.game;
    const bool pressed = game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().spinButton);
    // Stamped only on a press, so the timer holds the moment of the last spin press, and asking
    // again without one leaves it alone.
    if (pressed) game.Platform->SpinActivityTimer = game.Now();
    return pressed;
}

// ---- Formats ----------------------------------------------------------------------------------------------------------

std::string RAZ_MONETARY_FORMAT(Game& game, const Amount& amount, bool realSigns) {
    const std::optional<Money>& exact = amount.ToMoney();
    // Amounts are counted in cents. An amount that has no Money form is shown as zero.
    const double cents = exact ? exact->ToDouble() : 0;
    return RealMoneyText(cents, game.RAZ_CURRENCY, realSigns, game.Ext<RealMoneyState>().realMoneyHost);
}

// The message variables and award texts are given the interface's currency, which chooses the real signs where it is set.
std::string TextMoney(SystemText& self, const Money& amount, std::string_view currency) {
    // The currency text only decides whether real signs are used; the sign itself comes from
    // RAZ_CURRENCY inside the format.
    return self.game.MONETARY_FORMAT(amount, CurrencySet(self.game, currency));
}

std::string AwardMoney(DescribeAward& self, const Money& amount, std::string_view currency) {
    return self.game.MONETARY_FORMAT(amount, CurrencySet(self.game, currency));
}

// ---- Roll-up reports --------------------------------------------------------------------------------------------------

void OnRollupEnd(Game& game) {
    // Tied to the RollupPlayerSlam event by InstallRealMoneyRollupPlayer.
    Quillon(game, "OnRollupEnd");
}

bool RollupBelowBet(Game& game) {
    const RollupPlayer& player = *game.RollupPlayer;
    // Strictly below the bet: with a bet of 100, a target of 99 answers true and a target of 100
    // answers false. An index of 0 answers false whatever the amount.
    return player.index > 0 && player.targetValue < game.Utility().GetBet();
}

void ReportRollupStart(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet,
                       std::optional<double> ratio) {
    // The wrapped start must run first, since the times read below are the ones it leaves behind.
    previous(self, win, bet, ratio);
    Game& game = self.game;
    // Asked through the state's member, so a game can replace the rule. When it answers true,
    // neither the bridge nor the metagame hears of this start, though the roll-up itself has
    // begun.
    if (game.Ext<RealMoneyState>().TALVO_ROLLUP_SPIN_END()) return;
    // The bridge receives the length of the roll-up, not its end time.
    Quillon(game, "OnRollupStart", {self.targetTime - self.startTime});
    game.MetaGame->RollupStart(win);
}

// ---- Interface --------------------------------------------------------------------------------------------------------

struct RealMoneyUI {
    // Both bodies are captured by InstallRealMoneyUI and may be empty, so they are tested before
    // each call.
    BodyOf<&PlatformUI::Init> earlierInit;
    BodyOf<&PlatformUI::Update> earlierUpdate;
    // Init runs once, whichever update calls it first.
    bool initialized = false;
};

// A layer whose host owns the interface sets it up itself; the others run the platform's set-up after their own two steps.
void InitInterface(PlatformUI& self) {
    Game& game = self.game;
    RealMoneyUI& own = self.Ext<RealMoneyUI>();
    // The flag is raised before any work, so a nested call during the set-up returns at once
    // instead of starting it again.
    if (std::exchange(own.initialized, true)) return;
    const RealMoneyRules& rules = RulesOf(game);
    // The initial bet, where the rules ask for one, is set before the metagame starts up.
    if (rules.initialBet) game.CALC_INIT_BET();
    game.MetaGame->Init();
    if (!rules.hostInterface) {
        if (own.earlierInit) own.earlierInit(self);
        return;
    }
    game.Utility().credits = Money::Parse(game.Slot->GetCreditsAsString());
    game.Platform->Settings->ConfigureReelArea();
    // Without a control host the platform and publisher names keep the values they already had.
    if (host::Control* control = game.host.control) {
        game.PLATFORM = control->GetRuntimePlatform();
        game.PUBLISHER = control->GetGamePublisher();
    }
    if (rules.barRecords) ReadMeterBars(game, true);
    const double speed = game.host.scenes ? game.host.scenes->GetSceneFloat("SWIPE_SETTINGS", "MIN_SPEED") : 0;
    // Zero stands for "not set": a missing scene store and a stored 0 both give 0.3, so a minimum
    // speed of exactly 0 cannot be configured.
    game.Platform->MIN_SWIPE_SPEED = speed == 0 ? 0.3 : speed;
    self.Ext<MobileUI>().CurrencyAbbrev = game.RAZ_CURRENCY;
    // From here on CurrencySet answers true for any text, so message and award amounts use real
    // signs. It is set before Customize, so text built there already follows it.
    game.Ext<RealMoneyState>().currencyFromHost = true;
    self.Customize();
    game.Slot->ShowWidget("FreeGamesMeter", false);
}

void UpdateInterface(PlatformUI& self) {
    Game& game = self.game;
    RealMoneyUI& own = self.Ext<RealMoneyUI>();
    // Makes the first update do the set-up if nobody called Init before, ahead of the earlier
    // update, which may then count on it.
    if (!own.initialized) self.Init();
    if (own.earlierUpdate) own.earlierUpdate(self);
    // The host that owns the interface keeps its own bankroll.
    if (RulesOf(game).hostInterface) return;
    // In a tournament the shown credits are not pushed, so the bankroll on the host stays as it
    // was; the metagame is still updated.
    if (!game.MetaGame->Tournament.IsEnabled) game.Slot->UpdateBankroll(self.Ext<MobileUI>().Credits.ToText());
    game.MetaGame->Update();
}

// ---- Root -------------------------------------------------------------------------------------------------------------

}  // namespace

bool CurrencySet(Game& game, std::string_view currency) {
    // Either condition is enough: "EUR" with no host currency is true, and so is an empty text
    // once InitInterface has set the flag for a host-owned interface.
    return game.Ext<RealMoneyState>().currencyFromHost || !currency.empty();
}

std::string CurrencySign(std::string_view code, bool realSigns) {
    if (code == "USD") return "$";
    if (code == "EUR") return realSigns ? "\u20AC" : "u";
    if (code == "GBP") return realSigns ? "\u00A3" : "p";
    // An unknown or empty code gives no sign, so the amount is printed as bare digits.
    return "";
}

// Fractions of a cent are dropped, never rounded up.
std::string RealMoneyText(double cents, std::string_view currency, bool realSigns, bool showCents) {
    // The sign is split off first so that flooring works on the size alone: -250.9 becomes 250 and
    // prints as "-$2.50", where flooring the negative value would give 251.
    const bool negative = cents < 0;
    // The value is already whole when formatted, so the format's rounding changes nothing.
    // 123456.7 becomes "123456", then cents "56" and whole "1234", and prints as "$1,234.56".
    const std::string digits = fmt::format("{:.0f}", std::floor(std::abs(cents)));
    // A single digit is padded: 5 cents gives "05" with whole part "0", so "$0.05".
    const std::string centDigits = digits.size() >= 2 ? digits.substr(digits.size() - 2) : Cat("0", digits);
    const std::string whole = digits.size() > 2 ? digits.substr(0, digits.size() - 2) : "0";
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three. For "1234567" that is
        // before index 1, with six left, and index 4, with three left, giving "1,234,567"; the
        // test on i keeps "123" from starting with a comma.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    // Without cents the amount is cut, not rounded: 199 prints as "$1".
    return Cat(negative ? "-" : "", CurrencySign(currency, realSigns), grouped, showCents ? Cat(".", centDigits) : "");
}

void InstallHostButtons(Game& game) {
    // The current body must be saved before it is replaced, or the fallback in HostButtonPressed
    // would call itself. For the same reason this should run once per game.
    game.Ext<HostButtons>().earlier = game.ButtonPressed.Get();
    game.ButtonPressed = HostButtonPressed;
}

void InstallRealMoneyInput(Game& game) {
    const RealMoneyRules& rules = RulesOf(game);
    PlatformInput& input = *game.Platform->Input;
    PublisherInput& own = input.Ext<PublisherInput>();
    own.HandleAutoPlay = HandleAutoPlay;
    own.HandleSkipBonus = HandleSkipBonus;
    own.BusyCheck = BusyCheck;
    if (rules.phoneInput) {
        // The phone's step never goes through the members set below, so the early return leaves
        // them and SpinPressed as they were.
        input.Update = PhoneInputStep;
        return;
    }
    own.HandlePrivilegedKeys = HandlePrivilegedKeys;
    own.HandleShortcutsMenu = HandleShortcutsMenu;
    // The web build's own menu; its heading row has no key handler.
    if (rules.web)
        input.Ext<MobileInput>().ShortcutList = {{"*KEYBOARD INPUT NOT YET SUPPORTED*", "*"},
                                                 {"Show/Hide this menu", "F1"},
                                                 {"Show Symbol Names & Stops", "G"},
                                                 {"Cycle Currencies", "K"}};
    input.Update = InputStep;
    input.SpinPressed = SpinPressed;
}

void InstallRealMoneyFormatting(Game& game) {
    game.TOGGLE_MONETARY_FORMAT();
    RealMoneyState& state = game.Ext<RealMoneyState>();
    // Decides whether amounts show cents: always outside the web build, and there only when the
    // metagame host is present and answers yes to RAZ.
    state.realMoneyHost = !RulesOf(game).web || (game.host.metaGame && game.host.metaGame->RAZ());
    // Assigned after the toggle, so this format stands whatever the toggle selected.
    game.MONETARY_FORMAT = RAZ_MONETARY_FORMAT;
}

void InstallRealMoneySystemText(Game& game) {
    game.SystemText->MoneyFormatFunc = TextMoney;
}

void InstallRealMoneyDescribeAward(Game& game) {
    game.MainUtility->DescribeAward->MoneyFormatFunc = AwardMoney;
}

void InstallRealMoneyBet(Game& game) {
    // Only replaces the calculation; InitInterface runs it, and only where the rules ask for an
    // initial bet.
    game.CALC_INIT_BET = [](Game& self) { self.Stage->SetBetMultiplier(1); };
}

// The experience getters answer 1 without asking the host; the player level still comes from it.
void InstallRealMoneySlot(Game& game) {
    SlotObject& slot = *game.Slot;
    for (auto* getter : {&slot.GetPlayerXP, &slot.GetLastPlayerLevelXP, &slot.GetNextPlayerLevelXP, &slot.GetGameXP,
                         &slot.GetLastGameLevelXP, &slot.GetNextGameLevelXP})
        *getter = [](SlotObject&) { return Money(1); };
    // The game level is fixed in the same way, so it cannot be used to tell games apart by
    // progress.
    slot.GetGameLevel = [](SlotObject&) { return 1; };
}

void InstallRealMoneyRollupPlayer(Game& game) {
    game.Ext<RealMoneyState>().TALVO_ROLLUP_SPIN_END = RollupBelowBet;
    game.Event->Register("RollupPlayerSlam", OnRollupEnd);
    // Wrapping keeps the existing start and passes it in as the previous body, so the roll-up
    // still plays and the report is added after it.
    game.RollupPlayer->Start.Wrap(ReportRollupStart);
}

void InstallRealMoneyUI(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    RealMoneyUI& own = ui.Ext<RealMoneyUI>();
    // Both earlier bodies are read before either is replaced; otherwise InitInterface and
    // UpdateInterface would find themselves as the earlier step.
    own.earlierInit = ui.Init.Get();
    own.earlierUpdate = ui.Update.Get();
    ui.Init = InitInterface;
    // All three set the interface up on its first frame; only the web build pushes the shown credits to the host.
    ui.Update = UpdateInterface;
}

namespace {

// The platform's reel area without its rounding to whole pixels.
void ConfigureUnroundedReelArea(PlatformSettings& self) {
    ConfigureMobileReelArea(self.game, false);
}

}  // namespace

// The touch rectangles by layout tag, the tournament's spin and autoplay buttons in a tournament. Where the host owns the
// interface the reel area stays unrounded, and the layout learns it.
void InstallRealMoneySettings(Game& game) {
    const RealMoneyRules& rules = RulesOf(game);
    // Read once, at installation: a tournament switched on later does not change the rectangles
    // until this runs again.
    const bool tournament = rules.tournament && game.MetaGame->Tournament.IsEnabled;
    MobileSettings& touch = game.Platform->Settings->Ext<MobileSettings>();
    // Where the bridge is present the spin button is the host's, pressed by its name alone.
    const std::string_view spin = tournament ? "TOURNAMENT_SPIN" : "SPIN";
    touch.spinButton = Bridged(game) ? ReadTouchArea(game, spin) : ReadSpinButton(game, spin);
    touch.autoplayToggle = ReadTouchArea(game, tournament ? "TOURNAMENT_AUTOPLAY" : "AUTOPLAY");
    if (!rules.hostInterface) return;
    // The platform's reload stays; it configures the reel area by name.
    game.Platform->Settings->ConfigureReelArea = ConfigureUnroundedReelArea;
    // Games that reload past later wrappers reload this layer's way.
    touch.MOBILE_RELOAD_SETTINGS = game.Platform->Settings->Reload.Get();
    // The one tag HostButtonPressed exempts by name, so this area can still be touched directly
    // when the bridge is present. The id there and the tag here must stay equal.
    touch.gaffeButton = ReadTouchArea(game, "GAFFE_TOUCH_AREA");
    touch.shortcutButton = ReadTouchArea(game, "SHORTCUT_TOUCH_AREA");
}

namespace {

// Paths are relative to the layer's folder and load in this order. The start of a path matters:
// those beginning with "Bonus" are skipped in a game without bonus states, while
// "MainStates/MainReturnFromBonusWinCycle" still loads.
constexpr std::string_view SharedModules[] = {"MainStates/MainIdle",
                                              "MainStates/MainSpin",
                                              "MainStates/MainWinCycle",
                                              "MainStates/MainReturnFromBonusWinCycle",
                                              "Legacy/Slot",
                                              "Library/Bet",
                                              "Library/Formatting",
                                              "MainUtility/MainDescribeAward",
                                              "InputUpdate",
                                              "Metagame",
                                              "ReelSpinner",
                                              "Settings",
                                              "SystemText",
                                              "RollupPlayer",
                                              "UIRender",
                                              "UIUpdate",
                                              "BonusStates/BonusWinCycle",
                                              "BonusStates/BonusSpin",
                                              "MainStates/MainLevelUp"};

}  // namespace

const std::span<const std::string_view> RealMoneyModules = SharedModules;

const RealMoneyRules& RulesOf(Game& game) {
    // Almost every installer and step here goes through this, so LoadRealMoneyRoot must have
    // stored the rules before any of them runs.
    return Require(game.Ext<RealMoneyState>().rules, "the real-money layer's rules");
}

void LoadRealMoneyRoot(Game& game, const RealMoneyRules& rules) {
    // Only the address is kept, so the rules must outlive the game. It is stored before the
    // modules load because their installers look the rules up.
    game.Ext<RealMoneyState>().rules = &rules;
    // A game without free spins has no bonus states to patch.
    const bool hasBonus = bool(game.BonusStates.winCycle);
    // A layer with its own module list replaces the shared one entirely; the two are not merged.
    for (const std::string_view path : rules.modules.empty() ? RealMoneyModules : rules.modules) {
        if (path.starts_with("Bonus") && !hasBonus) continue;
        game.Load(Cat("Platform/Mobile/Publisher/", rules.folder, "/", path));
    }
    // Done after the modules, so the body saved as the fallback is the one in force once they have
    // loaded.
    if (rules.hostInterface) InstallHostButtons(game);
    game.Print("Initializing Mobile-Specific {} Publisher Data.", rules.folder);
}

}  // namespace rw
