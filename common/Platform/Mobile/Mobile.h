#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"

namespace rw {

namespace host {
struct Act;
struct Award;
}  // namespace host
struct State;

// The host's widgets that change the bet lines; autoplay and the pay table keep them out of reach.
inline constexpr std::string_view MobileLineWidgets[] = {"LinesMenuButton", "LinesMenuOnBetButton", "Feature_LinesMenuButton"};

// An experience bar: where it starts, how long it is when full, and the width of its image.
struct MeterBar {
    double x = 0, y = 0, width = 0, height = 0, imagewidth = 0;
};

// Where the sparkle at the filled end of a bar sits, from that end, and its scale.
struct Sparkle {
    double x = 0, y = 0, sx = 1, sy = 1;
};

// The touch rectangles of phones, tablets and the canvas, in design pixels, from the platform settings. The phone's are read
// once; the publisher adds its spin button and autoplay toggle.
struct MobileSettings : Extension<PlatformSettings> {
    Area spinButton, autoplayToggle, gaffeButton, shortcutButton;
    Area shareButton, playerLvlShareButton, gameLvlShareButton, playerLvlReturnButton, gameLvlReturnButton;
    Area playerLvlPopupArea, gameLvlPopupArea, playerLvlCloseButton, gameLvlCloseButton, autoplayPopup_OK;
    Area bigWinPopupArea, bigWinCloseButton, bigWinShareButton;
    MeterBar playerXPMeter, gameXPMeter;
    Sparkle xpSparkle;
    // The phone's reload as this module made it; some games' transitions call it past later wrappers.
    BodyOf<&PlatformSettings::Reload> MOBILE_RELOAD_SETTINGS;
};

// The reel window, widened to whole pixels on the phone, written into the layout tag "REEL_AREA" for the dims over it.
void ConfigureMobileReelArea(Game& game, bool wholePixels);
// Reads a layout tag's rectangle; a missing tag gives zeros.
Area ReadTouchArea(Game& game, std::string_view tag);
// The rectangle of a button that play cannot go on without (named as `button` in the error): one of no area, or off the
// screen, is refused with an Error naming the tag's key.
Area ReadPressableArea(Game& game, std::string_view tag, std::string_view button);
// The spin button's, the only way to spin on a touch screen.
Area ReadSpinButton(Game& game, std::string_view tag);
// The experience bars and the sparkle, from the layout.
void ReadMeterBars(Game& game, bool withImageWidth);

// The phone's part of `Input` of the platform.
struct MobileInput : Extension<PlatformInput> {
    // One row of the touch shortcut menu: what it does, and the key that does the same.
    struct Shortcut {
        std::string label, key;
    };
    std::vector<Shortcut> ShortcutList;
    // The last value that Enable accepted.
    bool enabled = true;
};

// `game.Ext<MobileFormats>()`: the common concise format, which the tournament version falls back on, kept for later layers.
struct MobileFormats {
    BodyOf<&Game::SOCIAL_CONCISE_FORMAT> SOCIAL_CONCISE_FORMAT_ORIG;
};

// After a swipe (SWIPE_TO_SPIN, which it clears), every reel that the start set off starts at once, with no buck-up, as if
// it had made `advancesApart` advances for each reel between it and the last one; never so many that its window is not
// brought in whole.
void StartReelsBySwipe(struct StandardStart& start, int advancesApart);

// The bet widget's game type: that of the first of the table's flags that the main stage's maths flags contain; where none
// is, the type stays.
void SetBetWidgetGameType(Game& game, std::span<const std::pair<std::string_view, BetWidgetFormat::GameType>> flagTypes);

// The money formats of touch builds: whole credits in a tournament, where the concise format is the plain number.
void InstallMobileFormats(Game& game);

// The host's word on the credits, taken only in the main stage with nothing holding the interface.
void OnCreditsSync(Game& game, const Money& credits);

// The publisher's root module as a stage's overload list names it, "Publisher/<folder>/PUBLISHER_<folder>".
std::string PublisherRoot(const Platform& platform);

// Whether the host should hold off whatever would interrupt the game now.
bool MobileBusy(Game& game);

// The panel's four values as it shows them.
struct MeterPanelValues {
    std::string credits, win, bet, perLine;
};

// The phone's meters and drawing: `UI` of the platform. Publishers bind DrawSpinButton, DrawUserInterface and DrawMetagame;
// games replace the rest by name.
struct MobileUI : Extension<PlatformUI> {
    // What the meters show this frame: credits in cents, the win as text.
    Money Credits;
    std::string Win;
    std::string CurrencyAbbrev;
    // The win meter's text of an amount in cents: the host's money text.
    HOOK(WinText, std::string(const Money& win));
    std::string LinesTag = "common_LinesMeter", PerLineTag = "common_PerLineMeter";
    // By stage name, the 0-based stop of each reel, for the stop overlay.
    std::map<std::string, List<int>, std::less<>> Stops;
    HOOK(InitStops, void());

    // Rendering, in frame order. First, on a phone whose game dims itself (GameIsDimmed), the dim over all but the top layer.
    HOOK(DrawDimmedGame, void());
    HOOK(DrawAppBackgroundOverlay, void());
    HOOK(GetBackgroundAsset, std::string());
    // The layout tag whose USETHIS and COLOR tint the phone's background, "GAME_BG." and the stage's name.
    HOOK(GetBackgroundTag, std::string());
    HOOK(DrawBezel, void());
    HOOK(DrawSpinButton, void());
    HOOK(DrawUserInterface, void(std::string_view postfix));
    HOOK(DrawUserInterfaceDefault, void(std::string_view postfix));
    HOOK(DrawUserInterfaceTournament, void(std::string_view postfix));
    // The tournament panel's win: `Win` as it stands.
    HOOK(GetTournamentWin, std::string());
    HOOK(DrawMetagame, void());
    HOOK(DrawPartnerLogo, void(int layer));
    // The panel's values: credits, win, total bet and per line.
    HOOK(GetPanelValues, MeterPanelValues());
    HOOK(DrawRollupPopup, void());
    HOOK(GetTopFeatureText, std::string());
    HOOK(GetBottomFeatureText, std::string());
    HOOK(DrawSingleFeatureOverlay, void(std::optional<int> layer));
    HOOK(DrawDoubleFeatureOverlay, void(std::optional<int> layer));
    HOOK(DrawCreditOverlay, void(std::optional<int> layer));
    // One of the three overlays, where the game shows a feature; empty otherwise.
    HOOK(DrawFeatureMeters, void(std::optional<int> layer));
    HOOK(DrawSystemMessages, void());
    HOOK(DrawSymbolNames, void());
    HOOK(DrawStopIndices, void());
    // Reels and segments from 1; the 0-based strip position, and an extra value that games may show under it.
    HOOK(GetStopIndex, int(int reel, int segment, int reelCount, int segmentCount));
    HOOK(GetEval, std::optional<std::string>(int reel, int segment, int reelCount, int segmentCount));
    // The stop overlay's font.
    std::string StopIndexFont = "common_MenuText";
    HOOK(ShouldDrawTransitionEnvelopes, bool());
    HOOK(DrawTransitionEnvelopes, void());
    // The progressive jackpot meters, last in the frame, where the game runs progressives.
    HOOK(DrawProgressiveMeters, void());
    // The per-line or multiplier text.
    HOOK(BetOptionFormatter, std::string(double value, std::string_view currency));

    // "TRUE" turns the envelopes beside and below transition movies on; read once.
    std::string TransitionEnvelope, TransitionEnvelopeBottom;
    // The envelopes' tint; none draws them as their art is.
    Tint TransitionEnvelopeColor;
    // Whether the shared assets have the production overlay, decided on first use.
    Maybe<bool> appOverlay;
};

// The panel's publisher logo where only QEP and DURNA have one, on the given layer.
void DrawQepOrDurnaLogo(PlatformUI& owner, int layer);
// The roll-up pop-up of a pick on phones: the intro movie, then the box in the roll-up's fade, and the win over them, each
// placed by the pick's layout item ("ROLLUP_POPUP_INTRO_PICK", "ROLLUP_POPUP_BOX_PICK", "ROLLUP_POPUP_TEXT_PICK").
void DrawPickRollupPopup(PlatformUI& owner);

// The host's maximum-bet feature is on; without the host's control it is off.
bool FeatureEnabled(Game& game);
// The feature overlays' layer: the one given, else UIBase.
int FeatureOverlayLayer(Game& game, std::optional<int> layer);
// The three message lines of the stage, as `DrawSystemMessages` draws them before it switches the free-games widgets.
void DrawMessageLines(Game& game);
// Shows the host's free-spins indicator where the layout asks for it, in the bonus once its transition is over or a free
// spin has been played, and hides it elsewhere; answers whether it is shown.
bool ShowFreeSpinsIndicator(Game& game);
// The meta-game's two experience bars at their fill on the layer XPMeter + 1; the sparkle at each end while a roll-up runs
// and for a second after it, unless the meters are locked; and off the phone the bars' backings one layer below.
void DrawExperienceBars(Game& game);
// The game's and the player's levels on the layer XPMeter + 1: PLAYER_LEVEL set to each with commas just before its font
// (showing the level where `withText`, else the variable alone) and its label are drawn, so that each label shows its own.
void DrawExperienceLevels(Game& game, bool withText);
// A game's own dim for a dimmed phone: the interface's base layer raised to two below `Max` for the frame, and the shared
// "common_Dim" in black at 0.7 over the layout's GLOBAL_BG on it, so that the meters and buttons stay above the dim.
void DrawDimUnderInterface(Game& game);
// The tablet's side art beside the reels, "WaysLeft" and "WaysRight" at the origin on the layer SideBanner: the families that
// have it call this from their background drawer. Never on the phone, whose screen has no room beside the reels.
void DrawTabletSideBanners(Game& game);

// What the phone's idle state adds: `idle.Ext<MobileIdle>()`. Whether it takes a spin, a swipe, autoplay or a button now:
// not while a transition plays or the roll-up runs.
struct MobileIdle : Extension<State> {
    HOOK(AcceptsInput, bool());
};

// The bet option as a multiplier, for ways and multiplier games.
std::string MultiplierOption(PlatformUI& ui, double value, std::string_view currency);
// The meter panel's set-up of `Customize` for ways, multiplier and feature games, without its free-game counters: with a
// feature the widgets move to their "FEATURE_" positions, and a double feature's on to the "DOUBLE_FEATURE_" ones where
// `doublePositions` is set.
void CustomizeMeters(PlatformUI& owner, bool doublePositions);

// The variables of a bet message that counts reels: REELS the count given, BET the stage's bet in the system text's money
// format with the platform's currency abbreviation.
void SetReelsBetVariables(struct SystemText& text, std::string_view reels);

// The phone's writers of the message lines beyond the common ones: a win of scatters only, which families replace.
struct MobileSystemText : Extension<struct SystemTextUpdate> {
    HOOK(SetScatterPayout, void());
};

// The phone's bet messages: `game.SystemText->Ext<MobileBetMessage>()`. The bet of a group-pays game, which the phone writes
// in the host's money format whatever formatter a layer gives.
struct MobileBetMessage : Extension<struct SystemText> {
    HOOK(GroupPaysBet, std::string(const Money& bet));
};

// The left line of a win without winning lines: its ways, or its capture without a payout. False, and nothing said, when
// it has neither.
bool SayWaysOrCapture(Game& game, const host::Act& act);

// The money text of the host for an amount in cents, with that currency, and with the interface's.
std::string HostMoneyText(Game& game, const Money& cents, std::string_view currency);
std::string MobileMoney(Game& game, const Money& cents);
// The phone's message of the free games' total: "InGame.FreeGamesPayout" with FREEGAMES_PAYOUT, or "InGame.FreeGamesComplete"
// for free games that paid nothing.
std::string MobileFreeGamesTotalWin(struct DescribeAward& self, const host::Award& award);
// That message, where the layer decides whether the free games paid and what they paid.
std::string FreeGamesTotalMessage(struct DescribeAward& self, bool paid, const Money& shown);

// A key this frame, or the touch shortcut menu's row with that key label ("F5"), which does the same.
bool KeyOrShortcut(Game& game, int key, std::string_view row = {});

// The developer's bonus skip: the free spins run out, on the meter and in the host's count of spins played, and the way back
// to the main stage starts, through the state machine where a transition state has that name unless the host must start it;
// the bonus underscore ends. Where the game names no way back, the underscore ends all the same unless `musicWithoutWayBack`
// is false.
void SkipToEndOfBonus(Game& game, bool byHost, bool musicWithoutWayBack = true);

// What a game's own phone input step does otherwise than the platform's.
struct PhoneInputRules {
    // A running roll-up is slammed on the press of the left button, not on its release.
    bool slamOnPress = false;
    // Q steps the automated gaffe run, J switches the jackpots.
    bool automatedGaffeAndJackpotKeys = true;
    // The host hears each frame whether the bonus is on.
    bool reportInBonus = true;
    // The arrow keys switch the assets; F9 reloads the scripts.
    bool assetArrowKeys = true, scriptReloadKey = false;
    // The developer's bonus skip, where it is not SkipToEndOfBonus through the state machine.
    void (*skipBonus)(Game& game) = nullptr;
};
// The phone's input step of a frame by those rules; the platform's Update runs its `customUpdate` first, then this with the
// defaults.
void PhoneInputUpdate(PlatformInput& self, const PhoneInputRules& rules);

// Ends the tournament more than the seconds from now, through the host's exit, which it calls once for the game; a later
// request that would end sooner brings the end forward.
void StartEndOfTournament(Game& game, double seconds);
// The first step of a main new bet off the prototype: a tournament spends a spin of its budget, or, without spins or time,
// its end is asked for and the bet stays ("invalid"); then the host's evaluator counts the spin.
std::optional<std::string> SpendTournamentSpin(Game& game);

// The celebration of the win cycles of touch builds.
void MobileCelebration(struct WinCycle& self);

// The eight rows of the developer shortcut menu.
std::vector<MobileInput::Shortcut> MobileShortcutRows();

}  // namespace rw

namespace rw {

// The autoplay rule of the idle exits: the next state, and whether it decides the frame at once.
struct IdleDecision {
    Maybe<std::string> next;
    bool final = false;
};
IdleDecision IdleAutoplay(Game& game, std::string_view name);

// Of the win cycle after a bonus: whether the idle rules apply in this frame.
struct IdleExit : Extension<State> {
    HOOK(IdleCheck, bool());
};

// Gives the win cycle after a bonus the exit of touch and web builds: once quiet, the player's input acts as from idle.
void InstallReturnFromBonusWinCycleExit(Game& game);
// The name of the state that the idle state's exit, as the platform and publisher made it, resolves `name` to, with all its
// effects (a spin press starts the new bet); `name` itself where there is no idle state or its exit gives none.
std::string NameFromIdleExit(Game& game, std::string_view name);

// The canvas's bonus idle, which the phone shares: the next free spin after the delay, a spin press or autoplay.
void InstallBonusIdleExit(Game& game);

}  // namespace rw
