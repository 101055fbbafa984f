// The bet panel on the touch screen: the deck of five colour columns and the multiplier's, the colour pop-up, and a meter
// panel reduced to win and bet. Outside tournaments the panel shows in every state, so the bet stays in view while the reels
// spin.
#include <fmt/format.h>

#include "common/Game.h"
#include "common/Library/Bignum.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM158/QIM158.h"
#include "host/Host.h"

namespace rw {
namespace {

host::Scenes& Scenes(Game& game) {
    return LayoutScenes(game);
}

// Draws the whole image, with no source rectangle, at the place and scale that the layout gives
// the piece.
void Sprite(Surface& surface, std::string_view name, const PanelPiece& at, int layer) {
    surface.DrawSprite(name, at.x, at.y, layer, {}, nullptr, at.scaleX, at.scaleY);
}

// Runs as the mobile UI's default drawing. It has no tournament check of its own, unlike
// DrawCustomizedUI, which adds the deck and the pop-up. The string argument is ignored.
void DrawPanel(PlatformUI& owner, std::string_view) {
    Game& game = owner.game;
    MobileUI& ui = owner.Ext<MobileUI>();
    SlotObject& slot = *game.Slot;
    // On phones the meter background and the logo go on the XPMeter layer instead of UIBase; the
    // values stay one layer above UIBase on every device.
    const int base = game.Layer("UIBase"), background = game.OnPhone() ? game.Layer("XPMeter") : base;
    slot.DrawSprite("common_MeterBG", 0, 0, background, {}, nullptr, 1, 1);
    // The flag is read at each draw, so the pop-up disappears as soon as other code clears it.
    if (ColorBetOf(game).ShowStartingPopup) slot.DrawSprite("StartingPopup", 0, 0, 14, {}, nullptr, 1, 1);
    ui.DrawMetagame();
    slot.DrawString("common_WinValue", ui.Win, 0, 0, base + 1, Align::VCenter, {}, 1, 1);
    slot.DrawString("common_BetValue", MobileMoney(game, game.Stage->GetBet()), 0, 0, base + 1, Align::VCenter, {}, 1, 1);
    // The feature meters are optional: the hook is tested because calling it unset would fail.
    if (ui.DrawFeatureMeters) ui.DrawFeatureMeters(base);
    // Any other publisher leaves the name empty, and then no logo is drawn.
    const std::string_view logo = game.PUBLISHER == "QEP" ? "common_QEPLogo" : game.PUBLISHER == "DURNA" ? "common_DurnaLogo" : "";
    if (!logo.empty()) slot.DrawSprite(logo, 1306, 874, background, {}, nullptr, 1.4, 1.55);
    if (game.Autoplay->SpinsRemaining > 0)
        slot.DrawString("autoplay_SpinsValue", std::to_string(game.Autoplay->SpinsRemaining), 0, 0, base + 1, Align::VCenter, {}, 1, 1);
}

// During a tournament this returns before touching anything, so the line widgets are not hidden
// there either. Otherwise they are hidden again on each call.
void DrawCustomizedUI(PlatformUI& self) {
    Game& game = self.game;
    if (TournamentEnabled(game)) return;
    for (const std::string_view widget : MobileLineWidgets) game.Slot->ShowWidget(widget, false);
    // The parts are called through the panel's hooks rather than directly, so a layer that
    // replaces or wraps one of them takes effect here.
    ColorBetPanel& panel = self.Ext<ColorBetPanel>();
    panel.DrawBetMultiplier();
    panel.DrawKelpad();
    if (ColorBetOf(game).PopupEnabled) panel.DrawPopup();
}

// A tapped entry lights up for one frame, or for as long as its stake's movie plays.
void DrawPopup(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    ColorBet& bet = ColorBetOf(game);
    const ColorBetPlaces& places = PlacesOf(game);
    const int popup = game.Layer("Popup");
    Sprite(stage, "PopupBackground", places.popupBackground, popup);
    const bool movies = game.LYT.IsSet("PRESENTATION.USE_MOVIE_FOR_SWAP");
    // Color() is bounds-checked and holds five colours, so the layout's list of pop-up colours
    // must not be longer than that.
    for (int color = 1; color <= places.PopupColors.size(); ++color) {
        const ColorBetPlaces::PopupColor& at = places.PopupColors[color];
        const std::string stake = std::to_string(bet.Color(color).value);
        // Asset names are built from the colour and its stake: Orange at 1 draws "1" for the
        // credits and "Orange_Main_1" for the entry.
        const std::string entry = Cat(bet.Color(color).name, "_Main_", stake);
        if (color != bet.colorClicked) {
            Sprite(stage, stake, at.creditsSstatic, popup);
            Sprite(stage, entry, at.static_, popup + 1);
        } else if (movies) {
            stage.DrawMovie(entry, at.static_.x, at.static_.y, popup + 1, at.static_.scaleX, at.static_.scaleY);
            stage.DrawMovie(stake, at.creditsAnim.x, at.creditsAnim.y, popup + 1, at.creditsAnim.scaleX, at.creditsAnim.scaleX);
            // The stake's movie alone decides when the highlight ends. Both movies are rewound so
            // that the next tap starts them from their first frame.
            if (stage.MovieIsDone(stake)) {
                stage.RewindMovie(entry);
                stage.RewindMovie(stake);
                bet.colorClicked = -1;
            }
        } else {
            // Highlighted art has the same name with an "a" in front, such as "a1" and
            // "aOrange_Main_1". Clearing the click at once brings the plain art back on the next
            // draw.
            Sprite(stage, "a" + stake, at.creditsSstatic, popup);
            Sprite(stage, "a" + entry, at.static_, popup + 1);
            bet.colorClicked = -1;
        }
    }
}

// The strip's offset for a stake: sideways on phones, downwards elsewhere.
double StripOffset(Game& game, int stake) {
    // The key is the axis followed by the stake: stake 3 reads "X3" on phones and "Y3" elsewhere.
    return Scenes(game).GetSceneFloat("KELPAD.NUMBER_STRIP", Cat(game.OnPhone() ? "X" : "Y", stake));
}

// Rolls from the stake before the change to the stake now, over the layout's time, on the column last changed.
double ScrolledOffset(Game& game, int column, int stake) {
    const ColorBet& bet = ColorBetOf(game);
    const double target = StripOffset(game, stake);
    // Without a recent arrow press, or when the press was in another column, the strip rests on
    // its current stake.
    if (!bet.fontStripMoving || !bet.pressedArrow) return target;
    const bool up = *bet.pressedArrow == Cat("Up", column);
    if (!up && *bet.pressedArrow != Cat("Down", column)) return target;
    // The earlier stake is not stored but worked out from the arrow: 3 after "Up" came from 2, 3
    // after "Down" from 4. A result outside 0 to 5 has no strip position, so the strip then jumps
    // straight to its target.
    const int before = up ? stake - 1 : stake + 1;
    if (before < 0 || before > ColorBet::MaxStake) return target;
    const double duration = game.LYT.Number("FEATURE.FONT_STRIP_DURATION", 0);
    // A missing or zero duration counts as finished, which avoids dividing by zero, and the cap
    // keeps the strip from running past its target. With offsets 100 and 200, a quarter of the
    // duration gives 125.
    const double progress = duration > 0 ? std::min(1.0, (game.Now() - bet.arrowPressTime) / duration) : 1.0;
    const double from = StripOffset(game, before);
    return from + (target - from) * progress;
}

void DrawKelpad(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const ColorBet& bet = ColorBetOf(game);
    const List<ColorBetPlaces::DeckColumn>& columns = PlacesOf(game).KelpadColors;
    const int colors = bet.colors.size();
    for (int color = 1; color <= colors; ++color) {
        // The colours array counts from 0 while the deck columns count from 1, hence the shift by
        // one.
        const int stake = bet.colors[color - 1].value;
        // An arrow is left out where the stake can go no further: no up arrow at 5, no down arrow
        // at 0.
        if (stake != ColorBet::MaxStake) Sprite(stage, Cat("UpArrow", color), columns[color].upArrow, 4);
        if (stake != 0) Sprite(stage, Cat("DownArrow", color), columns[color].downArrow, 4);
    }
    host::Scenes& scenes = Scenes(game);
    const double width = scenes.GetSceneFloat("KELPAD.NUMBER_STRIP", "WIDTH"),
                 height = scenes.GetSceneFloat("KELPAD.NUMBER_STRIP", "HEIGHT");
    const double scale = scenes.GetSceneFloat("KELPAD.NUMBER_STRIP", "SCALE");
    for (int color = 1; color <= colors; ++color) {
        const ColorBetPlaces::DeckColumn& column = columns[color];
        const double offset = ScrolledOffset(game, color, bet.colors[color - 1].value);
        // The source is a window of fixed size that slides along the strip image. With offset 120
        // and height 40, the upright strip shows rows 120 to 160.
        const Rect source = game.OnPhone() ? Rect{offset, 0, offset + width, height} : Rect{0, offset, width, offset + height};
        if (column.numStrip) stage.DrawSprite("numberStrip", column.numStrip->x, column.numStrip->y, 4, {}, &source, scale, scale);
        // The dimming goes one layer above the number strip, so it covers the digits.
        Sprite(stage, "ColorWheelDim", column.dimOverlay, 5);
    }
}

PanelPiece ScenePiece(Game& game, std::string_view tag) {
    host::Scenes& scenes = Scenes(game);
    const double scale = scenes.GetSceneFloat(tag, "SCALE");
    return {scenes.GetSceneFloat(tag, "X"), scenes.GetSceneFloat(tag, "Y"), scale, scale};
}

void DrawBetMultiplier(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    ColorBet& bet = ColorBetOf(game);
    // The flag is cleared when the movie ends, so each request plays it once. While the flag is
    // off the movie is kept rewound, so a new request starts at the first frame even if the last
    // one was cut short.
    if (bet.playBetMultiplierAnim) {
        const PanelPiece at = ScenePiece(game, "BET_MULTIPLIER_ANIM");
        stage.DrawMovie("BetMultiplierAnim", at.x, at.y, 5, at.scaleX, at.scaleY);
        if (stage.MovieIsDone("BetMultiplierAnim")) {
            bet.playBetMultiplierAnim = false;
            stage.RewindMovie("BetMultiplierAnim");
        }
    } else {
        stage.RewindMovie("BetMultiplierAnim");
    }
    const ColorBetPlaces::DeckColumn& column = PlacesOf(game).KelpadColors[6];
    // The position counts from 1, so the last offered option has no up arrow and the first no down
    // arrow. An empty list with position 1 shows neither.
    if (bet.betMultiplierIndex < bet.acceptableBetMultipliers.size()) Sprite(stage, "UpArrow6", column.upArrow, 4);
    if (bet.betMultiplierIndex > 1) Sprite(stage, "DownArrow6", column.downArrow, 4);
    Sprite(stage, "MultiplierDim", ScenePiece(game, "BET_MULTIPLIER_DIM"), 4);
    const std::optional<int> option = bet.ChosenOption();
    // With no offered option there is no value to print, but the dimming above has already been
    // drawn.
    if (!option) return;
    const PanelPiece at = ScenePiece(game, "BET_MULTIPLIER.MIDDLE_NUMBER");
    const std::string value = self.Ext<ColorBetPanel>().CUSTOM_MULTIPLIER_FORMAT(Amount(game.MainStage->GetBetOption(*option)));
    stage.DrawString("MultiplierFont", "X" + value, at.x, at.y, 4, Align::VCenter, {}, at.scaleX, at.scaleY);
}

// Removes the ending once and only on an exact match: with ".00", "2.00" becomes "2" while "1.50"
// stays whole.
std::string Trimmed(std::string text, std::string_view zeros) {
    if (text.ends_with(zeros)) text.resize(text.size() - zeros.size());
    return text;
}

std::string MultiplierFormat(PlatformUI& self, const Amount& value) {
    Game& game = self.game;
    const std::optional<Money>& cents = value.ToMoney();
    if (!cents) {
        const std::string grouped = game.PUT_COMMAS(value, std::nullopt, false);
        return "x" + grouped.substr(0, grouped.size() >= 2 ? grouped.size() - 2 : 0);
    }
    const Money hundreds = *cents / 100;
    // Millions are tested first, since they would also pass the thousands test. An option of
    // 200,000,000 is 2,000,000 hundreds and gives "x2M"; 150,000,000 gives "x1.50M".
    if (hundreds >= 1'000'000) return Cat("x", Trimmed(game.bignum->tostring(hundreds / 1'000'000, 2), ".00"), "M");
    // Shortening starts at 10,000 hundreds: an option of 1,250,000 is 12,500 hundreds and gives
    // "x12.5K", while 500,000 is 5,000 hundreds and keeps its full grouped form.
    if (hundreds >= 10'000) return Cat("x", Trimmed(game.bignum->tostring(hundreds / 1000, 1), ".0"), "K");
    // An option that is not a multiple of 100, such as 250, keeps its fraction instead of going
    // through the grouping.
    if (hundreds != hundreds.Floor()) return "x" + hundreds.ToText();
    return "x" + game.PUT_COMMAS(hundreds, std::nullopt, false);
}

// These are assignments, not wraps, so they replace whatever the hooks held before; a layer that
// wraps one of them must load after this module.
void Load(Game& game) {
    PlatformUI& platformUI = *game.Platform->UI;
    platformUI.Ext<MobileUI>().DrawUserInterfaceDefault = DrawPanel;
    platformUI.DrawCustomizedUI = DrawCustomizedUI;
    ColorBetPanel& panel = platformUI.Ext<ColorBetPanel>();
    panel.DrawPopup = DrawPopup;
    panel.DrawKelpad = DrawKelpad;
    panel.DrawBetMultiplier = DrawBetMultiplier;
    panel.CUSTOM_MULTIPLIER_FORMAT = MultiplierFormat;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
