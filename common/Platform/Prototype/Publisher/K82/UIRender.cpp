// K82 draws on the main screen alone: the background with the deck art and logos, the ZOL meter panel in plain numbers, the
// coin prompt with the deck's movie, the free-game panel once the bonus's free-spin meter has counted up, the good-luck
// banner and the progressive meters.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

struct FreeGamePanel {
    // From the start of the free-spin meter roll-up until the stages swap back.
    bool shown = false;
};

// Draws at natural size and without a tint; an empty point means the screen's origin, which suits
// art made for the full screen.
void Sprite(Game& game, std::string_view name, const PanelPoint& at, int layer) {
    game.Stage->DrawSprite(name, at.x, at.y, layer, {}, nullptr, 1, 1);
}

void DrawBackground(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    const int background = game.Layer("Background");
    // A place missing from the settings falls back to the origin, here and for the reels and bezel
    // below.
    const PanelPoint place = settings.background.value_or(PanelPoint{});
    stage.DrawMovie("Background", place.x, place.y, background, 1, 1, {}, nullptr);
    // The movie loops by hand: its last frame is drawn first, then it is rewound for the next
    // draw.
    if (stage.MovieIsDone("Background")) stage.RewindMovie("Background");
    Sprite(game, "BackgroundKelpad", {}, background);
    // The logos belong to the main stage; the bonus draws the background without them.
    if (game.StageName() == "Main") {
        Sprite(game, "CompanyLogos", {}, game.Layer("TopLogos"));
        Sprite(game, "FeatureLogo", {}, game.Layer("TopLogos"));
    }
    Sprite(game, "ReelTexture", settings.reelTexture.value_or(PanelPoint{}), game.Layer("ReelTexture"));
    Sprite(game, "Bezel", settings.bezel.value_or(PanelPoint{}), game.Layer("Bezel"));
}

// Positions come from ZOL's meter data, while the amounts are turned to text directly, which keeps
// them plain numbers.
void DrawMeterPanel(PlatformUI& self) {
    Game& game = self.game;
    const ZolRender& zol = self.Ext<ZolRender>();
    const PrototypeUI& parts = self.Ext<PrototypeUI>();
    const ZolRender::Meters& info = zol.MeterInfo;
    game.Slot->DrawSprite("BigMeter", info.meter.Number("X"), info.meter.Number("Y"), game.Layer("MeterPanel"), {}, nullptr, 1, 1);
    DrawMeterText(game, "Meter", parts.Credits.ToText(), info.credits);
    // Hides the win amount alone; the panel, credits and bet are still drawn.
    if (!zol.hideWinMeter) DrawMeterText(game, "MeterFont", parts.Win.ToText(), info.wins);
    DrawMeterText(game, "Meter", game.Utility().GetBet().ToText(), info.bets);
}

void DrawCoinPrompt(PlatformUI& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    GameStage& stage = *game.Stage;
    if (main.coinJustPutIn) {
        // The result is kept and acted on after the deck's movie is drawn, so the deck does not
        // miss the prompt's last frame.
        const bool over = DrawStageCoinPrompt(game, "CoinIn");
        stage.DrawMovie("CoinInKelpad", 0, 0, game.Layer("CoinPrompt"), 1, 1, {}, nullptr);
        // The timer and flag are cleared before the event goes out, so its handlers already see
        // the prompt as finished.
        if (over) {
            main.coinTimer = 0;
            main.coinJustPutIn = false;
            game.Event->Trigger("CoinIn:End");
        }
    }
    // The flag is tested first, so the coin-out prompt is drawn only after coins were removed.
    if (main.coinJustRemoved && DrawStageCoinPrompt(game, "CoinOut")) {
        main.coinTimer = 0;
        main.coinJustRemoved = false;
        // Coin-in movies are rewound too, so one cut short by the coins going out starts from its
        // beginning next time.
        for (const std::string_view movie : {"CoinOut", "CoinIn", "CoinInKelpad"}) stage.RewindMovie(movie);
    }
}

// The credits-won art shows for the whole bonus, while the counts and the win amount wait for the
// panel flag.
void DrawFSCounter(PlatformUI& self) {
    Game& game = self.game;
    if (game.StageName() != "Bonus") return;
    const int layer = game.LYT.Int("LAYERS.Bonus.FreeGamesCounter");
    Sprite(game, "FGCreditsWonMeter", {}, layer);
    if (!game.Ext<FreeGamePanel>().shown) return;
    GameStage& stage = *game.Stage;
    // With 10 games in total, 7 played shows 3 with "FGsRemaining", 9 played shows 1 with
    // "FGRemaining", and 10 played shows the last-game art in place of a zero.
    const int total = game.BonusUtility->totalFreeSpinsMeter, played = stage.spinsPlayed();
    if (total == played) {
        Sprite(game, "LastFG", {}, layer);
        Sprite(game, "LastFGKelpad", {}, layer);
    } else {
        const std::string left = Cat(total - played);
        const std::string_view art = total - played == 1 ? "FGRemaining" : "FGsRemaining";
        const PanelPoint at = ActiveSettings(game).spinsPlayed.value_or(PanelPoint{});
        // The deck's art carries the same name with "Kelpad" added, and the number is drawn twice
        // at one point, once in each part's font.
        Sprite(game, Cat(art, "Kelpad"), {}, layer);
        stage.DrawString("FGRemainingFontKelpad", left, at.x, at.y, layer, Align::Right, {}, 1, 1);
        Sprite(game, art, {}, layer);
        stage.DrawString("FGMeter", left, at.x, at.y, layer, Align::Right, {}, 1, 1);
    }
    stage.DrawString("BonusCredits", game.BonusUtility->winMeter.ToText(), 0, 0, layer, Align::Center, {}, 1, 1);
}

void DrawGoodLuck(PlatformUI& self) {
    Game& game = self.game;
    if (game.StageName() == "Main" && self.Ext<ZolRender>().KelpadGoodLuck)
        Sprite(game, "GoodLuckBannerKelpad", {}, game.Layer("Background"));
}

// A layout number as the layout writes it, without a fraction it lacks.
std::string Written(const Tree& value) {
    // Only numbers need the conversion; a value the layout holds as text passes through unchanged.
    if (value.IsNumber()) return Money::FromNumber(value.Number()).ToText();
    return std::string(value.Text());
}

void DrawProMeters(PlatformUI& self) {
    Game& game = self.game;
    const int layer = game.Layer("ProgressiveMeters");
    Sprite(game, "ProMeters", {}, layer);
    const std::set<std::string, std::less<>>& names = self.Ext<ZolRender>().ProNames;
    // Leaves before the layout is searched, so a game without named progressives needs no such
    // section.
    if (names.empty()) return;
    const Tree& progressives = game.LYT.Find("FEATURE.PROGRESSIVES");
    const double spacing = progressives.Number("FONT_SPACING");
    // Each name serves as the layout key and the font's prefix: "Mini" reads the entry "Mini" and
    // draws with "Mini_Font".
    for (const std::string& name : names) {
        const Tree& entry = progressives.At(name);
        game.Stage->DrawString(Cat(name, "_Font"), Cat("$", Written(entry.At("VALUE"))), entry.Number("X"), entry.Number("Y"), layer,
                               Align::Right, {}, 1, 1, StringOptions({}, spacing));
    }
}

// Calls through the slots, so a module that replaces either step is followed here.
void DrawCustomizedUI(PlatformUI& self) {
    ZolRender& zol = self.Ext<ZolRender>();
    zol.DrawGoodLuck();
    zol.DrawProMeters();
}

void ShowFreeGames(Game& game) {
    game.Ext<FreeGamePanel>().shown = true;
}

void HideFreeGames(Game& game) {
    game.Ext<FreeGamePanel>().shown = false;
}

// Must run after ZOL's render module, as the publisher's load list has it: these assignments
// replace steps, and in the other order ZOL's would win.
void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawCustomizedUI = DrawCustomizedUI;
    PrototypeUI& parts = ui.Ext<PrototypeUI>();
    parts.DrawBackground = DrawBackground;
    parts.DrawMeterPanel = DrawMeterPanel;
    parts.DrawCoinPrompt = DrawCoinPrompt;
    parts.DrawFSCounter = DrawFSCounter;
    ZolRender& zol = ui.Ext<ZolRender>();
    zol.DrawGoodLuck = DrawGoodLuck;
    zol.DrawProMeters = DrawProMeters;
    // The panel starts hidden, whatever an earlier load left in the flag.
    game.Ext<FreeGamePanel>().shown = false;
    game.Event->Register("BonusfreeSpinMeterRollup:Start", ShowFreeGames);
    game.Event->Register("SwapStages:Main", HideFreeGames);
}

const Module module{"Platform/Prototype/Publisher/K82/UIRender", Load};

}  // namespace
}  // namespace rw
