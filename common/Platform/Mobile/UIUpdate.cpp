// The phone's meters of each frame: the credit and win meters count up with the roll-up from their old values to the new
// ones that the stage records already hold. The first frame sets the interface up, and Customize fits the layout to ways,
// multiplier and feature games.
#include "common/Game.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/UIStart.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

// The host formats the amount, which goes over as the text of its cents. Require insists on the
// host's control here, so this can't be used where the host offers none.
std::string HostMoneyText(Game& game, const Money& cents, std::string_view currency) {
    return Require(game.host.control, "the host's control").MoneyFormat(cents.ToText(), currency);
}

// The currency is the one StartMobileInterface reads from the scenes, so amounts are formatted
// with it only after that start-up has run.
std::string MobileMoney(Game& game, const Money& cents) {
    return HostMoneyText(game, cents, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
}

// It is a named function so that CustomizeMeters can recognise it in BetOptionFormatter. The last
// argument plays no part.
std::string MultiplierOption(PlatformUI& owner, double value, std::string_view) {
    return owner.game.MULTIPLIER_FORMAT(value);
}

void StartMobileInterface(PlatformUI& self) {
    Game& game = self.game;
    host::Control& control = Require(game.host.control, "the host's control");
    host::Scenes& scenes = LayoutScenes(game);
    game.Utility().credits = Money::Parse(game.Slot->GetCreditsAsString());
    game.Platform->Settings->ConfigureReelArea();
    game.PLATFORM = control.GetRuntimePlatform();
    game.PUBLISHER = control.GetGamePublisher();
    ReadMeterBars(game, true);
    const double speed = scenes.GetSceneFloat("SWIPE_SETTINGS", "MIN_SPEED");
    // A scene speed of 0 counts as not configured and becomes 0.3. Either way the 0.4 that Load
    // put there is replaced.
    game.Platform->MIN_SWIPE_SPEED = speed == 0 ? 0.3 : speed;
    self.Ext<MobileUI>().CurrencyAbbrev = scenes.GetSceneString("ABBREVIATION", "CURRENCY");
    // This goes through the hook rather than straight to the function below, so an override of
    // Customize takes effect at start-up too.
    self.Customize();
    game.Slot->ShowWidget("FreeGamesMeter", false);
}

namespace {

// The set-up must come before the meters, because the win text needs the currency and the credits
// that it reads.
void Update(PlatformUI& self) {
    Game& game = self.game;
    InitOnFirstUpdate(self);
    MobileUI& ui = self.Ext<MobileUI>();
    StageUtility& stage = game.Utility();
    const Money toCount = StillToCount(*game.RollupPlayer);
    // With credits of 1500, a win of 500 and 200 still to count, the meters show 1300 and 300.
    // Both reach the recorded values when nothing is left to count. The credits are set before the
    // jackpot check below, so they keep moving while the win text stands still.
    ui.Credits = stage.credits - toCount;
    // During a jackpot's roll-up the win text keeps its value.
    if (game.PROGRESSIVE_ENABLED && game.ProgressiveHelper) {
        game.ProgressiveHelper->UpdateProgressives();
        if (game.ProgressiveHelper->RollupIsActive) return;
    }
    ui.Win = ui.WinText(stage.winMeter - toCount);
}

std::string WinText(PlatformUI& owner, const Money& win) {
    return MobileMoney(owner.game, win);
}

void InitStops(PlatformUI& owner) {
    MobileUI& self = owner.Ext<MobileUI>();
    Game& game = owner.game;
    const int reels = game.Stage->GetReelCount();
    for (const std::string_view stage : {"Main", "Bonus"}) {
        List<int>& stops = self.Stops[std::string(stage)];
        // Reels count from 1. With 3 stops stored and 5 reels, the first three are zeroed and two
        // zeros are appended; stops beyond the reel count are left as they are.
        for (int reel = 1; reel <= reels; ++reel)
            if (reel <= stops.size())
                stops[reel] = 0;
            else
                stops.push_back(0);
    }
}

void Init(PlatformUI& self) {
    StartMobileInterface(self);
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    const int x = scenes.GetSceneInt("GAFFE_MENU", "X"), y = scenes.GetSceneInt("GAFFE_MENU", "Y");
    // The menu moves if either coordinate is set, so X 0 with Y 50 counts as a position, while 0
    // and 0 leaves the menu where the host has it.
    if ((x != 0 || y != 0) && game.host.developer) game.host.developer->SetMenuPosition(x, y);
}

// The 15 widgets of the meter panel that feature games move.
constexpr std::string_view swappedTags[] = {"PER_LINE",  "LINES",          "WIN",          "TOTAL_BET",  "PER_LINE_TEXT",   "LINES_TEXT",
                                            "WIN_TEXT",  "TOTAL_BET_TEXT", "WAYS_TEXT",    "REELS_TEXT", "MULTIPLIER_TEXT", "SPIN",
                                            "SPIN_TEXT", "AUTOPLAY",       "AUTOPLAY_TEXT"};

// A value of 0 is one that the game does not configure.
void SwapLayout(Game& game, std::string_view prefix) {
    host::Scenes& scenes = LayoutScenes(game);
    for (const std::string_view tag : swappedTags)
        for (const std::string_view key : {"X", "Y", "WIDTH", "HEIGHT"}) {
            // For the prefix "FEATURE_", the tag "WIN" and the key "X", this reads FEATURE_X of
            // WIN, and the next line writes it to X of WIN. The prefixed values stay untouched, so
            // a repeated call gives the same layout.
            const double value = scenes.GetSceneFloat(tag, Cat(prefix, key));
            if (value != 0) scenes.SetSceneValue(tag, key, NumberText(value));
        }
}

bool TransitionSet(Game& game) {
    return game.CurrentTransition || game.TransitionPlaying;
}

void Customize(PlatformUI& self) {
    Game& game = self.game;
    CustomizeMeters(self, true);
    if (game.InBonus()) {
        game.Stage->SetVarValue("REMAINING_GAMES", std::to_string(game.Stage->spinsPlayed()));
        game.Stage->SetVarValue("TOTAL_GAMES", std::to_string(game.BonusUtility->totalFreeSpinsMeter));
    }
}

}  // namespace

// Safe order matters here: the ways formatter is chosen before the test for it, and the feature
// layout comes before the double one that refines it.
void CustomizeMeters(PlatformUI& self, bool doublePositions) {
    Game& game = self.game;
    MobileUI& ui = self.Ext<MobileUI>();
    if (game.Utility().CheckFeature("Ways")) {
        ui.LinesTag = "common_WaysMeter";
        ui.BetOptionFormatter = MultiplierOption;
    }
    // This holds for a ways game through the lines above, and also for a game whose formatter was
    // set to MultiplierOption earlier.
    if (ui.BetOptionFormatter.Is(MultiplierOption)) ui.PerLineTag = "common_MultiplierMeter";
    // An absent setting restores the plain lines button, a positive one selects the feature
    // layout, and -1 selects the credit overlay. A setting of 0 matches no branch and changes
    // nothing.
    const std::optional<int> features = ActiveSettings(game).FeatureIndicators;
    const bool mainAtRest = !game.InBonus() && !TransitionSet(game);
    if (features && *features > 0) {
        SwapLayout(game, "FEATURE_");
        if (*features > 1) {
            ui.DrawFeatureMeters = ui.DrawDoubleFeatureOverlay.Get();
            // The double positions go over the single ones just applied, so a widget without a
            // double value keeps its FEATURE_ value.
            if (doublePositions) SwapLayout(game, "DOUBLE_FEATURE_");
        } else {
            ui.DrawFeatureMeters = ui.DrawSingleFeatureOverlay.Get();
        }
        // The two lines buttons are exchanged only in the main game with no transition set, so a
        // call during a bonus leaves their visibility alone.
        if (mainAtRest) {
            game.Slot->ShowWidget("LinesMenuButton", false);
            game.Slot->ShowWidget("Feature_LinesMenuButton", true);
        }
    } else if (features && *features == -1) {
        SwapLayout(game, "FEATURE_");
        ui.BetOptionFormatter = MultiplierOption;
        ui.PerLineTag = "common_MultiplierMeter";
        ui.DrawFeatureMeters = ui.DrawCreditOverlay.Get();
    } else if (!features && mainAtRest) {
        game.Slot->ShowWidget("LinesMenuButton", true);
        game.Slot->ShowWidget("Feature_LinesMenuButton", false);
    }
}

namespace {

void Load(Game& game) {
    // The metagame module loads first, so the assignments below replace whatever it put into the
    // same hooks.
    game.Load("Platform/Mobile/Metagame");
    PlatformUI& ui = *game.Platform->UI;
    ui.Update = Update;
    ui.Init = Init;
    ui.Customize = Customize;
    MobileUI& mobile = ui.Ext<MobileUI>();
    mobile.InitStops = InitStops;
    mobile.WinText = WinText;
    // Naming the entries is enough to have both lists in place before InitStops gives them their
    // lengths.
    mobile.Stops["Main"];
    mobile.Stops["Bonus"];
    // This value holds until StartMobileInterface sets the speed from the scenes.
    game.Platform->MIN_SWIPE_SPEED = 0.4;
    game.Platform->MIN_SPIN_SWIPE_DISTANCE = 80;
}

const Module module{"Platform/Mobile/UIUpdate", Load};

}  // namespace
}  // namespace rw
