// The ZOL cabinet's picture: backgrounds that loop on the main screen, top screen, topper and button deck, one large meter
// panel placed by layout tags, the coin prompts mirrored on the extra displays, the free games left on the deck and the top
// screen, the three message lines, and the deck's good-luck banner while a main spin runs.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Layout.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/StageUtility.h"
#include "common/Transition/Components.h"

namespace rw {

// Load installs the functions below as hooks of the platform's UI, so the render code reaches them
// through PrototypeUI and ZolRender instead of calling them by name. Positions come from two
// sources: the meter panel uses the layout records kept in MeterInfo, read at load and on
// RefreshLayout, while the other parts ask the active settings or the layout at each draw.
// ZolRender also holds what lasts between frames, the play counts of the background loops and the
// flag that the two Mainspin events switch for the banner. The background hook starts as a chooser
// that replaces itself at its first call.
void DrawMeterText(Game& game, std::string_view font, std::string_view text, const Tree& place) {
    game.Slot->DrawString(font, text, place.Number("X"), place.Number("Y"), game.Layer("MeterPanel"),
                          AlignmentOf(place.Text("ALIGNMENT", "left")), Surface::GenerateColor(1, 1, 1, 1), place.Number("SCALE_X", 1),
                          place.Number("SCALE_Y", 1), StringOptions({}, place.Number("SPACING", 0)));
}

// Without the movie the sprite stands in, and the prompt still ends when the stage reports the movie done.
bool DrawStageCoinPrompt(Game& game, std::string_view asset) {
    // A game without a coinPrompt setting gets its prompt at the origin.
    const PanelPoint at = ActiveSettings(game).coinPrompt.value_or(PanelPoint{});
    GameStage& stage = *game.Stage;
    if (stage.MovieExists(asset))
        stage.DrawMovie(asset, at.x, at.y, game.Layer("CoinPrompt"), 1, 1, {}, nullptr);
    else
        stage.DrawSprite(asset, at.x, at.y, game.Layer("CoinPrompt"), {}, nullptr, 1, 1);
    return stage.MovieIsDone(asset);
}

namespace {

ZolRender& Zol(PlatformUI& self) {
    return self.Ext<ZolRender>();
}

// The tag's table is converted once here, so that the draw code can ask the record for numbers on
// every frame.
Tree Record(Game& game, std::string_view tag) {
    return ConvertTableTypes(TagAsTable(game, tag));
}

// The four records must stay in the order of the fields of Meters: panel, credits, wins, bets. A
// swap would still compile, since all four are Trees, and would place the texts wrongly.
void SetupMeterInfo(PlatformUI& self) {
    Game& game = self.game;
    Zol(self).MeterInfo = {Record(game, "CREDIT_METER"), Record(game, "CREDIT_METER_FONT"), Record(game, "WIN_METER_FONT"),
                           Record(game, "BET_METER_FONT")};
}

// It calls the hook and not the function above, so a layer that replaces SetupMeterInfo is also
// asked on a layout refresh.
void RefreshMeterInfo(Game& game) {
    game.Platform->UI->Ext<ZolRender>().SetupMeterInfo();
}

// Each display settles once, at its first frame, whether it alternates two movies or loops one.
struct LoopModes {
    std::map<const Surface*, bool> alternates;
};

// With a threshold of 3 the first movie plays at counts 0, 1 and 2. Its third end raises the count
// to 3, the second movie then plays once, and its end puts the count back to 0. Without a positive
// threshold or a second movie, the first one simply loops and the count stays untouched.
void DrawBackgroundLoopWithThreshold(PlatformUI& self, Surface& surface, std::string_view movie, std::string_view movie2, int counter) {
    Game& game = self.game;
    const PanelPoint at = ActiveSettings(game).background.value_or(PanelPoint{});
    const int layer = game.Layer("Background");
    const std::optional<double> threshold = game.LYT.FindNumber("PRESENTATION.BACKGROUND_LOOP_THRESHOLD");
    std::map<const Surface*, bool>& modes = game.Ext<LoopModes>().alternates;
    // The answer is stored per surface and not per movie name, so names with and without the FG
    // prefix share the mode found at that surface's first call. The threshold itself is read on
    // every call, so a changed layout can alter the number of plays but not the mode.
    auto mode = modes.find(&surface);
    if (mode == modes.end())
        mode = modes.emplace(&surface, threshold.value_or(0) > 0 && !movie2.empty() && surface.MovieExists(movie2)).first;
    // The counter is 1-based and the array has three places, so only 1 to 3 are valid. The
    // reference lets the last line of the function write the new count back.
    int& plays = Zol(self).BackgroundLoopCounter[counter - 1];
    if (!mode->second) {
        surface.DrawMovie(movie, at.x, at.y, layer, 1, 1, {}, nullptr);
        if (surface.MovieIsDone(movie)) surface.RewindMovie(movie);
        return;
    }
    const bool first = plays < threshold.value_or(0);
    const std::string_view shown = first ? movie : movie2;
    surface.DrawMovie(shown, at.x, at.y, layer, 1, 1, {}, nullptr);
    if (!surface.MovieIsDone(shown)) return;
    // Both movies are rewound, because the next call may show either one and it has to begin at
    // its first frame.
    surface.RewindMovie(movie);
    surface.RewindMovie(movie2);
    plays = first ? plays + 1 : 0;
}

void DrawReelFrame(Game& game) {
    const Settings& settings = ActiveSettings(game);
    const PanelPoint texture = settings.reelTexture.value_or(PanelPoint{}), bezel = settings.bezel.value_or(PanelPoint{});
    game.Stage->DrawSprite("ReelTexture", texture.x, texture.y, game.Layer("ReelTexture"), {}, nullptr, 1, 1);
    game.Stage->DrawSprite("Bezel", bezel.x, bezel.y, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

// The extra displays show the free games' own backgrounds in the bonus.
std::string Prefix(Game& game) {
    return game.StageName() == "Main" ? "" : "FG";
}

// The main screen keeps its plain names in every stage; only the extra displays take the prefix.
// The deck has a still picture and therefore no play counter.
void DrawMovieBackgrounds(PlatformUI& self) {
    Game& game = self.game;
    ZolRender& zol = Zol(self);
    zol.DrawBackgroundLoopWithThreshold(*game.Stage, "Background", "Background2", 1);
    const std::string prefix = Prefix(game);
    zol.DrawBackgroundLoopWithThreshold(*game.Top, Cat(prefix, "BackgroundTop"), Cat(prefix, "BackgroundTop2"), 2);
    zol.DrawBackgroundLoopWithThreshold(*game.DigitalTopper, Cat(prefix, "BackgroundTopper"), Cat(prefix, "BackgroundTopper2"), 3);
    game.Kelpad->DrawSprite(Cat(prefix, "BackgroundKelpad"), 0, 0, game.Layer("Background"), {}, nullptr, 1, 1);
    DrawReelFrame(game);
}

// This variant draws the main screen only and leaves the top screen, topper and deck without a
// background.
void DrawSpriteBackground(PlatformUI& self) {
    Game& game = self.game;
    const PanelPoint at = ActiveSettings(game).background.value_or(PanelPoint{});
    game.Stage->DrawSprite("Background", at.x, at.y, game.Layer("Background"), {}, nullptr, 1, 1);
    DrawReelFrame(game);
}

// Settled at the first frame for as long as the program runs, and for both stages.
void ChooseBackground(PlatformUI& self) {
    PrototypeUI& parts = self.Ext<PrototypeUI>();
    // The hook overwrites itself and is then called again, so the first frame already has its
    // background and later frames skip the test.
    parts.DrawBackground = self.game.Stage->MovieExists("Background") ? DrawMovieBackgrounds : DrawSpriteBackground;
    parts.DrawBackground();
}

void DrawMeterPanel(PlatformUI& self) {
    Game& game = self.game;
    const ZolRender& zol = Zol(self);
    const PrototypeUI& parts = self.Ext<PrototypeUI>();
    const ZolRender::Meters& info = zol.MeterInfo;
    game.Slot->DrawSprite("BigMeter", info.meter.Number("X"), info.meter.Number("Y"), game.Layer("MeterPanel"), {}, nullptr, 1, 1);
    DrawMeterText(game, "Meter", game.MONETARY_FORMAT(parts.Credits, true), info.credits);
    // During a celebration only the win text gives way; the panel, the credits and the bet are
    // still drawn.
    if (!zol.hideWinMeter) DrawMeterText(game, "MeterFont", game.MONETARY_FORMAT(parts.Win, true), info.wins);
    DrawMeterText(game, "Meter", game.MONETARY_FORMAT(game.Utility().GetBet(), true), info.bets);
}

// The movies of both prompts are rewound together, the copies on the extra displays included, so
// that none of them resumes in the middle.
void RewindCoinMovies(Game& game) {
    game.Stage->RewindMovie("CoinOut");
    game.Stage->RewindMovie("CoinIn");
    game.DigitalTopper->RewindMovie("CoinInTopper");
    game.Kelpad->RewindMovie("CoinInKelpad");
    game.Top->RewindMovie("CoinInTop");
}

void DrawCoinPrompt(PlatformUI& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    const int layer = game.Layer("CoinPrompt");
    if (main.coinJustPutIn) {
        // The stage's movie alone decides when the prompt ends. The result is kept until the other
        // displays have drawn, so they still show their part in the last frame.
        const bool over = DrawStageCoinPrompt(game, "CoinIn");
        game.DigitalTopper->DrawMovie("CoinInTopper", 0, 0, layer, 1, 1, {}, nullptr);
        game.Kelpad->DrawMovie("CoinInKelpad", 0, 0, layer, 1, 1, {}, nullptr);
        game.Top->DrawMovie("CoinInTop", 0, 0, layer, 1, 1, {}, nullptr);
        if (over) {
            main.coinTimer = 0;
            // The flag falls before the event is triggered, so a listener of CoinIn:End already
            // finds the prompt over.
            main.coinJustPutIn = false;
            game.Event->Trigger("CoinIn:End");
        }
    }
    if (main.coinJustRemoved) {
        if (DrawStageCoinPrompt(game, "CoinOut")) {
            main.coinTimer = 0;
            main.coinJustRemoved = false;
            RewindCoinMovies(game);
        }
    }
}

// The message line carries the count on the main screen; the deck and the top screen show it in art.
void DrawFSCounter(PlatformUI& self) {
    Game& game = self.game;
    if (game.StageName() != "Bonus") return;
    const int total = game.BonusUtility->totalFreeSpinsMeter, played = game.Stage->spinsPlayed();
    // With 10 games in total and 9 played, one is left and the singular art appears with the
    // number 1. At 10 played the last-game art appears without a number.
    const int left = total - played;
    const int layer = game.LYT.Int("LAYERS.Bonus.FreeGamesCounter");
    const PanelPoint at = ActiveSettings(game).spinsPlayed.value_or(PanelPoint{});
    for (const auto& [surface, suffix] : {std::pair{game.Kelpad.get(), ""}, {game.Top.get(), "Top"}}) {
        if (total == played) {
            surface->DrawSprite(Cat("LastFG", suffix), 0, 0, layer, {}, nullptr, 1, 1);
            continue;
        }
        surface->DrawSprite(Cat(left == 1 ? "FGRemaining" : "FGsRemaining", suffix), 0, 0, layer, {}, nullptr, 1, 1);
        surface->DrawString(Cat("FGMeter", suffix), Cat(left), at.x, at.y, layer, Align::Center, {}, 1, 1);
    }
}

void DrawSystemMessages(PlatformUI& self) {
    Game& game = self.game;
    const std::optional<MessageAreas>& placed = ActiveSettings(game).messageArea;
    if (!placed) return;
    const Messages& messages = game.Utility().messages;
    const Tree& style = game.LYT.Find("INTERFACE.MESSAGE");
    // The scales of the LEFT entry serve all three lines; only the alignment is looked up for each
    // line.
    const double scaleX = style.Number("LEFT.SCALE_X"), scaleY = style.Number("LEFT.SCALE_Y");
    const int layer = game.Layer("SystemText");
    for (const auto& [line, area, key] : {std::tuple{&messages.left, &placed->left, "LEFT"},
                                          {&messages.center, &placed->center, "CENTER"},
                                          {&messages.right, &placed->right, "RIGHT"}})
        game.Slot->DrawString("Message", line->text, area->x, area->y, layer, AlignmentOf(style.Text(Cat(key, ".ALIGNMENT"))), line->color,
                              scaleX, scaleY);
}

// The banner uses the same layer as the deck's background. The platform's Render calls
// DrawCustomizedUI after DrawBackground, so the banner is drawn second.
void DrawGoodLuck(PlatformUI& self) {
    Game& game = self.game;
    if (game.StageName() == "Main" && Zol(self).KelpadGoodLuck)
        game.Kelpad->DrawSprite("GoodLuckBannerKelpad", 0, 0, game.Layer("Background"), {}, nullptr, 1, 1);
}

void DrawCustomizedUI(PlatformUI& self) {
    Zol(self).DrawGoodLuck();
}

void SpinStartCallback(Game& game) {
    game.Platform->UI->Ext<ZolRender>().KelpadGoodLuck = true;
}

void SpinEndCallback(Game& game) {
    game.Platform->UI->Ext<ZolRender>().KelpadGoodLuck = false;
}

// These are plain assignments over the same hooks that the prototype's own UIRender sets, so this
// module has to load after that one to take effect.
void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawCustomizedUI = DrawCustomizedUI;
    PrototypeUI& parts = ui.Ext<PrototypeUI>();
    parts.DrawBackground = ChooseBackground;
    parts.DrawMeterPanel = DrawMeterPanel;
    parts.DrawCoinPrompt = DrawCoinPrompt;
    parts.DrawFSCounter = DrawFSCounter;
    parts.DrawSystemMessages = DrawSystemMessages;
    ZolRender& zol = ui.Ext<ZolRender>();
    zol.SetupMeterInfo = SetupMeterInfo;
    zol.DrawBackgroundLoopWithThreshold = DrawBackgroundLoopWithThreshold;
    zol.DrawGoodLuck = DrawGoodLuck;
    zol.KelpadGoodLuck = false;
    zol.BackgroundLoopCounter = {0, 0, 0};
    // The call needs the hook assigned above, and it fills MeterInfo before the first frame draws
    // the panel from it.
    zol.SetupMeterInfo();
    game.Event->Register("RefreshLayout", RefreshMeterInfo);
    game.Event->Register("Mainspin:Start", SpinStartCallback);
    game.Event->Register("Mainspin:End", SpinEndCallback);
    // The cabinet starts in plain numbers.
    game.TOGGLE_MONETARY_FORMAT();
}

const Module module{"Platform/Prototype/Publisher/ZOL/UIRender", Load};

}  // namespace
}  // namespace rw
