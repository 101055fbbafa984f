// The bet panel's touches on phones and tablets: the deck's arrows and swipes, the colour pop-up and the starting pop-up.
// Every stake and multiplier change goes to the host at once.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM158/QIM158.h"

namespace rw {
namespace {

void Play(Game& game, std::string_view sound) {
    game.Stage->PlaySound(sound, std::nullopt);
}

// Edges excluded; nothing is touched in a tournament.
bool Hit(Game& game, const Area& area, Point touch) {
    if (TournamentEnabled(game)) return false;
    Area shown = area;
    // The scale applies to corner and size, the offset to the corner alone: at a scale of 0.5 and
    // an offset of 10, an area from 100 to 300 is tested from 60 to 160. The layout's own area is
    // left unchanged, as only the copy is altered.
    if (const auto& scaling = game.Platform->UI->Ext<ColorBetPanel>().rules.progressiveScaling; scaling && game.PROGRESSIVE_ENABLED) {
        const auto [xScale, yScale, xOffset, yOffset] = *scaling;
        shown = {area.x * xScale + xOffset, area.y * yScale + yOffset, area.width * xScale, area.height * yScale};
    }
    return shown.x < touch.x && touch.x < shown.x + shown.width && shown.y < touch.y && touch.y < shown.y + shown.height;
}

// An open pop-up is left alone, so the sound marks only a real opening although StepColor calls
// this on every step.
void OpenPopup(Game& game) {
    ColorBet& bet = ColorBetOf(game);
    if (bet.PopupEnabled) return;
    bet.PopupEnabled = true;
    Play(game, "MenuPopUp");
}

// The caller must have checked the range, as Step does; nothing here clamps the stake.
void StepColor(Game& game, int color, int step) {
    ColorBet& bet = ColorBetOf(game);
    int& stake = bet.Color(color).value;
    // The stake is still the old one here, so MaxStake - 1 going up, or 1 going down, is the step
    // that reaches the end of the range.
    if (step > 0)
        Play(game, stake == ColorBet::MaxStake - 1 ? "SymbolBetMax" : "SymbolBetUp");
    else
        Play(game, stake == 1 ? "SymbolBetMin" : "SymbolBetDown");
    bet.colorClicked = color;
    bet.fontStripMoving = true;
    bet.pressedArrow = Cat(step > 0 ? "Up" : "Down", color);
    bet.arrowPressTime = game.Now();
    // The reference points into the bet itself, so this must come before WriteBaseBet, which sums
    // the stakes as they stand.
    stake += step;
    WriteBaseBet(game);
    OpenPopup(game);
}

void StepMultiplier(Game& game, int step) {
    ColorBet& bet = ColorBetOf(game);
    // WriteBetMultiplier looks the option up by this index, so the index has to move first.
    bet.betMultiplierIndex += step;
    bet.playBetMultiplierAnim = true;
    WriteBetMultiplier(game);
    Play(game, step > 0 ? "SymbolBetUp" : "SymbolBetDown");
}

// Column 6 is the multiplier's. Whether it could go that way, and then goes.
bool Step(Game& game, int column, int step) {
    ColorBet& bet = ColorBetOf(game);
    if (column == 6) {
        const int next = bet.betMultiplierIndex + step;
        // The list counts from 1; with nothing offered its size is 0 and no step passes.
        if (next < 1 || next > bet.acceptableBetMultipliers.size()) return false;
        StepMultiplier(game, step);
        return true;
    }
    const int next = bet.Color(column).value + step;
    // A step out of range is refused rather than clamped, which lets Kelpad go on to the other
    // areas under the same touch.
    if (next < 0 || next > ColorBet::MaxStake) return false;
    StepColor(game, column, step);
    return true;
}

// The first column, from 1, whose arrow or swipe area takes the input; overlapping areas favour the lower column.
bool Kelpad(PlatformUI& self) {
    Game& game = self.game;
    ColorBet& bet = ColorBetOf(game);
    // StepColor stamps the time of each press, so quick presses keep the strip moving until the
    // duration has passed since the last one.
    if (game.Now() - bet.arrowPressTime > game.LYT.Number("FEATURE.FONT_STRIP_DURATION", 0)) bet.fontStripMoving = false;
    const List<ColorBetPlaces::DeckColumn>& columns = PlacesOf(game).KelpadColors;
    if (game.Input->GetBufferedMouseButton(MOUSE_LEFT)) {
        const Point touch = game.Input->GetMouseCoords();
        for (int column = 1; column <= columns.size(); ++column) {
            if (Hit(game, columns[column].upArrowArea, touch) && Step(game, column, 1)) return true;
            if (Hit(game, columns[column].downArrowArea, touch) && Step(game, column, -1)) return true;
        }
    }
    if (!game.SWIPE_DATA) return false;
    const host::Swipe& swipe = *game.SWIPE_DATA;
    // Phones read the swipe along x, other devices along y.
    const bool sideways = game.OnPhone();
    const double distance = sideways ? swipe.endX - swipe.startX : swipe.endY - swipe.startY;
    if (std::abs(distance) <= game.Platform->MIN_SPIN_SWIPE_DISTANCE) return false;
    // Movement towards larger coordinates lowers the bet: on a phone, a swipe from x 100 to x 300
    // gives a distance of 200 and a step of -1, if 200 is above the minimum.
    const int step = distance > 0 ? -1 : 1;
    // Where the swipe began picks the column, wherever it ended.
    for (int column = 1; column <= columns.size(); ++column)
        if (PointInRect({swipe.startX, swipe.startY}, columns[column].swipeArea) && Step(game, column, step)) return true;
    return false;
}

void TouchPopup(Game& game, Point touch) {
    ColorBet& bet = ColorBetOf(game);
    const ColorBetPlaces& places = PlacesOf(game);
    // Closing is tested before the colours, so a touch that closes the pop-up changes no stake.
    if (Hit(game, places.popupClose, touch) ||
        (game.Platform->UI->Ext<ColorBetPanel>().rules.closesOutside && !Hit(game, places.popupArea, touch))) {
        bet.PopupEnabled = false;
        return;
    }
    for (int color = 1; color <= places.PopupColors.size(); ++color) {
        if (!Hit(game, places.PopupColors[color].touchArea, touch)) continue;
        int& stake = bet.Color(color).value;
        bet.colorClicked = color;
        // A touch only raises the stake and wraps at the top: with a MaxStake of 5, 4 becomes 5
        // and 5 becomes 0. The remainder keeps it in range without a check like Step's.
        stake = (stake + 1) % (ColorBet::MaxStake + 1);
        WriteBaseBet(game);
        // Here the stake has already changed, so the sound is chosen by the new value, unlike in
        // StepColor.
        Play(game, stake == ColorBet::MaxStake ? "SymbolBetMax" : stake == 0 ? "SymbolBetMin" : "SymbolBetUp");
        return;
    }
}

void BetOptions(PlatformUI& self) {
    Game& game = self.game;
    ColorBetPanel& panel = self.Ext<ColorBetPanel>();
    // A press that Kelpad has used for a step goes no further, or it could also close the pop-up
    // or change a second colour.
    if (panel.Kelpad() || !game.Input->GetBufferedMouseButton(MOUSE_LEFT)) return;
    const Point touch = game.Input->GetMouseCoords();
    ColorBet& bet = ColorBetOf(game);
    const ColorBetPlaces& places = PlacesOf(game);
    // The pop-up's state is read once for each touch, so the touch that opens it is not also taken
    // by a colour lying beneath.
    if (bet.PopupEnabled)
        TouchPopup(game, touch);
    else if (Hit(game, places.reelArea, touch) || Hit(game, places.betMenuButton, touch))
        OpenPopup(game);
    // OnStageStart turned the platform's input off when it raised this pop-up, so clearing the
    // flag and turning input on again belong together.
    if (panel.rules.startingPopup && bet.ShowStartingPopup && Hit(game, places.closeStartingPopup, touch)) {
        bet.ShowStartingPopup = false;
        game.Platform->Input->Enable(true);
    }
}

bool IsPowerOfTen(double value) {
    // The cast drops any fraction, so 0.5 becomes 0 and fails the comparison below. Whole values
    // are divided down while they end in 0: 1000 reaches 1 and passes, 2000 stops at 2 and fails,
    // and 1 itself passes.
    long long whole = static_cast<long long>(value);
    if (whole != value || whole < 1) return false;
    while (whole > 1 && whole % 10 == 0) whole /= 10;
    return whole == 1;
}

// What a player must touch before the game plays on: the starting pop-up's close, or with nothing staked the pop-up's
// colours (the reels open it).
std::vector<Area> Needed(Game& game) {
    // An empty list means that nothing has to be touched first.
    if (game.StageName() != "Main" || TournamentEnabled(game) || !game.Settings2) return {};
    const ColorBet& bet = ColorBetOf(game);
    const ColorBetPlaces& places = PlacesOf(game);
    if (bet.ShowStartingPopup) return {places.closeStartingPopup};
    if (bet.calculateBet() > 0) return {};
    if (!bet.PopupEnabled) return {places.reelArea};
    std::vector<Area> colors;
    for (const ColorBetPlaces::PopupColor& color : places.PopupColors) colors.push_back(color.touchArea);
    return colors;
}

}  // namespace

void InstallPanelInput(Game& game, const PanelRules& rules) {
    ColorBetPanel& panel = game.Platform->UI->Ext<ColorBetPanel>();
    panel.rules = rules;
    panel.BetOptions = BetOptions;
    panel.Kelpad = Kelpad;
    game.PickTargets = Needed;
}

// The offered list holds the numbers of the host's bet options, not their values. The callback
// returns a position in that list, counted from 1, which becomes betMultiplierIndex.
void OfferMultipliers(Game& game, double least, int (*chosen)(Game& game, const List<int>& offered)) {
    if (TournamentEnabled(game)) return;
    GameStage& stage = *game.MainStage;
    ColorBet& bet = ColorBetOf(game);
    List<int> powers;
    for (int option = 1; option <= game.Slot->GetNumberOfBetOptions(); ++option)
        if (IsPowerOfTen(stage.GetBetOption(option))) powers.push_back(option);
    bet.acceptableBetMultipliers.clear();
    // The last power of ten is kept even below the least, so the list is empty only if the host
    // has no power of ten at all. With powers 1, 10 and 100 and a least of 1000, just 100 is
    // offered.
    for (int i = 1; i <= powers.size(); ++i)
        if (stage.GetBetOption(powers[i]) >= least || i == powers.size()) bet.acceptableBetMultipliers.push_back(powers[i]);
    // With no option to offer the host's multiplier stands, but the base bet is still the stakes'.
    if (!bet.acceptableBetMultipliers.empty()) {
        bet.betMultiplierIndex = chosen(game, bet.acceptableBetMultipliers);
        WriteBetMultiplier(game);
    }
    WriteBaseBet(game);
}

}  // namespace rw
