#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"

namespace rw {

// One colour of the bet: its name in asset names and its stake, 0 (off) to 5.
struct BetColor {
    std::string name;
    int value = 0;
};

// The colour bet of the main stage and the panel's shared state: `game.MainUtility->Ext<ColorBet>()`.
struct ColorBet : Extension<StageUtility> {
    static constexpr int MaxStake = 5;
    // The symbol that belongs to no colour.
    static constexpr int Colourless = 15;

    std::array<BetColor, 5> colors{{{"Orange", 1}, {"Green", 0}, {"Blue", 0}, {"Purple", 0}, {"Red", 0}}};
    // Of symbols 0 to 14; they weigh the colours against each other when the win sound is chosen.
    static constexpr std::array<int, 15> symbolDefaultValues{500, 100, 50, 100, 50, 20, 50, 20, 10, 20, 10, 5, 10, 5, 1};

    bool PopupEnabled = false;
    // The colour, 1 to 5, whose pop-up entry is being highlighted; -1 for none.
    int colorClicked = -1;
    // The host's bet options, from 1 and ascending, that the panel offers, and the position of the one in play.
    List<int> acceptableBetMultipliers;
    int betMultiplierIndex = 1;
    bool fontStripMoving = false;
    double arrowPressTime = 0;
    // "Up" or "Down" and the deck column of the last stake changed there.
    Maybe<std::string> pressedArrow;
    bool playBetMultiplierAnim = false;
    bool ShowStartingPopup = false;

    BetColor& Color(int index) { return colors.at(index - 1); }
    // The sum of the stakes, 0 to 25; 0 when nothing is staked.
    HOOK(calculateBet, int());
    // The colour of a symbol, 1 to 5; 0 for the colourless symbol and for any symbol outside the set.
    HOOK(GetColor, int(int symbol));
    // The option in play of the offered ones; none while the list is empty.
    std::optional<int> ChosenOption() const;
};

// What the colour bet adds to the main new bet: `game.MainUtility->newBet->Ext<ColorNewBet>()`.
struct ColorNewBet : Extension<NewBet> {
    // The stakes as the digits of a base-6 number, Orange the lowest: 0 to 7775.
    HOOK(totalPaylines, int());
};

// A drawn piece of the bet panel: where, and at what scale.
struct PanelPiece {
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
};

// The bet panel's places, beside the screen settings: `settings.Ext<ColorBetPlaces>()`. Read from the layout when the
// family's settings load; the deck's columns (five colours, then the multiplier) and the pop-up's colours with the settings.
struct ColorBetPlaces {
    double horizontalWinboxScale = 2.0, verticalWinboxScale = 2.0;
    struct BannerFont {
        double x = 0, y = 0;
        int z = 5;
        double scale = 1;
    } bannerFont;
    Circle spinButton;
    PanelPiece spinButtonPressed, popupBackground;
    Area popupClose, reelArea, popupArea, betMenuButton, closeStartingPopup;

    struct DeckColumn {
        PanelPiece upArrow, downArrow, dimOverlay;
        Area upArrowArea, downArrowArea, swipeArea;
        // The colours' number strips; the multiplier column has none.
        Maybe<Point> numStrip;
    };
    List<DeckColumn> KelpadColors;
    struct PopupColor {
        PanelPiece static_, creditsSstatic, creditsAnim;
        Area touchArea;
    };
    List<PopupColor> PopupColors;
};

// The main stage's setter of the active paylines, which the host's forwarders lack; the colour bet writes its packed code
// there: `game.MainStage->Ext<ColorBetStage>()`.
struct ColorBetStage : Extension<GameStage> {
    HOOK(SetActivePaylines, void(int lines));
};

// The family's end of the main animate state: `animate.Ext<ColorBetAnimate>()`.
struct ColorBetAnimate : Extension<Animate> {
    // What a slam stops besides the music's ducking and the super stacks' sounds: the winning colour's sound.
    HOOK(StopSlammedWinSound, void());
};

// The colour bet and the panel's places of a game.
inline ColorBet& ColorBetOf(Game& game) {
    return game.MainUtility->Ext<ColorBet>();
}
const ColorBetPlaces& PlacesOf(Game& game);

// The colour of a symbol by the colour bet's rule.
int GetColor(Game& game, int symbol);

// The bet writes of the colour bet: the base bet is the sum of the stakes, the multiplier the chosen offered option.
void WriteBaseBet(Game& game);
void WriteBetMultiplier(Game& game);

// Wraps the new bet so that, with nothing staked, it opens the colour pop-up and requests nothing; a publisher layer that
// wraps the new bet again puts this outside its own.
void RefuseSpinWithoutStake(Game& game);

// The act's win goes by the pre-show and the win cycle, which credit it, rather than straight back to idle: the layout shows
// a pre-show and an award of the act has paylines.
bool ShowsPreShow(Game& game);

// Where the publishers' panels differ.
struct PanelRules {
    // While progressives show, the touch rectangles move and scale with their layout (x, y scales, then offsets).
    Maybe<std::array<double, 4>> progressiveScaling;
    // A touch outside the open pop-up closes it.
    bool closesOutside = false;
    // Phones show the starting pop-up at boot, closed by its own area.
    bool startingPopup = false;
};

// The round spin button's sprites, drawn in this order; an empty name draws nothing.
using SpinButtonArt = std::array<std::string_view, 2>;

// The panel's touches and drawing on phones and tablets: `game.Platform->UI->Ext<ColorBetPanel>()`.
struct ColorBetPanel : Extension<PlatformUI> {
    // The touch handler that the idle state runs; and the deck's, true when it used this frame's input.
    HOOK(BetOptions, void());
    HOOK(Kelpad, bool());
    HOOK(DrawPopup, void());
    HOOK(DrawKelpad, void());
    HOOK(DrawBetMultiplier, void());
    // "x10" for the option 1000: the option's value in hundreds, shortened from ten thousand hundreds on.
    HOOK(CUSTOM_MULTIPLIER_FORMAT, std::string(const Amount& value));
    // The VRX builds' round spin button outside tournaments, by whether anything is staked, autoplay runs, and the button is
    // held down.
    HOOK(SpinButtonSprites, SpinButtonArt(bool staked, bool autoplaying, bool held));
    PanelRules rules;
};

// Edge included.
bool InCircle(const Circle& circle, Point point);

// Installs the panel's touch handlers with the publisher's rules.
void InstallPanelInput(Game& game, const PanelRules& rules);

// The offered multipliers: the host's bet options whose values are powers of ten from `least`, and always the largest of
// those; chosen is the position in play. Then the bet is written.
void OfferMultipliers(Game& game, double least, int (*chosen)(Game& game, const List<int>& offered));

}  // namespace rw
