// The jackpot meters: their climb, eligibility by bet, number format and layout, and the display states that draw them
// with their backings, notices and scrolling win texts.
#include "common/Library/ProgressiveHelper.h"

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Layout.h"
#include "common/Library/ScrollingText.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

using Helper = ProgressiveHelper;

// The bet change movie. HandleBetChange and UpdateStartup rewind it, and DrawBetChange plays it
// until it is done.
constexpr std::string_view StrataChange = "common_IntroStrataChange";
// Indexed by step, counting from 1: step 1 has no suffix, 2 is K, 3 is M and 4 is B. The limit of
// 4 in CalculateProgressiveFormatSuffix and SuffixedUnits must match the length of this list.
const List<std::string_view> Suffixes{"", "K", "M", "B"};
// Despite the name these are widget tags, indexed by tier from 1. DrawProgressiveMeters hands one
// to DrawProgressiveValues, which picks the real font itself, such as Progressive1Font.
const List<std::string_view> MeterFonts{"PROGRESSIVE_METER_FONT_MINOR", "PROGRESSIVE_METER_FONT_MAJOR", "PROGRESSIVE_METER_FONT_GRAND"};
const List<std::string_view> MeterFontsWidgetUp{"PROGRESSIVE_MINOR_BET_WIDGET_UP", "PROGRESSIVE_MAJOR_BET_WIDGET_UP",
                                                "PROGRESSIVE_GRAND_BET_WIDGET_UP"};
const List<std::string_view> LabelTags{"common_ProgressiveMinorLabel", "common_ProgressiveMajorLabel", "common_ProgressiveGrandLabel"};
const List<std::string_view> LabelTexts{"InGame.MeterLabel.Minor", "InGame.MeterLabel.Major", "InGame.MeterLabel.Grand"};
const List<std::string_view> Backings{"PROGRESSIVE_BACKING_MINOR", "PROGRESSIVE_BACKING_MAJOR", "PROGRESSIVE_BACKING_GRAND"};
const List<std::string_view> TierNames{"MINOR", "MAJOR", "GRAND"};

int MeterLayer(const Game& game) {
    return game.Layer("Progressives");
}

// The bet widget's layer, where the layout has one.
int WidgetLayer(const Game& game) {
    return game.LayerOr("ProgressivesBetWidget", MeterLayer(game));
}

void Sprite(Game& game, std::string_view name, int layer, std::string_view widgetTag = {}) {
    game.Slot->DrawSprite(name, 0, 0, layer, {}, nullptr, 1, 1, {.widgetTag = widgetTag});
}

// A text key in a text tag of the layout, which places it.
void Label(Game& game, std::string_view tag, std::string_view text, int layer) {
    game.Slot->DrawString(tag, text, 0, 0, layer, Align::VCenter, {}, 1, 1, {});
}

// Cents to whole units, rounded down: 199 cents count as 1. ProgressiveFormat rounds up instead,
// so this serves only to measure length.
Money Units(const Money& cents) {
    return (cents / 100).Floor();
}

// The sign is dropped before counting, so -1234 and 1234 both give 4. The amount must already be
// whole, or its fraction would be counted too.
int Digits(const Money& whole) {
    return static_cast<int>(whole.Abs().ToText().size());
}

// Divides by 1000 once per step, rounding down each time: 1,234,567 with 2 steps becomes 1,234 and
// then 1. With 0 steps the amount comes back unchanged.
Money Thousandths(const Money& whole, int steps) {
    Money divided = whole;
    for (int step = 1; step <= steps; ++step) divided = (divided / 1000).Floor();
    return divided;
}

// --- Meters and eligibility --------------------------------------------------------------------------------------------

void HandleBetChange(Helper& self, std::optional<Money> bet) {
    // Without a bet given, the stage's current bet is used. An unchanged bet returns early, so
    // repeated calls neither restart the movie nor message the host.
    Game& game = self.game;
    const Money stake = bet ? *bet : game.Stage->GetBet();
    // Must be read before currentBet is overwritten, because eligibility depends on it and the old
    // answer is needed below to detect a flip.
    const bool wasEligible = self.IsEligible();
    if (stake == self.currentBet) return;
    self.currentBet = stake;
    const bool eligible = self.IsEligible();
    if (eligible) {
        game.Slot->RewindMovie(StrataChange);
        self.betChangeMovie = true;
    }
    // The host hears only of a flip in eligibility. Going from one eligible bet to another replays
    // the movie but sends nothing.
    if (game.host.bridge && eligible != wasEligible) Quillon(game, "OnProgressiveEnabled", {eligible});
}

void UpdateProgressiveValues(Helper& self) {
    const double climbed = Progress(self.game.Now() - self.LastUpdateTime, self.timeToLive);
    for (int tier = 1; tier <= self.numProgressives && self.progressiveData.Has(tier); ++tier) {
        const ProgressiveTier& data = self.progressiveData[tier];
        self.ProgressiveValue.Grow(tier) = data.startAmount + data.deltaAmount.Scaled(climbed);
    }
}

// Finds one suffix step for all meters, the largest that any tier needs, so that they shorten
// alike. With a ProgSize of 5, 1,234,567 units have 7 digits; one division leaves 1,234, which
// with the letter counts as 5, so the step is 2 (K). With a ProgSize of 4 a second division
// follows and the step is 3 (M).
void CalculateProgressiveFormatSuffix(Helper& self) {
    self.formatSuffixIndex = 1;
    for (int tier = 1; tier <= self.numProgressives; ++tier) {
        // The same choice of scaled or raw amount as the meters draw, so that the length is
        // measured on what is shown.
        Money units = Units(self.IsEligible() ? self.DisplayValue(tier) : self.ProgressiveValue.ValueOr(tier));
        if (units == 0) continue;
        int step = 1, length = Digits(units);
        while (length > self.ProgSize.ValueOr(tier, 0)) {
            ++step;
            units = Thousandths(units, 1);
            // Without this break the loop would not end for a ProgSize below 2, since even a
            // single digit with its letter counts as 2.
            if (units == 0) break;
            length = Digits(units) + 1;  // The suffix letter counts too.
        }
        // A step beyond 4 has no entry in Suffixes; such a tier leaves the shared step as it is.
        if (step > self.formatSuffixIndex && step <= 4) self.formatSuffixIndex = step;
    }
}

// Off the phone the full number is written with commas, and tier and forcedStep are ignored. Only
// the phone shortens it, through SuffixedUnits. Part units round up, so 101 cents show as 2.
std::string ProgressiveFormat(Helper& self, const Money& amount, std::optional<int> tier, std::optional<int> forcedStep) {
    Game& game = self.game;
    const Money units = (amount / 100).Ceil();
    if (!game.OnPhone()) return game.PUT_COMMAS(units, std::nullopt, false);
    return SuffixedUnits(self, units, tier, forcedStep);
}

// The widget-up offsets count only on a phone; elsewhere the meters keep their place when the bet
// widget opens.
Point GetProgressivePosition(Helper& self, int tier) {
    const bool widgetUp = self.game.OnPhone() && BetWidgetUp(self.game);
    return (widgetUp ? self.ProgOffsetBetWidgetUp : self.ProgOffset).ValueOr(tier);
}

void DrawProgressiveMeters(Helper& self, bool active) {
    Game& game = self.game;
    // Must run before the loop, because DrawProgressiveValues reads the formatSuffixIndex it sets.
    self.CalculateProgressiveFormatSuffix();
    const bool widgetUp = game.OnPhone() && BetWidgetUp(game);
    for (int tier = 1; tier <= self.numProgressives; ++tier) {
        // A meter is drawn only if its entry exists and is 0. TriggerScrollingText sets it to 1
        // and OnScrollingTextEnd back to 0, so the number gives way while a win text scrolls.
        if (self.DrawException.ValueOr(tier, 1) != 0) continue;
        const Point place = self.GetProgressivePosition(tier);
        self.DrawProgressiveValues(tier, place.x, place.y, active, (widgetUp ? MeterFontsWidgetUp : MeterFonts)[tier]);
    }
}

// The font follows the bet; the amount follows the caller.
void DrawProgressiveValuesDefault(Helper& self, int tier, double x, double y, bool eligible, std::string_view widgetTag) {
    Game& game = self.game;
    const std::string font = self.IsEligible() ? Cat("Progressive", tier, "Font") : "ProgressiveDimFont";
    const Money amount = eligible ? self.DisplayValue(tier) : self.ProgressiveValue[tier];
    const int layer = BetWidgetUp(game) ? WidgetLayer(game) : MeterLayer(game);
    // Passing the shared step makes all meters use the same suffix on a phone, even where a tier
    // alone could show more digits.
    const std::string text = self.ProgressiveFormat(amount, tier, self.formatSuffixIndex);
    game.Slot->DrawString(font, text, x, y, layer, Align::Right, {}, 1, 1, widgetTag);
}

// Fills in three made-up tiers in place of real data. Tier 2, for example, starts at 200000 cents
// and climbs by 400000 to 600000 over a timeToLive of 30.
void SetUpDummyProgressiveData(Helper& self) {
    Game& game = self.game;
    self.numProgressives = 3;
    self.progressiveData.clear();
    for (int tier = 1; tier <= 3; ++tier) {
        const Money start = tier * 100000, next = tier * 300000;
        self.progressiveData.push_back({"blah", start, next, next - start});
    }
    self.LastUpdateTime = game.Now();
    self.timeToLive = 30;
    self.MinimumBetRequirement = 1000000;
    // With neither tier nor step given, the amount is not shortened, even on a phone: 1000000
    // cents become 10,000 units without a suffix.
    const std::string minimum = self.ProgressiveFormat(1000000, std::nullopt, std::nullopt);
    game.Slot->SetVarValue("AMOUNT", minimum);
    game.Slot->SetVarValue("MIN_BET", minimum);
    game.LoadProgressiveLYT();
    // Comes after the minimum is set, as eligibility is judged against it. If the stage's bet
    // equals currentBet already, the call does nothing.
    self.HandleBetChange();
}

// The wrapped handler runs first, because HandleBetChange is given no bet here and reads it from
// the stage.
void OnBetMultiplierChange(Previous<&StageUtility::OnBetMultiplierChange> previous, StageUtility& self) {
    previous(self);
    if (self.game.PROGRESSIVE_ENABLED) self.game.ProgressiveHelper->HandleBetChange();
}

// --- Layout ------------------------------------------------------------------------------------------------------------

Area SceneRect(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y"), scenes.GetSceneX(tag, "WIDTH"), scenes.GetSceneY(tag, "HEIGHT")};
}

// "left,top,right,bottom".
Rect ClipWindow(const Tree& tag) {
    // The braces turn the text into a table literal, so that ConvertTableTypes can parse it into a
    // list of numbers: "10,20,300,80" becomes four edges.
    Tree window = Tree::Table();
    window.SetAt("CLIP_WINDOW", Cat("{", tag.Text("CLIP_WINDOW"), "}"));
    const List<Tree>& edges = ConvertTableTypes(window).Items("CLIP_WINDOW");
    // The edges count from 1. One that is missing becomes 0 instead of failing.
    const auto edge = [&](int index) { return edges.Has(index) ? edges[index].Number() : 0.0; };
    return {edge(1), edge(2), edge(3), edge(4)};
}

// Builds the tags from TierNames in order, so that a window's index in the result is its tier. The
// suffix selects the variant, empty for the ordinary windows and "_OTHER_BW" for those of the bet
// widget.
List<Rect> ClipWindows(Game& game, std::string_view suffix) {
    List<Rect> windows;
    for (const std::string_view tier : TierNames)
        windows.push_back(ClipWindow(TagAsTable(game, Cat("PROGRESSIVE_METER_TEXT_", tier, suffix))));
    return windows;
}

}  // namespace

// Scales the jackpot with the bet: a value of 200000 at three times the minimum bet shows as
// 600000, and at exactly the minimum as 200000. Below the minimum the raw value is returned. The
// minimum is dereferenced only once IsEligible has returned true, so IsEligible must stay false
// while there is none.
Money ProgressiveHelper::DisplayValue(int tier) const {
    const Money value = ProgressiveValue.ValueOr(tier);
    // A minimum of 0 qualifies every bet, and scales none.
    if (!IsEligible() || *MinimumBetRequirement == 0) return value;
    return value * currentBet / *MinimumBetRequirement;
}

namespace {

// The body of `game.LoadProgressiveLYT`: the layout values of the whole progressive presentation.
void LoadProgressiveLayout(Game& game) {
    // Without progressives or scenes nothing is touched, and the earlier layout values stay in
    // force.
    if (!game.PROGRESSIVE_ENABLED || !game.host.scenes) return;
    host::Scenes& scenes = *game.host.scenes;
    Helper& self = *game.ProgressiveHelper;

    ProgressiveAreas& areas = game.MainUtility->Ext<ProgressiveAreas>();
    areas.ProgressiveCelebrationClose = SceneRect(scenes, "CELEBRATION_CLOSE");
    areas.ProgressivePopup = SceneRect(scenes, "CELEBRATION_POPUP");
    areas.ProgressiveShare = SceneRect(scenes, "CELEBRATION_SHARE");

    constexpr std::string_view offsets = "PROGRESSIVE_INFORMATION.PROGRESSIVE_OFFSETS";
    // The lists are filled by push_back, so a second load without clearing would add tiers 4 to 6
    // and leave the old values at 1 to 3.
    self.ProgOffset.clear();
    self.ProgOffsetBetWidgetUp.clear();
    self.ProgSize.clear();
    for (int tier = 1; tier <= 3; ++tier) {
        self.ProgOffset.push_back(
            {scenes.GetSceneFloat(offsets, Cat("TIER", tier, "_X")), scenes.GetSceneFloat(offsets, Cat("TIER", tier, "_Y"))});
        self.ProgOffsetBetWidgetUp.push_back({scenes.GetSceneFloat(offsets, Cat("WIDGET_UP_TIER", tier, "_X")),
                                              scenes.GetSceneFloat(offsets, Cat("WIDGET_UP_TIER", tier, "_Y"))});
        // The most characters a tier's number may take, rounded down to a whole count to compare
        // with digit counts.
        self.ProgSize.push_back(Floor(scenes.GetSceneFloat("PROGRESSIVE_INFORMATION.MAX_PROGRESSIVE_LENGTH", Cat("TIER", tier))));
    }
    self.rollupDuration = scenes.GetSceneFloat("PRESENTATION.PROGRESSIVE", "ROLLUP_DURATION");
    self.initalPopupDuration = scenes.GetSceneFloat("PRESENTATION.PROGRESSIVE", "INITIAL_POPUP_DURATION");
    self.scrollingTextCycleDuration = scenes.GetSceneFloat("PROGRESSIVE_INFORMATION", "SCROLLING_TEXT_CYCLE_DURATION");
    self.scrollingTextTotalDuration = scenes.GetSceneFloat("PROGRESSIVE_INFORMATION", "SCROLLING_TEXT_TOTAL_DURATION");
    self.winnerLabelScale = {scenes.GetSceneFloat("PROGRESSIVE_WINNER_TEXT", "XSCALE"),
                             scenes.GetSceneFloat("PROGRESSIVE_WINNER_TEXT", "YSCALE")};

    self.scrollingTextWindow = ClipWindows(game, "");
    // The bet-widget windows are all there or all missing, as the minor one says.
    const bool widgetWindows = TagAsTable(game, "PROGRESSIVE_METER_TEXT_MINOR_OTHER_BW").Has("CLIP_WINDOW");
    // An empty list is a valid result: WidgetWindow then falls back to the ordinary windows.
    self.scrollingTextWindowBW = widgetWindows ? ClipWindows(game, "_OTHER_BW") : List<Rect>();

    if (scenes.CanApplyOverrideTag()) scenes.ApplyOverrideTag("PROGRESSIVE_OVERRIDES");
    // The layout loads after the override tag is applied, and LYTOverride, if set, comes last, so
    // that its changes are not overwritten by the load.
    game.LoadLYT();
    if (game.MainUtility->LYTOverride) game.MainUtility->LYTOverride();
}

// --- Display states ----------------------------------------------------------------------------------------------------

void DrawNotificationShadow(Helper& self) {
    Game& game = self.game;
    // With a host bridge neither the shadow nor the eligibility notices are drawn here;
    // HandleBetChange reports eligibility to the host instead.
    if (game.host.bridge) return;
    Sprite(game, "common_ProgressiveNotificationShadow", game.OnPhone() ? game.Layer("ProgressivesBacking") : MeterLayer(game));
}

void DrawProgressiveBacking(Helper& self, bool active) {
    Game& game = self.game;
    const int meters = MeterLayer(game);
    if (!game.OnPhone()) {
        // DrawException is subtracted from the layer: 0 keeps a tier's backing on the meter layer,
        // while 1, during a win text, puts it one lower than the win movie. A missing entry counts
        // as 0 here, though it hides the number in DrawProgressiveMeters.
        for (int tier = 1; tier <= 3; ++tier)
            Sprite(game, "common_ProgressiveMeterBacking", meters - self.DrawException.ValueOr(tier, 0), Backings[tier]);
    } else {
        Sprite(game, "common_ProgressiveMeterBacking", game.Layer("ProgressivesBacking"), "PROGRESSIVE_METER_BACKING");
    }
    Sprite(game, active ? "common_ProgressiveBar" : "common_ProgressiveBarOff", meters);
    if (!BetWidgetUp(game)) return;
    // On a phone the numbers move to their widget-up places, so dashes fill the ordinary ones.
    if (game.OnPhone()) self.DrawBlankProgressive(active);
    Sprite(game, active ? "common_ProgressiveBetMeterActive" : "common_ProgressiveBetMeterInActive", WidgetLayer(game));
}

// Uses the MeterFonts tags, not the widget-up ones, so the dashes land where the numbers stand
// while the widget is down.
void DrawBlankProgressive(Helper& self, bool active) {
    Game& game = self.game;
    if (!BetWidgetUp(game)) return;
    for (int tier = 1; tier <= 3; ++tier) {
        const std::string font = active ? Cat("Progressive", tier, "Font") : "ProgressiveDimFont";
        game.Slot->DrawString(font, "--------", 0, 0, MeterLayer(game), Align::Right, {}, 1, 1, MeterFonts[tier]);
    }
}

// Plays once after each change to an eligible bet; on a phone only while the bet widget is up.
void DrawBetChange(Helper& self, bool eligible) {
    Game& game = self.game;
    const bool shown = !game.OnPhone() || BetWidgetUp(game);
    // Any failed condition clears the flag. A movie that comes due while it cannot be shown on a
    // phone is therefore dropped, not played later; only the next change to an eligible bet, which
    // also rewinds it, brings it back.
    if (eligible && self.betChangeMovie && shown && !game.Slot->MovieIsDone(StrataChange))
        game.Slot->DrawMovie(StrataChange, 0, 0, WidgetLayer(game), 1, 1, {}, nullptr);
    else
        self.betChangeMovie = false;
}

void DrawEligibilityPopup(Helper& self) {
    Game& game = self.game;
    if (game.host.bridge) return;
    const int layer = WidgetLayer(game);
    // An ineligible bet gets two notices, the least bet needed and the gain from a higher one; an
    // eligible bet gets only the second.
    if (self.IsEligible()) {
        Sprite(game, "common_ProgressiveEligible", layer);
        Label(game, "common_ProgressiveHigherBetNotification", "InGame.ProgressiveMeter.HigherBet.Notification", layer);
    } else {
        Sprite(game, "common_ProgressiveIneligible", layer);
        Label(game, "common_ProgressiveLeastBetNotification", "InGame.ProgressiveMeter.LeastBet.Notification", layer);
        Label(game, "common_ProgressiveHigherBetNotification2", "InGame.ProgressiveMeter.HigherBet.Notification", layer);
    }
}

// The startup variant for phones. It draws on the meter layer instead of the widget's, and puts a
// highlight one layer below the notices.
void DrawEligibilityPopupPhoneIntro(Helper& self) {
    Game& game = self.game;
    if (game.host.bridge) return;
    const int layer = MeterLayer(game);
    if (self.IsEligible()) {
        Sprite(game, "common_ProgressiveMeterHighlight", layer - 1);
        Sprite(game, "common_ProgressiveEligibleIntro", layer);
        Label(game, "common_ProgressiveHigherBetNotificationIntro", "InGame.ProgressiveMeter.HigherBet.Notification", layer);
    } else {
        Sprite(game, "common_ProgressiveMeterHighlightOff", layer - 1);
        Sprite(game, "common_ProgressiveIneligibleIntro", layer);
        Label(game, "common_ProgressiveLeastBetNotificationIntro", "InGame.ProgressiveMeter.LeastBet.Notification", layer);
        Label(game, "common_ProgressiveHigherBetNotification2Intro", "InGame.ProgressiveMeter.HigherBet.Notification", layer);
    }
}

Helper& HelperOf(ProgressiveDisplay& display) {
    return *display.game.ProgressiveHelper;
}

// The first call starts the clock, and later calls wait for the popup to end. The amounts are
// updated in each call, the first included, so that RenderStartup has values to draw.
void UpdateStartup(ProgressiveDisplay& display) {
    Helper& self = HelperOf(display);
    Game& game = self.game;
    const double now = game.Now();
    bool done = false;
    if (!self.startupClock) {
        for (int tier = 1; tier <= self.numProgressives; ++tier) self.Timer.Grow(tier) = now;
        self.startupClock = now;
        // Stored directly, not through HandleBetChange, so no eligibility message goes to the host
        // here. The movie is prepared by hand below, with a sound added.
        self.currentBet = game.Stage->GetBet();
        if (self.IsEligible()) {
            game.Slot->RewindMovie(StrataChange);
            self.betChangeMovie = true;
            game.Slot->PlaySound("common_ProgressiveBetChange");
        }
    } else {
        const double shown = now - *self.startupClock;
        // The popup ends when its time is up, on a left click once it has shown for more than 1,
        // or as soon as the bet widget opens. A click at 0.5 does not close it.
        done = shown > self.initalPopupDuration || (game.Input->GetBufferedMouseButton(MOUSE_LEFT) && shown > 1) || BetWidgetUp(game);
    }
    self.UpdateProgressiveValues();
    if (done) self.currentState = self.IsEligible() ? "ProgressiveActive" : "ProgressiveInactive";
}

void RenderStartup(ProgressiveDisplay& display) {
    Helper& self = HelperOf(display);
    // Read anew in each frame, so a bet change during startup switches backing and notice at once.
    const bool eligible = self.IsEligible();
    self.DrawNotificationShadow();
    self.DrawProgressiveBacking(eligible);
    self.DrawBetChange(eligible);
    if (self.game.OnPhone())
        self.DrawEligibilityPopupPhoneIntro();
    else
        self.DrawEligibilityPopup();
    self.DrawProgressiveMeters(eligible);
}

// Active is fixed by the display state, not read from the bet. The look changes only once
// UpdateMeters has switched the state.
template <bool Active>
void RenderMeters(ProgressiveDisplay& display) {
    Helper& self = HelperOf(display);
    Game& game = self.game;
    // Off the phone, shadow and notices appear together with the bet widget. On a phone the
    // notices appear without the shadow.
    if (BetWidgetUp(game) && !game.OnPhone()) self.DrawNotificationShadow();
    self.DrawProgressiveBacking(Active);
    self.DrawBetChange(Active);
    if (BetWidgetUp(game)) self.DrawEligibilityPopup();
    self.DrawProgressiveMeters(Active);
}

// Each of the two states hands over to the other when eligibility no longer matches its own. The
// change takes effect at the next CurrentDisplay lookup, so a draw that follows this update
// already uses the new state.
template <bool Active>
void UpdateMeters(ProgressiveDisplay& display) {
    Helper& self = HelperOf(display);
    self.UpdateProgressiveValues();
    if (self.IsEligible() != Active) self.currentState = Active ? "ProgressiveInactive" : "ProgressiveActive";
}

// currentState must be one of the keys filled in by Load; an unknown name fails loudly instead of
// drawing nothing.
ProgressiveDisplay& CurrentDisplay(Helper& self) {
    const auto found = self.ProgressiveStates.find(self.currentState);
    if (found == self.ProgressiveStates.end()) Fail("there is no progressive display state \"{}\"", self.currentState);
    return *found->second;
}

// No state runs without data, so the startup popup's clock starts with the first update that has
// some.
void UpdateProgressives(Helper& self) {
    if (self.HasData()) CurrentDisplay(self).Update();
}

void DrawProgressives(Helper& self) {
    if (!self.HasData()) return;
    Game& game = self.game;
    CurrentDisplay(self).Render();
    // On a phone the tier labels are drawn only while the bet widget is up; elsewhere they always
    // follow the state's drawing.
    if (game.OnPhone() && !BetWidgetUp(game)) return;
    const int layer = game.OnPhone() ? WidgetLayer(game) : MeterLayer(game);
    for (int tier = 1; tier <= 3; ++tier) Label(game, LabelTags[tier], LabelTexts[tier], layer);
}

// --- Scrolling win texts -----------------------------------------------------------------------------------------------

Rect WidgetWindow(Helper& self, int tier) {
    // A layout without bet-widget windows leaves that list empty, and the tier's ordinary window
    // is used.
    return self.scrollingTextWindowBW.Has(tier) ? self.scrollingTextWindowBW[tier] : self.scrollingTextWindow.ValueOr(tier);
}

// Starts a win text over one tier's meter, or leaves the whole presentation to the host if there
// is a bridge. The text goes to the widget's window only on a phone with the bet widget up.
void TriggerScrollingText(Helper& self, int tier, bool otherPlayerWin, std::optional<std::string_view> otherPlayerName) {
    Game& game = self.game;
    if (game.host.bridge) {
        // The host counts tiers from 0, so tier 3 is sent as 2. The first value is true for the
        // player's own win, the reverse of otherPlayerWin.
        Quillon(game, "OnProgressiveWon", {!otherPlayerWin, static_cast<double>(tier - 1), std::string(otherPlayerName.value_or(""))});
        return;
    }
    if (!self.DrawException.Has(tier)) return;  // Only three tiers have meters to scroll through.
    // Hides the tier's number and lowers its backing until OnScrollingTextEnd sets this back to 0.
    self.DrawException[tier] = 1;
    const std::string& name = self.ScrollingTextIDs[tier];
    const bool widget = game.OnPhone() && BetWidgetUp(game);
    const std::string& font = !otherPlayerWin ? self.ScrollingTextFonts.own[tier]
                              : widget        ? self.ScrollingTextFontsBW[tier]
                                              : self.ScrollingTextFonts.other[tier];
    // An own win replaces a running text; another player's never interrupts one.
    if (otherPlayerWin && game.ScrollingText->IsScrolling(name)) return;

    // Set only after the return above, so that a win that is not shown leaves the running text's
    // name alone.
    if (otherPlayerName) game.Slot->SetVarValue("DISPLAY NAME", *otherPlayerName);
    // Records that the text starts in the widget's window, so OnScrollingTextUpdate moves it only
    // on a change. A true left over from an earlier text corrects itself: the first update with
    // the widget down sets the ordinary window and clears it.
    if (widget) self.ScrollingTextBWUp[tier] = true;
    const Rect window = widget ? WidgetWindow(self, tier) : self.scrollingTextWindow.ValueOr(tier);
    const int layer = BetWidgetUp(game) ? WidgetLayer(game) : MeterLayer(game);
    const double total = otherPlayerWin ? self.GetScrollingTextTotalDuration() : -1;
    // The order matches the parameters after the name in OnScrollingTextUpdate and
    // OnScrollingTextEnd. The player's name comes last, as it may be absent.
    List<EventValue> arguments{tier, otherPlayerWin};
    if (otherPlayerName) arguments.push_back(*otherPlayerName);
    game.ScrollingText->TriggerScrollingText(name, *game.Slot, font, "", window, layer, self.GetScrollingTextCycleDuration(), total,
                                             arguments);
}

// Draws the win movie behind a running text and, on a phone, moves the text when the bet widget
// opens or closes mid-scroll.
void OnScrollingTextUpdate(Helper& self, std::string_view name, int tier, bool otherPlayerWin,
                           std::optional<std::string_view> otherPlayerName) {
    Game& game = self.game;
    const bool phone = game.OnPhone(), widgetUp = BetWidgetUp(game);
    if (!(phone && widgetUp)) {
        const std::string movie = Cat(otherPlayerWin ? "common_OtherPlayerWin" : "common_PlayerWin", tier);
        game.Slot->DrawMovie(movie, 0, 0, MeterLayer(game), 1, 1, {}, nullptr);
        // Rewinding as soon as the movie is done makes it loop for as long as the text scrolls.
        if (game.Slot->MovieIsDone(movie)) game.Slot->RewindMovie(movie);
        if (!phone) Label(game, LabelTags[tier], "", MeterLayer(game));
    }
    // Set again in each update because texts of several tiers can run at once and share this one
    // variable.
    if (otherPlayerName) game.Slot->SetVarValue("DISPLAY NAME", *otherPlayerName);
    if (!phone) return;
    // A reference, so the assignments below are stored for the next update. Window, font and layer
    // are then changed once per opening or closing, not in each frame.
    bool& movedUp = self.ScrollingTextBWUp[tier];
    if (!widgetUp && movedUp) {
        game.ScrollingText->SetWindow(name, self.scrollingTextWindow[tier]);
        game.ScrollingText->SetFont(name, otherPlayerWin ? self.ScrollingTextFonts.other[tier] : self.ScrollingTextFonts.own[tier]);
        game.ScrollingText->SetLayer(name, MeterLayer(game));
        movedUp = false;
    } else if (widgetUp && !movedUp) {
        game.ScrollingText->SetWindow(name, WidgetWindow(self, tier));
        game.ScrollingText->SetFont(name, self.ScrollingTextFontsBW[tier]);
        game.ScrollingText->SetLayer(name, WidgetLayer(game));
        movedUp = true;
    }
}

// Gives the meter back: DrawProgressiveMeters draws the number again, and its backing returns to
// the meter layer.
void OnScrollingTextEnd(Helper& self, std::string_view, int tier, bool) {
    self.DrawException[tier] = 0;
}

// TriggerScrollingText calls this and not the field, so replacing the function installed in Load
// changes the timing.
double GetScrollingTextCycleDuration(Helper& self) {
    return self.scrollingTextCycleDuration;
}

double GetScrollingTextTotalDuration(Helper& self) {
    return self.scrollingTextTotalDuration;
}

Owned<ProgressiveDisplay> Display(Game& game, const BodyOf<&ProgressiveDisplay::Render>& render,
                                  const BodyOf<&ProgressiveDisplay::Update>& update) {
    const Ref<ProgressiveDisplay> display = game.Make<ProgressiveDisplay>();
    display->Render = render;
    display->Update = update;
    return display;
}

void Load(Game& game) {
    // Loaded first because the win texts run through game.ScrollingText.
    game.Load("Library/ScrollingText");
    game.ProgressiveHelper = game.Make<ProgressiveHelper>();
    Helper& self = *game.ProgressiveHelper;
    self.HandleBetChange = HandleBetChange;
    self.UpdateProgressiveValues = UpdateProgressiveValues;
    self.CalculateProgressiveFormatSuffix = CalculateProgressiveFormatSuffix;
    self.ProgressiveFormat = ProgressiveFormat;
    self.DrawProgressiveMeters = DrawProgressiveMeters;
    self.DrawProgressiveValues = DrawProgressiveValuesDefault;
    self.GetProgressivePosition = GetProgressivePosition;
    self.SetUpDummyProgressiveData = SetUpDummyProgressiveData;
    // Wrap hands the existing handler to the new one as previous, so it still runs.
    game.MainUtility->OnBetMultiplierChange.Wrap(OnBetMultiplierChange);
    game.LoadProgressiveLYT = LoadProgressiveLayout;

    self.UpdateProgressives = UpdateProgressives;
    self.DrawProgressives = DrawProgressives;
    self.DrawNotificationShadow = DrawNotificationShadow;
    self.DrawProgressiveBacking = DrawProgressiveBacking;
    self.DrawBetChange = DrawBetChange;
    self.DrawEligibilityPopup = DrawEligibilityPopup;
    self.DrawEligibilityPopupPhoneIntro = DrawEligibilityPopupPhoneIntro;
    self.DrawBlankProgressive = DrawBlankProgressive;
    self.TriggerScrollingText = TriggerScrollingText;
    self.OnScrollingTextUpdate = OnScrollingTextUpdate;
    self.OnScrollingTextEnd = OnScrollingTextEnd;
    self.GetScrollingTextCycleDuration = GetScrollingTextCycleDuration;
    self.GetScrollingTextTotalDuration = GetScrollingTextTotalDuration;
    // The keys must match the names that UpdateStartup and UpdateMeters assign to currentState, or
    // CurrentDisplay fails.
    self.ProgressiveStates["ProgressiveInit"] = Display(game, RenderStartup, UpdateStartup);
    self.ProgressiveStates["ProgressiveInactive"] = Display(game, RenderMeters<false>, UpdateMeters<false>);
    self.ProgressiveStates["ProgressiveActive"] = Display(game, RenderMeters<true>, UpdateMeters<true>);
}

const Module module{"Library/ProgressiveHelper", Load};

}  // namespace

// A forced step wins over the tier's own limit; with neither, the number stays whole. Forced step
// 2 turns 1,234,567 into 1,234K.
std::string SuffixedUnits(ProgressiveHelper& self, Money units, std::optional<int> tier, std::optional<int> forcedStep) {
    int step = 1;
    if (forcedStep) {
        // The clamp keeps the index within Suffixes. Step 1 means no division, hence step - 1.
        step = std::clamp(*forcedStep, 1, 4);
        units = Thousandths(units, step - 1);
    } else if (tier) {
        // Shortens until the digits fit ProgSize or the last suffix is reached. Each division by
        // 1000 removes three digits, so length drops by 3 without a recount: 7 digits with a
        // ProgSize of 5 become 4 at step 2. Only digits count here, not the suffix letter.
        for (int length = Digits(units); length > self.ProgSize.ValueOr(*tier, 0) && step < 4; length -= 3) {
            ++step;
            units = Thousandths(units, 1);
        }
    }
    return self.game.PUT_COMMAS(units, std::nullopt, false) + std::string(Suffixes[step]);
}

bool BetWidgetUp(const Game& game) {
    // A missing platform or UI counts as the widget being down, so callers need no checks of their
    // own.
    return game.Platform && game.Platform->UI && game.Platform->UI->BetWidgetUp;
}

}  // namespace rw
