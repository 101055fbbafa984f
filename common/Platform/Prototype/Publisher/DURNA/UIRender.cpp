// DURNA's cabinet picture: the background and bezel, the Pelvane meter panel with every meter in credits and in money, the
// free games left, the glass top screen with the logo, the button-deck and bet-level art, and the attract movie.
#include "common/Game.h"
#include "common/Library/Bignum.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "common/Transition/Components.h"
#include "host/Host.h"

namespace rw {
namespace {

// How far the top screen lies above the main one. Whatever belongs on the glass subtracts this
// from its y, so a point at y 500 with an offset of 1080 is drawn at -580.
double Glass(Game& game) {
    return game.host.GlassOffset;
}

// The total win and the free-games counter both take their layer here, from the layout's bonus
// layers and not from game.Layer, so the two stay on one level.
int FreeGamesLayer(Game& game) {
    return game.LYT.Int("LAYERS.Bonus.FreeGamesCounter");
}

void DrawBackgroundMovie(Game& game, const PanelPoint& at) {
    GameStage& stage = *game.Stage;
    // The check comes before the draw, so a finished movie starts over in the same frame and the
    // background loops without a gap.
    if (stage.MovieIsDone("Background")) stage.RewindMovie("Background");
    stage.DrawMovie("Background", at.x, at.y, game.Layer("Background"), 1, 1, {}, nullptr);
}

void DrawFrame(Game& game, bool movie) {
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    // Read again at each draw, so a change of the active settings shows in the next frame. A place
    // that the settings leave out falls back to a default PanelPoint.
    const PanelPoint background = settings.background.value_or(PanelPoint{}), bezel = settings.bezel.value_or(PanelPoint{});
    if (movie)
        DrawBackgroundMovie(game, background);
    else
        stage.DrawSprite("Background", background.x, background.y, game.Layer("Background"), {}, nullptr, 1, 1);
    stage.DrawSprite("Bezel", bezel.x, bezel.y, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void DrawFrameWithMovie(PlatformUI& self) {
    DrawFrame(self.game, true);
}

void DrawFrameWithSprite(PlatformUI& self) {
    DrawFrame(self.game, false);
}

// Stands in the DrawBackground slot only until the first draw: it puts the fitting drawer there in
// its own place and then calls the slot, so that the first frame is painted too. The movie is
// therefore looked up once, at the first draw and not at load.
void ChooseBackground(PlatformUI& self) {
    PrototypeUI& parts = self.Ext<PrototypeUI>();
    parts.DrawBackground = self.game.Stage->MovieExists("Background") ? DrawFrameWithMovie : DrawFrameWithSprite;
    parts.DrawBackground();
}

// One meter: credits in the font's place, then "$" and the amount in money below it.
void DrawMeter(Game& game, std::string_view meter, const Money& amount, bool scaledCredits) {
    GameStage& stage = *game.Stage;
    const Tree& entry = game.LYT.Find(Cat("INTERFACE.METER.", meter));
    const int layer = game.Layer("MeterPanel");
    // Only the credits line depends on scaledCredits; the money line below always takes the scale
    // of its own MONEY entry. With false, SCALEX and SCALEY of the meter's entry are not read.
    const double scaleX = scaledCredits ? entry.Number("SCALEX") : 1, scaleY = scaledCredits ? entry.Number("SCALEY") : 1;
    stage.DrawString("Meter", game.MONETARY_FORMAT(amount, false), entry.Number("FONTX"), entry.Number("FONTY"), layer, Align::Center, {},
                     scaleX, scaleY);
    const Tree& money = entry.At("MONEY");
    // Amounts are in cents: 2500 is shown as 2500 credits above and, divided by 100 with two
    // decimals, as $25.00 here.
    stage.DrawString("Meter", Cat("$", game.bignum->tostring(amount / 100, 2)), money.Number("X"), money.Number("Y"), layer, Align::Center,
                     {}, money.Number("SCALEX"), money.Number("SCALEY"));
}

void DrawMeterPanel(PlatformUI& self) {
    Game& game = self.game;
    const PrototypeUI& parts = self.Ext<PrototypeUI>();
    GameStage& stage = *game.Stage;
    stage.DrawSprite("Pelvane", game.LYT.Number("INTERFACE.PELVANE.X"), game.LYT.Number("INTERFACE.PELVANE.Y"), game.Layer("MeterPanel"),
                     {}, nullptr, 1, 1);
    DrawMeter(game, "BET", game.Utility().GetBet(), false);
    DrawMeter(game, "WIN", parts.Win, true);
    DrawMeter(game, "CREDIT", parts.Credits, false);
    // The rest is for the bonus alone: the win is shown a second time, on the top screen, hence
    // the glass offset taken from its y.
    if (!game.InBonus()) return;
    stage.DrawString("FGCreditsMeter", game.MONETARY_FORMAT(parts.Win, false), game.LYT.Number("INTERFACE.BONUSSPINMETER.TOTALWIN.X"),
                     game.LYT.Number("INTERFACE.BONUSSPINMETER.TOTALWIN.Y") - Glass(game), FreeGamesLayer(game), Align::Center, {}, 1, 1);
}

// The free games left after the one in play: the last shows a label of its own and no number.
void DrawFSCounter(PlatformUI& self) {
    Game& game = self.game;
    if (!game.InBonus()) return;
    GameStage& stage = *game.Stage;
    // With 10 free games in total, 3 played leave 7 and the plural label, 9 played leave 1 and the
    // singular, and 10 played leave 0, which takes LastFG and skips the number below.
    const int left = game.BonusUtility->totalFreeSpinsMeter - stage.spinsPlayed();
    const int layer = FreeGamesLayer(game);
    const Tree& meter = game.LYT.Find("INTERFACE.BONUSSPINMETER");
    const std::string_view label = left == 0 ? "LastFG" : left == 1 ? "FGRemaining" : "FGsRemaining";
    stage.DrawSprite(label, meter.Number("LABEL.X"), meter.Number("LABEL.Y") - Glass(game), layer, {}, nullptr, 1, 1);
    if (left != 0)
        stage.DrawNumber("FGMeter", left, meter.Number("FONT.X"), meter.Number("FONT.Y") - Glass(game), layer, Align::Center, {}, 1, 1);
}

// The top screen's place: the background's, above the main screen by the glass offset.
PanelPoint GlassPlace(Game& game) {
    // A copy, so raising it leaves the settings' own point as it is for DrawFrame, which needs the
    // main screen's y.
    PanelPoint at = ActiveSettings(game).background.value_or(PanelPoint{});
    at.y -= Glass(game);
    return at;
}

// A z given with the settings' background wins over the Background layer. DrawFrame does not look
// at that z, so it moves only the top screen's art.
int GlassLayer(Game& game) {
    return ActiveSettings(game).background.value_or(PanelPoint{}).z.value_or(game.Layer("Background"));
}

void DrawGlassMovie(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const PanelPoint at = GlassPlace(game);
    const int layer = GlassLayer(game);
    if (stage.MovieIsDone("BackgroundTop")) stage.RewindMovie("BackgroundTop");
    stage.DrawMovie("BackgroundTop", at.x, at.y, layer, 1, 1, {}, nullptr);
    // Drawn after the movie on the same layer and at the same place, in the bonus as well as in
    // the base game.
    stage.DrawSprite("Logo", at.x, at.y, layer, {}, nullptr, 1, 1);
}

// Without the movie the bonus top screen has no logo.
void DrawGlassSprite(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const PanelPoint at = GlassPlace(game);
    const int layer = GlassLayer(game);
    stage.DrawSprite("BackgroundTop", at.x, at.y, layer, {}, nullptr, 1, 1);
    if (!game.InBonus()) stage.DrawSprite("Logo", at.x, at.y, layer, {}, nullptr, 1, 1);
}

// Replaces itself at the first draw as ChooseBackground does, but asks for its own movie, so one
// screen can have a movie while the other has a sprite.
void ChooseGlass(PlatformUI& self) {
    PrototypeUI& parts = self.Ext<PrototypeUI>();
    parts.DrawGlass = self.game.Stage->MovieExists("BackgroundTop") ? DrawGlassMovie : DrawGlassSprite;
    parts.DrawGlass();
}

void DrawCustomizedUI(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Tree& kelpad = game.LYT.Find("INTERFACE.KELPAD");
    stage.DrawSprite("Kelpad", kelpad.Number("X"), kelpad.Number("Y"), game.Layer("Kelpad"), {}, nullptr, kelpad.Number("SCALEX"),
                     kelpad.Number("SCALEY"));
    // The line count is part of the sprite's name: 20 lines draw BetLevel20, so each line count in
    // use needs art of that name.
    stage.DrawSprite(Cat("BetLevel", game.Utility().GetNumberOfLines()), game.LYT.Number("INTERFACE.BET_LEVEL.X"),
                     game.LYT.Number("INTERFACE.BET_LEVEL.Y"), game.Layer("BetLevel"), {}, nullptr, 1, 1);
    if (game.InBonus())
        stage.DrawSprite("BonusMessage", game.LYT.Number("INTERFACE.BONUSMESSAGE.X"), game.LYT.Number("INTERFACE.BONUSMESSAGE.Y"),
                         game.LYT.Int("LAYERS.Bonus.BonusReelInPlay"), {}, nullptr, 1, 1);
    // The attract movie plays once for each press of A, and never while coins are in.
    PrototypeUI& parts = self.Ext<PrototypeUI>();
    // An unset flag counts as false. Leaving because of coins does not clear the flag, so a movie
    // that was asked for stays pending here. Drawing that must happen in every frame belongs above
    // this return.
    if (!parts.playIdleAnimation.value_or(false) || game.MainUtility->coinIsIn) return;
    const PanelPoint at = GlassPlace(game);
    // A false result from DrawMovie ends the showing: the flag is cleared, and later frames stop
    // at the check above until it is set again.
    if (!stage.DrawMovie("IdleFeature", at.x, at.y, game.Layer("Celebration"), 1, 1, {}, nullptr)) parts.playIdleAnimation = false;
}

void DrawSystemMessages(PlatformUI& self) {
    Game& game = self.game;
    const std::optional<MessageAreas>& placed = ActiveSettings(game).messageArea;
    // Settings without message areas show no system messages at all.
    if (!placed) return;
    const Messages& messages = game.Utility().messages;
    // The area gives the place and may override the layer and the alignment; the colour comes with
    // the line itself, and the scale from the layout entry of that side.
    const auto draw = [&game](const MessageLine& line, const PanelPoint& area, std::string_view scale, Align fallback) {
        const Tree& scales = game.LYT.Find(Cat("INTERFACE.MESSAGE.", scale));
        const Align alignment = area.alignment ? AlignmentOf(*area.alignment) : fallback;
        game.Stage->DrawString("Message", line.text, area.x, area.y, area.z.value_or(game.Layer("SystemText")), alignment, line.color,
                               scales.Number("SCALEX"), scales.Number("SCALEY"));
    };
    draw(messages.left, placed->left, "LEFT", Align::Left);
    draw(messages.center, placed->center, "CENTER", Align::Center);
    draw(messages.right, placed->right, "RIGHT", Align::Right);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawCustomizedUI = DrawCustomizedUI;
    PrototypeUI& parts = ui.Ext<PrototypeUI>();
    // Starts as false so that the attract movie does not play before it is asked for.
    parts.playIdleAnimation = false;
    // This slot and DrawGlass get the choosers, not the drawers, so running Load again makes both
    // choices afresh at the next draw.
    parts.DrawBackground = ChooseBackground;
    parts.DrawMeterPanel = DrawMeterPanel;
    parts.DrawFSCounter = DrawFSCounter;
    parts.DrawGlass = ChooseGlass;
    parts.DrawSystemMessages = DrawSystemMessages;
}

const Module module{"Platform/Prototype/Publisher/DURNA/UIRender", Load};

}  // namespace
}  // namespace rw
