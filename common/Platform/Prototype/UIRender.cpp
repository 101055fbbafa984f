// The development platform's picture around the reels: coin prompts, background, meter panel or the preview of a phone,
// tablet or canvas panel, the message areas, the developer overlays, the free-games counter and the glass screen. Every
// part is a member of UI's prototype extension, so that publishers, features and families replace one part at a time.
#include "common/Game.h"
#include "common/Library/Gaffe.h"
#include "common/Library/HostAnswers.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperSymbols.h"
#include "common/Library/Symbol.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/StopOverlay.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// The developer overlays' depth.
constexpr int overlayLayer = 6;

PrototypeUI& Parts(PlatformUI& self) {
    return self.Ext<PrototypeUI>();
}

// A meter or text whose position the game's settings leave out is not drawn; full-screen art without one lies at the
// origin, where the legacy settings module puts it.
using Position = std::optional<PanelPoint>;

// Only the corner: the art is drawn every frame, and a copy of the whole position would copy its texts too.
Point ArtAt(const Position& position) {
    return position ? Point{position->x, position->y} : Point{};
}

// A layer of the layout's LAYERS, kept until the layout is written to.
int Layer(Game& game, KeptLayout<int>& kept, Tree::Path name) {
    // The layout is asked only when the kept value is no longer good. The kept value does not know
    // which name it belongs to, so each layer name needs a KeptLayout of its own; the meter panels
    // can share one because they all ask for MeterPanel.
    return kept.Of([&] { return game.Layer(name); });
}

// The meters and messages are drawn by the shared assets where they have the meter art, else by the stage. The host's
// answer holds until its assets change.
Surface& PanelSurface(Game& game, PrototypeUI& parts) {
    Surface& slot = *game.Slot;
    // Without a screen that answers for the sprites there is no asset generation to compare with,
    // so the question is asked anew on each call.
    if (!slot.screen || !AsksScreenForSprites(slot)) return slot.SpriteExists("CreditMeter") ? slot : *game.Stage;
    const std::uint64_t assets = slot.screen->AssetGeneration();
    // The comma puts both assignments under the condition: the answer and the generation it
    // belongs to must change together, or an old answer would pass for a current one.
    if (parts.meterArtAssets != assets) parts.meterArt = slot.SpriteExists("CreditMeter"), parts.meterArtAssets = assets;
    return parts.meterArt ? slot : *game.Stage;
}

// Each part is called through its hook on every frame, so a part replaced while the game runs
// takes effect at the next call. DrawCustomizedUI comes after the common parts, and the symbol
// overlays and the help menu are drawn only while their flags are set.
void Render(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    PrototypeUI& parts = Parts(self);
    StageUtility& stage = game.Utility();
    parts.DrawCoinPrompt();
    parts.DrawBackground();
    parts.DrawMeterPanel();
    parts.DrawSystemMessages();
    if (stage.flags.symbols) parts.DrawSymbolNames();
    if (stage.flags.pays) parts.DrawSymbolPays();
    game.Replay->Update();
    parts.DrawFSCounter();
    parts.DrawGlass();
    parts.DrawButtons();
    self.DrawCustomizedUI();
    if (stage.flags.helpMenu) parts.DrawHelpMenu();
}

// One coin prompt, until its timer or its movie ends.
bool DrawPrompt(Game& game, std::string_view asset) {
    Surface& coin = CoinObject(game);
    const Point at = ArtAt(ActiveSettings(game).coinPrompt);
    const bool movie = coin.MovieExists(asset);
    if (movie)
        coin.DrawMovie(asset, at.x, at.y, game.Layer("CoinPrompt"), 1, 1, {}, nullptr);
    else if (coin.SpriteExists(asset))
        coin.DrawSprite(asset, at.x, at.y, game.Layer("CoinPrompt"), {}, nullptr, 1, 1);
    // Whichever comes first ends the prompt. With coinTimer at 12 and the clock at 10, a finished
    // movie ends it now, while a sprite or a running movie stays until the clock reaches 12.
    if (game.Now() < game.MainUtility->coinTimer && !(movie && coin.MovieIsDone(asset))) return false;
    // The timer is cleared and the movie rewound, so the next prompt needs a new time and starts
    // at the first frame.
    game.MainUtility->coinTimer = 0;
    coin.RewindMovie(asset);
    return true;
}

void DrawCoinPrompt(PlatformUI& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    // The flag is tested first, because DrawPrompt draws and also resets the timer; it must not
    // run while no prompt is due.
    if (main.coinJustPutIn && DrawPrompt(game, "CoinIn")) {
        // Cleared before the event, so that listeners see the prompt as ended.
        main.coinJustPutIn = false;
        game.Event->Trigger("CoinIn:End");
    }
    if (main.coinJustRemoved && DrawPrompt(game, "CoinOut")) main.coinJustRemoved = false;
}

// The caller decides between movie and sprite, and must have checked that the movie exists. A
// layer passed in wins over the layout's Background layer.
void DrawBackgroundArt(Game& game, PrototypeUI& parts, bool movie, std::optional<int> layer) {
    const Point at = ArtAt(ActiveSettings(game).background);
    const int depth = layer.value_or(Layer(game, parts.backgroundLayer, "Background"));
    GameStage& stage = *game.Stage;
    if (movie) {
        // A finished movie is rewound before it is drawn, so this frame already shows the start of
        // the next round.
        if (stage.MovieIsDone("Background")) stage.RewindMovie("Background");
        parts.records.Movie(stage, "Background", at.x, at.y, depth);
    } else {
        parts.records.Sprite(stage, "Background", at.x, at.y, depth);
    }
}

// The reel texture and the background fall back to the origin when the settings give no place.
void DrawFrame(PlatformUI& self, bool movie) {
    Game& game = self.game;
    PrototypeUI& parts = Parts(self);
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    const Point texture = ArtAt(settings.reelTexture);
    parts.records.Sprite(stage, "ReelTexture", texture.x, texture.y, Layer(game, parts.reelTextureLayer, "ReelTexture"));
    DrawBackgroundArt(game, parts, movie, std::nullopt);
    // The bezel frames the reels from above them: without a place for it, it would hide them.
    if (const Position& bezel = settings.bezel)
        parts.records.Sprite(stage, "Bezel", bezel->x, bezel->y, Layer(game, parts.bezelLayer, "Bezel"));
}

// The hook takes a function of the UI alone, so the choice between movie and sprite is fixed in
// two small functions instead of being passed as an argument.
void DrawFrameWithMovie(PlatformUI& self) {
    DrawFrame(self, true);
}

void DrawFrameWithSprite(PlatformUI& self) {
    DrawFrame(self, false);
}

// Whether the background moves is settled once.
void ChooseBackground(PlatformUI& self) {
    PrototypeUI& parts = Parts(self);
    // From here on the hook holds the chosen function. The call that follows draws the current
    // frame with it, so the first frame is not left without a background.
    parts.DrawBackground = self.game.Stage->MovieExists("Background") ? DrawFrameWithMovie : DrawFrameWithSprite;
    parts.DrawBackground();
}

// Unlike DrawBackground, this asks for the movie at every call and draws neither the reel texture
// nor the bezel.
void DrawAppBackground(PlatformUI& self, std::optional<int> layer) {
    Game& game = self.game;
    DrawBackgroundArt(game, Parts(self), game.Stage->MovieExists("Background"), layer);
}

// The phone and tablet previews are one picture each at the origin of the shared assets; no
// credit, win or bet amounts are drawn on them.
void DrawPhoneMeter(PlatformUI& self) {
    Game& game = self.game;
    game.Slot->DrawSprite("Phone", 0, 0, Layer(game, Parts(self).meterLayer, "MeterPanel"), {}, nullptr, 1, 1);
}

void DrawTabletMeter(PlatformUI& self) {
    Game& game = self.game;
    game.Slot->DrawSprite("Tablet", 0, 0, Layer(game, Parts(self).meterLayer, "MeterPanel"), {}, nullptr, 1, 1);
}

// Fills the hooks that have no picture by default, so that Render can call them without testing
// whether they are set.
void Nothing(PlatformUI&) {}

// The art and the amount are placed independently: a game may position either one and leave the
// other out. The amount is turned into text only when it has a place.
void DrawMeter(Game& game, PrototypeUI& parts, Surface& surface, int layer, std::string_view sprite, const Position& meter,
               const Position& display, const Money& amount, MeterText& text, const Tint& color) {
    if (meter) parts.records.Sprite(surface, sprite, meter->x, meter->y, layer);
    if (display) parts.records.Text(surface, "Meter", text.Of(game, amount), display->x, display->y, layer, Align::Center, color);
}

void DrawPrototypePanel(PlatformUI& self) {
    Game& game = self.game;
    PrototypeUI& parts = Parts(self);
    const Settings& settings = ActiveSettings(game);
    Surface& surface = PanelSurface(game, parts);
    const int layer = Layer(game, parts.meterLayer, "MeterPanel");
    host::Developer* const developer = game.host.developer;
    StageUtility& stage = game.Utility();
    DrawRecords& records = parts.records;
    Tint color = Surface::GenerateColor(1, 1, 1, 1);
    // The pointer is tested before it is used, since a host may have no developer interface, and
    // the replay manager is asked for before the mode.
    if (developer && developer->HasReplayManager() && developer->IsReplayMode()) {
        color = Surface::GenerateColor(1, 1, 1, 0);
        // Centred on the screen: a width of 1920 puts the middle of the word at 960.
        records.Text(surface, "Message", "REPLAY", settings.screen.width / 2, 10, layer, Align::Center, color);
    }
    // Right-aligned with its end 50 short of the right edge, so at a width of 1920 the text ends
    // at 1870 and grows to the left.
    records.Text(surface, "Message", stage.messages.CurrentGaffe, settings.screen.width - 50, 25, layer, Align::Right);
    DrawMeter(game, parts, surface, layer, "CreditMeter", settings.creditMeter, settings.creditDisplay, parts.Credits, parts.CreditsText,
              color);
    // The win meter takes the default tint, so replay mode recolours the credits and the bet but
    // not the win.
    DrawMeter(game, parts, surface, layer, "WinMeter", settings.winMeter, settings.winDisplay, parts.Win, parts.WinText, {});
    DrawMeter(game, parts, surface, layer, "BetMeter", settings.betMeter, settings.betDisplay, stage.GetBet(), parts.BetText, color);
}

// The panel follows the host's preview, settled at the first frame.
void ChooseMeterPanel(PlatformUI& self) {
    Game& game = self.game;
    PrototypeUI& parts = Parts(self);
    // The previews go through their hooks, so a layer can supply its own panel; CANVAS stays empty
    // until one does. Any other value, an empty one included, gives the prototype's panel.
    if (game.host.Preview == "PHONE")
        parts.DrawMeterPanel = parts.DrawPhoneMeter;
    else if (game.host.Preview == "CANVAS")
        parts.DrawMeterPanel = parts.DrawCanvasMeter;
    else if (game.host.Preview == "TABLET")
        parts.DrawMeterPanel = parts.DrawTabletMeter;
    else
        parts.DrawMeterPanel = DrawPrototypePanel;
    parts.DrawMeterPanel();
}

// A game without message areas shows none of the three lines. Each line's alignment is fixed here
// and its colour comes with the message.
void DrawSystemMessages(PlatformUI& self) {
    Game& game = self.game;
    const std::optional<MessageAreas>& placed = ActiveSettings(game).messageArea;
    if (!placed) return;
    const MessageAreas& areas = *placed;
    PrototypeUI& parts = Parts(self);
    Surface& surface = PanelSurface(game, parts);
    const Messages& messages = game.Utility().messages;
    const int layer = Layer(game, parts.textLayer, "SystemText");
    DrawRecords& records = parts.records;
    records.Text(surface, "Message", messages.left.text, areas.left.x, areas.left.y, layer, Align::Left, messages.left.color);
    records.Text(surface, "Message", messages.center.text, areas.center.x, areas.center.y, layer, Align::Center, messages.center.color);
    records.Text(surface, "Message", messages.right.text, areas.right.x, areas.right.y, layer, Align::Right, messages.right.color);
}

void DrawFSCounter(PlatformUI& self) {
    Game& game = self.game;
    if (!game.InBonus()) return;
    const Settings& settings = ActiveSettings(game);
    PrototypeUI& parts = Parts(self);
    Surface& surface = PanelSurface(game, parts);
    // This layer lies in the Bonus branch of LAYERS and is read by its full path, so it does not
    // go through the Layer helper.
    const int layer = parts.freeGamesLayer.Of([&] { return game.LYT.Int("LAYERS.Bonus.FreeGamesCounter"); });
    const Point label = ArtAt(settings.spinsMeter);
    DrawRecords& records = parts.records;
    // The label is drawn even when the settings give it no place, then at the origin; each of the
    // two numbers needs a position of its own to appear.
    records.Sprite(surface, "FreeGameLabel", label.x, label.y, layer);
    const Tint cyan = Surface::GenerateColor(1, 0, 1, 1);
    if (const Position& total = settings.totalSpins)
        records.Text(surface, "Message", parts.TotalSpinsText.Of(game.BonusUtility->totalFreeSpinsMeter), total->x, total->y, layer,
                     Align::Center, cyan);
    if (const Position& played = settings.spinsPlayed)
        records.Text(surface, "Message", parts.SpinsPlayedText.Of(game.Stage->spinsPlayed()), played->x, played->y, layer, Align::Center,
                     cyan);
}

void DrawGlass(PlatformUI& self) {
    Game& game = self.game;
    // A cabinet may have no glass, or a glass object without a screen; in both cases there is
    // nothing to draw on.
    if (!game.DigitalGlass || !game.DigitalGlass->screen) return;
    Surface& glass = *game.DigitalGlass;
    glass.DrawSprite("Glass", 0, 0, 0, {}, nullptr, 1, 1);
    if (!game.RollupPlayer->IsCelebrating()) return;
    // Rewinding at the end makes the movie loop for as long as the roll-up counts as a
    // celebration.
    if (glass.MovieIsDone("Celebration")) glass.RewindMovie("Celebration");
    glass.DrawMovie("Celebration", 0, 0, 0, 1, 1, {}, nullptr);
}

// Each cell: what it shows, crossed out where the evaluated symbol differs.
void DrawSymbolNames(PlatformUI& self) {
    Game& game = self.game;
    PrototypeUI& parts = Parts(self);
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    SlotObject& slot = *game.Slot;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    const int act = game.Utility().CurrentAct;
    // The grids count from 1, so the loops run up to and including the size. Reels may differ in
    // length, so the segment bound is taken per reel.
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            const std::string shown = stage.GetSymbolName(visible[reel][segment]);
            const std::string evaluated = stage.GetSymbolName(stage.GetReelPicture(act, reel, segment));
            if (shown != evaluated) {
                // The scale is asked for only on a mismatch, so the cross's size is not needed
                // while everything agrees.
                const auto [scaleX, scaleY] = parts.GetCrossScale();
                slot.DrawSprite("X", cell.x, cell.y, overlayLayer, {}, nullptr, scaleX, scaleY);
            }
            slot.DrawString("Message", shown, cell.x, cell.y, overlayLayer, Align::Left, {}, 1, 1);
            // The evaluated name always appears 25 below the shown one, even when both are the
            // same: a cell at y 100 has its second line at 125.
            slot.DrawString("Message", evaluated, cell.x, cell.y + 25, overlayLayer, Align::Left, Surface::GenerateColor(1, .5, .5, .5), 1,
                            1);
        }
    parts.DrawStopIndices();
}

// The cross covers the cell.
std::pair<double, double> GetCrossScale(PlatformUI& self) {
    PrototypeUI& parts = Parts(self);
    // Computed at the first mismatch and then kept, so later settings do not change it. A symbol
    // 200 wide and a cross 100 wide give a horizontal scale of 2.
    if (!parts.crossScale) {
        Game& game = self.game;
        const Settings& settings = ActiveSettings(game);
        parts.crossScale =
            std::pair{settings.symbolWidth / game.Slot->GetSpriteWidth("X"), settings.symbolHeight / game.Slot->GetSpriteHeight("X")};
    }
    return *parts.crossScale;
}

// The stops of the act in play, or the last that the stage had.
void DrawStopIndices(PlatformUI& self) {
    Game& game = self.game;
    PrototypeUI& parts = Parts(self);
    const std::string stageName(game.StageName());
    // The stops are kept per stage name. A stage without any gets starting values first, because
    // the lookup below may find no results to take them from.
    if (parts.Stops[stageName].empty()) parts.InitStops();
    if (const auto results = game.GameResults.find(stageName); results != game.GameResults.end()) {
        const List<Act>& acts = results->second.acts;
        const int act = game.Utility().CurrentAct;
        // The act is checked against both ends of the list before it is used as an index. An act
        // without stops leaves the earlier ones in place, so the overlay keeps showing the last
        // known positions.
        if (act >= 1 && act <= acts.size() && !acts[act].stops.empty()) parts.Stops[stageName] = acts[act].stops;
    }
    const Settings& settings = ActiveSettings(game);
    SlotObject& slot = *game.Slot;
    const int reels = game.Stage->GetReelCount();
    for (int reel = 1; reel <= reels; ++reel) {
        const int segments = game.Stage->GetSegmentCount(reel);
        for (int segment = 1; segment <= segments; ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            // The right edge of the cell: a cell at x 300 with symbols 200 wide gives 500. The
            // texts end there, while the symbol names start at the left edge.
            const double x = cell.x + settings.symbolWidth;
            slot.DrawString("Message", Cat(parts.GetStopIndex(reel, segment, reels, segments)), x, cell.y, overlayLayer, Align::Right, {},
                            1, 1);
            // The default GetEval has no text, so this second line appears only when a layer
            // supplies its own.
            if (const auto eval = parts.GetEval(reel, segment, reels, segments))
                slot.DrawString("Message", *eval, x, cell.y + 25, overlayLayer, Align::Right, Surface::GenerateColor(1, 0, 1, 1), 1, 1);
        }
    }
}

// Reads the list that DrawStopIndices has just brought up to date, so it relies on being called
// from there. The reel and segment counts are passed for replacements of this hook and are not
// used here.
int GetStopIndex(PlatformUI& self, int reel, int segment, int, int) {
    Game& game = self.game;
    const List<int>& stops = Parts(self).Stops[std::string(game.StageName())];
    return OverlayReelStop(game, stops, reel, segment);
}

std::optional<std::string> GetEval(PlatformUI&, int, int, int, int) {
    return std::nullopt;
}

// A split symbol's pays are stored after the reel count; a cell of a super symbol pays as the symbol that the evaluation saw
// there, and a filler nothing.
Money PayOf(Game& game, const SymbolCell& cell, int count, int reels) {
    GameStage& stage = *game.Stage;
    const int symbol = cell.index;
    // Through the symbol library, whose answer a layer may change.
    if (game.Symbol->Attr(symbol, "Split")) return stage.GetPay(stage.GetBasicSymbolType(symbol), count + reels, std::nullopt);
    if (game.Utility().Ext<SuperSymbolStage>().SuperSymbol) {
        const SuperSymbolCell* const seen = cell.FindExt<SuperSymbolCell>();
        // The order matters: the cell's record and its evaluated index may both be missing, and
        // each is tested before it is used. An index at or above SuperSymbolFillerIndex is a
        // filler, so with a filler index of 20, symbol 19 pays and 20 gives zero.
        const bool pays = seen && seen->evalIndex && *seen->evalIndex < game.Ext<SuperSymbols>().SuperSymbolFillerIndex;
        return pays ? stage.GetPay(*seen->evalIndex, count, std::nullopt) : Money(0);
    }
    return stage.GetPay(symbol, count, std::nullopt);
}

// Per cell, its symbol's pay for each count.
void DrawSymbolPays(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    SlotObject& slot = *game.Slot;
    const Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    const int reels = game.Stage->GetReelCount();
    const Tint color = Surface::GenerateColor(1, 0, 128, 0);
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            // One line per count, 30 apart: on 5 reels the pays for 1 to 5 stand at 0, 30, 60, 90
            // and 120 below the top of the cell. Counts that pay nothing are listed too, so the
            // line's position always tells the count.
            for (int count = 1; count <= reels; ++count)
                slot.DrawString("Message", PayOf(game, cells[reel][segment], count, reels).ToText(), cell.x + settings.symbolWidth,
                                cell.y + (count - 1) * 30, overlayLayer, Align::Right, color, 1, 1);
        }
}

void DrawDimOverlay(PlatformUI& self, int layer) {
    DrawBackgroundDim(self.game, layer, "BG_DIMENSIONS");
}

// Sets the default for each part. Assigning a hook replaces what it held, so a layer that changes
// a part has to load after this module.
void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Render = Render;
    ui.DrawCustomizedUI = Nothing;
    ui.DrawDimOnReelArea = DrawReelAreaDim;
    ui.DrawDimOverlay = DrawDimOverlay;
    PrototypeUI& parts = ui.Ext<PrototypeUI>();
    parts.DrawCoinPrompt = DrawCoinPrompt;
    // This hook and DrawMeterPanel start as choosers, which look at the stage's assets or the
    // host's preview at the first frame and then put the chosen function in their own place.
    parts.DrawBackground = ChooseBackground;
    parts.DrawAppBackground = DrawAppBackground;
    parts.DrawMeterPanel = ChooseMeterPanel;
    parts.DrawPhoneMeter = DrawPhoneMeter;
    parts.DrawTabletMeter = DrawTabletMeter;
    parts.DrawCanvasMeter = Nothing;
    parts.DrawSystemMessages = DrawSystemMessages;
    parts.DrawSymbolNames = DrawSymbolNames;
    parts.DrawSymbolPays = DrawSymbolPays;
    parts.DrawFSCounter = DrawFSCounter;
    parts.DrawGlass = DrawGlass;
    parts.DrawButtons = Nothing;
    parts.DrawStopIndices = DrawStopIndices;
    parts.DrawHelpMenu = Nothing;
    parts.GetCrossScale = GetCrossScale;
    parts.GetStopIndex = GetStopIndex;
    parts.GetEval = GetEval;
    parts.playIdleAnimation = false;
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
