// The integrated progressive: the network jackpot as one meter, which climbs as the host's updates say and scales with a bet
// at or above the minimum. An award of the configured symbol marks the spin as the player's jackpot; its main bell shows the
// message and reseeds the meter, and its end asks the bridge for the pop-up. The common symbol presentation and the banners
// stand aside.
#include "features/INTEGRATEDPROGRESSIVE/IntegratedProgressive.h"

#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Formatting.h"
#include "common/Library/Helper.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/Spin.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "host/Host.h"

namespace rw {
namespace {

using Helper = ProgressiveHelper;

constexpr std::string_view MeterTextBox = "STEPPER_PROGRESSIVE_FONT", MeterBounds = "STEPPER_PROGRESSIVE_BOUNDS";
constexpr int MostJackpots = 3;

IntegratedProgressive& Integrated(Game& game) {
    return game.ProgressiveHelper->Ext<IntegratedProgressive>();
}

void TellEligibility(Game& game, bool eligible) {
    if (!game.host.bridge) return;
    game.Print("Progressive Event: OnProgressiveEnabled {}", eligible);
    Quillon(game, "OnProgressiveEnabled", {eligible});
}

// Host callbacks.

void INIT_PROGRESSIVES(Helper& self, const host::ProgressiveSetup& setup) {
    Game& game = self.game;
    if (setup.progressiveIDs.size() > MostJackpots)
        Fail("the progressive meter shows at most {} jackpots; the host set up {}", MostJackpots, setup.progressiveIDs.size());
    SetUpProgressiveTiers(self, setup);
    self.IsActive = true;
    if (game.host.metaGame) self.userID = game.host.metaGame->GetPlayerID();
    const std::string minimum = self.ProgressiveFormat(setup.minimumBet, std::nullopt, std::nullopt);
    game.Slot->SetVarValue("AMOUNT", minimum);
    game.Slot->SetVarValue("MIN_BET", minimum);
    self.ProgressiveLabels = {"Minor", "Major", "Grand"};
    game.LoadProgressiveLYT();
    self.HandleBetChange(std::nullopt);
    TellEligibility(game, self.IsEligible());
}

// The bridge takes plain values: the meter's area, the same area as its one meter, the scene's size, then 1.
void PROGRESSIVE_SET_QUILLON_BOUNDS(Helper& self) {
    Game& game = self.game;
    if (!game.host.bridge) return;
    host::Scenes& scenes = LayoutScenes(game);
    const double x = scenes.GetSceneInt(MeterBounds, "X"), y = scenes.GetSceneInt(MeterBounds, "Y");
    const double width = scenes.GetSceneInt(MeterBounds, "WIDTH"), height = scenes.GetSceneInt(MeterBounds, "HEIGHT");
    const double sceneWidth = scenes.GetSceneInt("PROGRESSIVE_SCENE", "WIDTH"),
                 sceneHeight = scenes.GetSceneInt("PROGRESSIVE_SCENE", "HEIGHT");
    game.Print("Progressive Event: OnProgressiveSet");
    Quillon(game, "OnProgressiveSet", {x, y, width, height, x, y, width, height, sceneWidth, sceneHeight, 1.0});
}

// The meter.

// Its first run notes the start, which stays for the rest of the game: the opening shows once.
void UpdateOpening(ProgressiveDisplay& display) {
    Game& game = display.game;
    Helper& self = *game.ProgressiveHelper;
    const double now = game.Now();
    if (!self.Timer.Has(1))
        for (int tier = 1; tier <= self.numProgressives; ++tier) self.Timer.Grow(tier) = now;
    bool done = false;
    if (!self.startupClock) {
        self.startupClock = now;
        self.currentBet = game.Stage->GetBet();
    } else {
        const double shown = now - *self.startupClock;
        done = shown > self.initalPopupDuration || (game.Input->GetBufferedMouseButton(MOUSE_LEFT) && shown > 1) || BetWidgetUp(game);
    }
    self.UpdateProgressiveValues();
    if (done) self.currentState = self.IsEligible() ? "ProgressiveActive" : "ProgressiveInactive";
}

void DrawProgressives(Helper& self) {
    if (!self.HasData()) return;
    const auto found = self.ProgressiveStates.find(self.currentState);
    if (found == self.ProgressiveStates.end()) Fail("there is no progressive display state \"{}\"", self.currentState);
    found->second->Render();
}

void DrawProgressiveBacking(Helper& self, bool) {
    Game& game = self.game;
    game.Slot->DrawSprite("ProgressiveMeterFrame", 0, 0, game.Layer("Progressives"), {}, nullptr, 1, 1);
}

void DrawNothing(Helper&) {}
void DrawNothingFor(Helper&, bool) {}

// Only the first tier has a meter; the others take part in the shared suffix.
void DrawProgressiveMeters(Helper& self, bool active) {
    self.CalculateProgressiveFormatSuffix();
    if (self.DrawException.ValueOr(1, 1) != 0) return;
    const Point place = self.GetProgressivePosition(1);
    self.DrawProgressiveValues(1, place.x, place.y, active, MeterTextBox);
}

void DrawProgressiveValues(Helper& self, int tier, double x, double y, bool eligible, std::string_view textBox) {
    Game& game = self.game;
    const Money value = eligible ? self.DisplayValue(tier) : self.ProgressiveValue.ValueOr(tier);
    const std::string text = self.ProgressiveFormat(value, tier, self.formatSuffixIndex);
    game.Slot->DrawString("common_DigitalFont", text, x, y, game.Layer("Progressives"), Align::Right, {}, 1, 1, textBox);
}

// Whole units, a part of a unit counting as one: the meter never shows less than the jackpot holds.
std::string ProgressiveFormat(Helper& self, const Money& amount, std::optional<int> tier, std::optional<int> forcedStep) {
    return SuffixedUnits(self, (amount / 100).Ceil(), tier, forcedStep);
}

void HandleBetChange(Helper& self, std::optional<Money> bet) {
    Game& game = self.game;
    const Money stake = bet ? *bet : game.Stage->GetBet();
    const bool wasEligible = self.IsEligible();
    if (stake != self.currentBet) self.currentBet = stake;
    if (self.IsEligible() != wasEligible) TellEligibility(game, self.IsEligible());
}

// Nothing scrolls on the meter: the bridge hears of the win.
void TriggerScrollingText(Helper& self, int tier, bool otherPlayerWin, std::optional<std::string_view> otherPlayerName) {
    Game& game = self.game;
    game.Print("Progressive Event: OnProgressiveWon");
    Quillon(game, "OnProgressiveWon", {!otherPlayerWin, static_cast<double>(tier), std::string(otherPlayerName.value_or(""))});
}

// The flow.

bool NeverEnter(InsertedState&, std::string_view) {
    return false;
}

void DrawBannersWithoutProgressives(Previous<&BannerManager::Draw> previous, BannerManager& self) {
    if (!self.game.PROGRESSIVE_ENABLED) previous(self);
}

// Any award of the jackpot symbol wins it, whatever that award pays.
void MarkJackpot(Previous<&Spin::ModifyAwardList> previous, Spin& self, List<host::Award>& awards) {
    previous(self, awards);
    Game& game = self.game;
    IntegratedProgressive& integrated = Integrated(game);
    integrated.progWinThisSpin = false;
    if (!game.PROGRESSIVE_ENABLED) return;
    for (const host::Award& award : awards)
        if (award.type == integrated.IntegratedProgressiveSymbolIndex) integrated.progWinThisSpin = true;
}

// The player's own jackpot: the message, the bridge's word, and the meter reseeded from the host's queued amounts.
void OnBellStart(Game& game) {
    if (!Integrated(game).progWinThisSpin) return;
    Helper& self = *game.ProgressiveHelper;
    game.SystemText->Update->JackpotAwarded();
    game.Print("Progressive Event: OnProgressiveWon");
    self.TriggerScrollingText(1, false, std::nullopt);
    if (!self.queuedWin) return;
    const QueuedWin won = *std::exchange(self.queuedWin, std::nullopt);
    ProgressiveTier& tier = self.progressiveData[won.index];
    tier.startAmount = won.startAmount;
    tier.nextAmount = won.nextAmount;
    tier.deltaAmount = won.nextAmount - won.startAmount;
}

void OnBellEnd(Game& game) {
    IntegratedProgressive& integrated = Integrated(game);
    if (!std::exchange(integrated.progWinThisSpin, false)) return;
    game.Print("Progressive Event: OnProgressivePopupOpen");
    Quillon(game, "OnProgressivePopupOpen", {0.0, game.CurrentAct().win});
}

void Load(Game& game) {
    Helper& self = *game.ProgressiveHelper;
    Integrated(game).IntegratedProgressiveSymbolIndex =
        LayoutScenes(game).GetSceneInt("GAME_FEATURE.INTEGRATED_PROGRESSIVES", "PROGRESSIVE_SYMBOL_INDEX");
    self.playBetChangeSound = false;
    self.INIT_PROGRESSIVES = INIT_PROGRESSIVES;
    self.PROGRESSIVE_SET_QUILLON_BOUNDS = PROGRESSIVE_SET_QUILLON_BOUNDS;
    self.ProgressiveStates["ProgressiveInit"]->Update = UpdateOpening;
    self.DrawProgressives = DrawProgressives;
    self.DrawProgressiveBacking = DrawProgressiveBacking;
    self.DrawNotificationShadow = DrawNothing;
    self.DrawBetChange = DrawNothingFor;
    self.DrawEligibilityPopup = DrawNothing;
    self.DrawEligibilityPopupPhoneIntro = DrawNothing;
    self.DrawProgressiveMeters = DrawProgressiveMeters;
    self.DrawProgressiveValues = DrawProgressiveValues;
    self.ProgressiveFormat = ProgressiveFormat;
    self.HandleBetChange = HandleBetChange;
    self.TriggerScrollingText = TriggerScrollingText;

    game.ShadowStates.at("Progressive")->As<InsertedState>().EntryCondition = NeverEnter;
    game.BannerManager->Draw.Wrap(DrawBannersWithoutProgressives);
    game.MainStates.spin->ModifyAwardList.Wrap(MarkJackpot);
    game.Event->Register("Mainbell:Start", OnBellStart);
    game.Event->Register("Mainbell:End", OnBellEnd);
}

const Module module{"Library/IntegratedProgressive", Load};

}  // namespace
}  // namespace rw
