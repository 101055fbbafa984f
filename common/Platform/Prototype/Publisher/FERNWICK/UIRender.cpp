// The cabinet's screen furniture: background, two money meters, the cabinet buttons and the deck, the free-spin and fortune
// counters, and the glass with its pay table from the layout.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "host/Host.h"

namespace rw {
namespace {

// Draws the cabinet's screen from the layout in every frame, through functions that Load puts into
// the prototype's and the cabinet's slots. DrawGlass calls its parts through those slots and not
// directly, so one part can be replaced while the others stay. Nearly all positions, scales and
// texts come from the layout tree or the settings, and the stage's name picks the entries that
// belong to it. Little is kept between frames: button states, the message sprite and the load time
// sit in the cabinet's UI data.
void Sprite(Surface& surface, std::string_view name, double x, double y, int layer, const Tint& color = std::nullopt, double scaleX = 1,
            double scaleY = 1) {
    surface.DrawSprite(name, x, y, layer, color, nullptr, scaleX, scaleY);
}

// Puts alignment before the color and gives tint and scale their defaults, so that plain texts
// stay short to call.
void Text(Surface& surface, std::string_view font, std::string_view text, double x, double y, int layer, Align alignment,
          const Tint& color = std::nullopt, double scaleX = 1, double scaleY = 1) {
    surface.DrawString(font, text, x, y, layer, alignment, color, scaleX, scaleY);
}

// Callers subtract this from the layout's Y for whatever stands on the glass. With an offset of
// 1080, a Y of 200 is drawn at -880.
double Glass(Game& game) {
    return game.host.GlassOffset;
}

void DrawBackground(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    // A background or bezel that the settings leave out falls back to a default point, so both
    // sprites are drawn in any case.
    const PanelPoint background = settings.background.value_or(PanelPoint{}), bezel = settings.bezel.value_or(PanelPoint{});
    Sprite(*game.Stage, "Background", background.x, background.y, game.Layer("Background"));
    Sprite(*game.Stage, "Bezel", bezel.x, bezel.y, game.Layer("Bezel"));
}

void DrawMeterPanel(PlatformUI& self) {
    Game& game = self.game;
    // The panels lie on this layer and the amounts one above it. The panels are drawn at 0, 0
    // while the amounts take their places from the layout, so moving an amount does not move its
    // panel.
    const int layer = game.Layer("MeterPanel");
    SlotObject& slot = *game.Slot;
    Sprite(slot, "RS_Credit", 0, 0, layer);
    Text(slot, "Meter_Font", game.MONETARY_FORMAT(self.Ext<PrototypeUI>().Credits, true), game.LYT.Number("INTERFACE.METER.CREDIT.X"),
         game.LYT.Number("INTERFACE.METER.CREDIT.Y"), layer + 1, Align::Center);
    Sprite(slot, "RS_Winnings", 0, 0, layer);
    Text(slot, "Meter_Font", game.MONETARY_FORMAT(self.Ext<PrototypeUI>().Win, true), game.LYT.Number("INTERFACE.METER.WIN.X"),
         game.LYT.Number("INTERFACE.METER.WIN.Y"), layer + 1, Align::Center);
}

// The message lines show in the banner area; here only the count of queued fortune spins.
void DrawSystemMessages(PlatformUI& self) {
    Game& game = self.game;
    const List<QueuedSpin>& queue = game.Ext<FortuneSpin>().queuedSpin;
    if (queue.empty() || game.StageName() != "Main") return;
    // Only the first feature in the queue is counted, not the sum over the queue. The queue was
    // found not empty above, which front needs.
    const QueuedSpin& first = queue.front();
    Sprite(*game.Slot, "FortuneSpinCounter", game.LYT.Number("INTERFACE.METER.BONUS_WIN.X"), game.LYT.Number("INTERFACE.METER.BONUS_WIN.Y"),
           game.LYT.Int("LAYERS.Bonus.FreeGamesCounter"));
    Text(*game.Slot, FernwickUIOf(game).FortuneSpinCounterFont,
         Cat(first.spins, " ", first.featureName, first.spins > 1 ? " spins left" : " spin left"), 0, 0, 7, Align::Center);
}

// The number is the spins still to come after those already played. With 10 awarded, 7 played
// gives 3 remaining and 10 played gives the last spin; a negative number gives no text.
std::optional<std::string> RemainingText(int remaining) {
    if (remaining > 1) return Cat(remaining, " FREE SPINS REMAINING");
    if (remaining == 1) return "1 FREE SPIN REMAINING";
    if (remaining == 0) return "LAST FREE SPIN";
    return std::nullopt;
}

void DrawFSCounter(PlatformUI& self) {
    Game& game = self.game;
    if (!game.InBonus()) return;
    GameStage& stage = *game.Stage;
    const int layer = game.LYT.Int("LAYERS.Bonus.FreeGamesCounter");
    const double x = game.LYT.Number("INTERFACE.METER.BONUS_WIN.X"), y = game.LYT.Number("INTERFACE.METER.BONUS_WIN.Y");
    const FernwickUI& fonts = FernwickUIOf(game);
    // The win is rounded down here, unlike on the money meter, which goes through the monetary
    // format.
    Text(stage, fonts.FSCounterMeterFont, self.Ext<PrototypeUI>().Win.Floor().ToText(), x, y, layer, Align::Center);
    Sprite(stage, "FGRemainingMeterMain", x, y, layer);
    const std::optional<std::string> text = RemainingText(game.BonusUtility->totalFreeSpinsMeter - stage.spinsPlayed());
    // Without a text the win and the meter's sprite are already drawn and stay on the screen; only
    // the two lines of text are left out.
    if (!text) return;
    for (const std::string_view place : {"FG_REMAINING_TOP", "FG_REMAINING_MAIN"}) {
        const Tree meter = game.LYT.Section(Cat("INTERFACE.METER.", place));
        Text(stage, fonts.FSCounterFGRemaingFont, *text, meter.Number("X"), meter.Number("Y"), layer, Align::Center, std::nullopt,
             meter.Number("SCALE_X"), meter.Number("SCALE_Y"));
    }
}

// The entries of a part of the top screen: those for both stages, then the current stage's.
std::vector<Tree::Entry> TopScreen(Game& game, std::string_view part, bool withStage = true) {
    std::vector<Tree::Entry> entries;
    const Tree section = game.LYT.Find(Cat("TOP_SCREEN.", part));
    // Entries are copied out, and those for both stages come first, so the current stage's are
    // drawn after them.
    for (const Tree::Entry& entry : section.At("All").Entries()) entries.push_back(entry);
    if (withStage)
        for (const Tree::Entry& entry : section.At(game.StageName()).Entries()) entries.push_back(entry);
    return entries;
}

void DrawGlass(PlatformUI& self) {
    // The background goes first, then the rules with the pays, both through their slots.
    FernwickUI& ui = FernwickUIOf(self.game);
    ui.DrawGlassBackground();
    ui.DrawGlassGameRule();
}

void DrawGlassBackground(PlatformUI& self) {
    Game& game = self.game;
    const int layer = game.Layer("PAYTABLE_BG");
    Sprite(*game.Stage, "PaytableBG", 0, 0, layer);
    for (const Tree::Entry& entry : TopScreen(game, "SPRITES"))
        Sprite(*game.Stage, entry.value.Text("NAME"), entry.value.Number("X"), entry.value.Number("Y") - Glass(game), layer + 1);
    // Called last, after the layout's sprites and before any pays or texts. Load fills this slot
    // with a function that draws nothing.
    self.Ext<FernwickUI>().DrawCustomizedGlassBG();
}

// The match is exact and in lower case; any other word, "Right" included, aligns left.
Align AlignmentOf(std::string_view text) {
    if (text == "right") return Align::Right;
    if (text == "center") return Align::Center;
    return Align::Left;
}

void DrawGlassGameRule(PlatformUI& self) {
    Game& game = self.game;
    const int layer = game.Layer("PAYTABLE_BG") + 1;
    // The pays come before the texts and the stage's own symbols, so the symbols for both stages
    // are drawn first.
    self.Ext<FernwickUI>().DrawGlassPays();
    for (const Tree::Entry& entry : TopScreen(game, "TEXT")) {
        const Tree& text = entry.value;
        Text(*game.Stage, text.Text("FONT"), text.Text("TEXT"), text.Number("X"), text.Number("Y") - Glass(game), layer,
             AlignmentOf(text.Text("ALIGNMENT", "left")), std::nullopt, text.Number("SCALE_X", 1), text.Number("SCALE_Y", 1));
    }
    // The first three characters of the key name the sprite. A key such as "ABC_2" draws "ABC",
    // which lets one symbol stand in several places.
    for (const Tree::Entry& entry : game.LYT.Find(Cat("TOP_SCREEN.SYMBOLS.", game.StageName())).Entries())
        Sprite(*game.Stage, entry.key.substr(0, 3), entry.value.Number("X"), entry.value.Number("Y") - Glass(game), layer, std::nullopt,
               entry.value.Number("SCALE_X", 1), entry.value.Number("SCALE_Y", 1));
}

// Searches the current stage's symbols, counted from 0. Both an unknown name and a host without an
// evaluator give -1, which callers must check before using it as a symbol.
int SymbolIndex(Game& game, std::string_view name) {
    host::Evaluator* const evaluator = game.host.evaluator;
    if (!evaluator) return -1;
    for (int symbol = 0; symbol < evaluator->GetSymbolCount(game.StageName()); ++symbol)
        if (evaluator->GetSymbolName(game.StageName(), symbol) == name) return symbol;
    return -1;
}

// Accepts a list, whose items count from 1, or a section with X and Y. A missing coordinate of a
// section counts as 0.
Point PairAt(const Tree& pair) {
    if (pair.Items().size() >= 2) return {pair.Items()[1].Number(), pair.Items()[2].Number()};
    return {pair.Number("X", 0), pair.Number("Y", 0)};
}

void DrawGlassPays(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("PAYTABLE_BG");
    const Tree all = game.LYT.Find("TOP_SCREEN.SYMBOLS.All");
    for (const Tree::Entry& entry : all.Entries()) {
        const std::string name = entry.key.substr(0, 3);
        const double x = entry.value.Number("X", 0), y = entry.value.Number("Y", 0) - Glass(game);
        const double scaleX = entry.value.Number("SCALE_X", 1), scaleY = entry.value.Number("SCALE_Y", 1);
        // The shadow is the symbol's own sprite tinted opaque black and moved by this offset. It
        // is drawn before the symbol because both use the same layer.
        const Point shadow = FernwickUIOf(game).SymbolShadowOffset;
        Sprite(stage, name, x + shadow.x, y + shadow.y, layer + 1, Color{1, 0, 0, 0}, scaleX, scaleY);
        Sprite(stage, name, x, y, layer + 1, std::nullopt, scaleX, scaleY);
        const int symbol = SymbolIndex(game, name);
        // A symbol's section mixes its place and scale with its pays, so keys without the prefix
        // are passed over below.
        for (const Tree::Entry& pays : all.At(name).Entries()) {
            constexpr std::string_view prefix = "NUM_OF_A_KIND_";
            const std::size_t at = pays.key.find(prefix);
            if (at == std::string::npos) continue;
            // What follows the prefix is both shown and counted: "NUM_OF_A_KIND_5" shows "5-" and
            // asks for the pay of five. An ending that is not a number asks for a count of 0.
            const std::string count = pays.key.substr(at + prefix.size());
            const Point number = PairAt(pays.value.At("NUMBER")), value = PairAt(pays.value.At("VALUE"));
            Text(stage, "NumOfKind", Cat(count, "-"), number.x, number.y - Glass(game), layer, Align::Left);
            // A symbol the evaluator does not know shows a default amount instead of asking for
            // the pay of symbol -1.
            const Money pay = symbol >= 0 ? stage.GetPay(symbol, ParseNumber(count).value_or(0), std::nullopt) : Money();
            Text(stage, "Payout", pay.ToText(), value.x, value.y - Glass(game), layer, Align::Right);
        }
    }
}

void DrawButtons(PlatformUI& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const int panel = game.Layer("MeterPanel");
    for (const auto& [name, button] : FernwickUIOf(game).Buttons) {
        // A button without a state asset is skipped like a hidden one, so the asset can be read
        // below without a further check.
        if (!button->Visible || !button->StateAsset) continue;
        const std::string& sprite = *button->StateAsset;
        const ButtonRect& area = *button->Area;
        // Whether a button is pressed is told by its sprite's name alone, so a pressed sprite
        // needs "_Down" in its name to shrink.
        const bool pressed = sprite.find("_Down") != std::string::npos;
        const double scale = pressed ? 0.95 : 1;
        // Half of the lost size on each side keeps the pressed sprite centered: 200 wide becomes
        // 190 and moves 5 to the right.
        const Point offset = pressed ? Point{(1 - scale) * area.width / 2, (1 - scale) * area.height / 2} : Point{};
        const Tint tint = area.color ? Tint(Color{1, area.color->red, area.color->green, area.color->blue}) : std::nullopt;
        Sprite(slot, sprite, area.x + offset.x, area.y + offset.y, button->Layer, tint, scale, scale);
        // The frame is optional and keeps its full size and place while the button within it
        // shrinks.
        if (slot.SpriteExists(Cat(sprite, "Frame"))) Sprite(slot, Cat(sprite, "Frame"), area.x, area.y, button->Layer);
        if (!button->Label) continue;
        const std::string& label = *button->Label;
        const double x = area.x + scale * area.width / 2 + 0.7 * offset.x;
        // Only the first line break splits the label. On a button 100 high at rest, the two halves
        // stand at 40 and 65 from its top, at 0.7 of the normal text size.
        if (const std::size_t split = label.find('\n'); split != std::string::npos) {
            Text(slot, "Button_Font", label.substr(0, split), x, area.y + scale * area.height * 8 / 20 + 0.7 * offset.y, panel,
                 Align::VCenter, std::nullopt, 0.7 * scale, 0.7 * scale);
            Text(slot, "Button_Font", label.substr(split + 1), x, area.y + scale * area.height * 13 / 20 + 0.7 * offset.y, panel,
                 Align::VCenter, std::nullopt, 0.7 * scale, 0.7 * scale);
        } else {
            Text(slot, "Button_Font", label, x, area.y + scale * area.height / 2 + 0.7 * offset.y, panel, Align::VCenter, std::nullopt,
                 scale, scale);
        }
    }
    // The key of each entry is itself the text that is shown, so renaming a key changes the words
    // on the screen.
    for (const Tree::Entry& entry : game.LYT.Find("INTERFACE.TEXT").Entries()) {
        const Tree& text = entry.value;
        // Red, green and blue from 0 to 255, counted from 1. Fewer than three values leave the
        // text without a tint.
        const List<Tree>& rgb = text.Items("COLOR");
        const Tint color =
            rgb.size() >= 3 ? Tint(Color{1, rgb[1].Number() / 255, rgb[2].Number() / 255, rgb[3].Number() / 255}) : std::nullopt;
        Text(slot, text.Text("FONT"), entry.key, text.Number("X"), text.Number("Y"), panel, Align::Center, color, text.Number("SCALE_X", 1),
             text.Number("SCALE_Y", 1));
    }
    const int quistrel = game.Layer("Quistrel");
    Sprite(*game.Stage, "QuistrelBG", 0, 0, quistrel);
    const std::string& message = FernwickUIOf(game).QuistrelSprite;
    // The background above is drawn in each frame, the message over it only while a sprite is
    // named.
    if (!message.empty()) Sprite(slot, message, 0, 0, quistrel);
}

void DrawAnimationsContinuously(PlatformUI& self, const List<std::string>& animations) {
    Game& game = self.game;
    for (const std::string& name : animations) {
        game.Stage->DrawMovie(name, 0, 0, game.Layer("PAYTABLE_BG"), 1, 1, std::nullopt, nullptr);
        // Rewinding as soon as a movie is done makes it loop without a pause.
        if (game.Stage->MovieIsDone(name)) game.Stage->RewindMovie(name);
    }
}

// A movie that plays to its end, waits a random whole number of seconds from low to high, and plays again.
double DrawAnimationRandomly(PlatformUI& self, std::string_view name, double timer, int low, int high, std::optional<int> depth) {
    Game& game = self.game;
    const double now = game.Now();
    GameStage& stage = *game.Stage;
    if (stage.MovieIsDone(name)) {
        // While the time has not come, a finished movie is neither drawn nor rewound. The caller
        // must keep the returned time and pass it in again on the next frame.
        if (timer > now) return timer;
        stage.RewindMovie(name);
        // The next time counts from this restart, so it includes the play itself: a movie of 4
        // seconds with a draw of 10 rests for about 6.
        return now + game.Random(low, high);
    }
    // Holds the movie back until more than the low number of seconds has passed since Load.
    if (now - self.Ext<FernwickUI>().loadTime > low)
        stage.DrawMovie(name, 0, 0, depth.value_or(game.Layer("PAYTABLE_BG")), 1, 1, std::nullopt, nullptr);
    return timer;
}

// Fills the slot for extra glass art, so that DrawGlassBackground can call it without a check.
void Nothing(PlatformUI&) {}

void Load(Game& game) {
    // These slots belong to the prototype's UI and are overwritten here, so this has to run after
    // the prototype has filled them.
    PrototypeUI& parts = game.Platform->UI->Ext<PrototypeUI>();
    parts.DrawBackground = DrawBackground;
    parts.DrawMeterPanel = DrawMeterPanel;
    parts.DrawSystemMessages = DrawSystemMessages;
    parts.DrawFSCounter = DrawFSCounter;
    parts.DrawGlass = DrawGlass;
    parts.DrawButtons = DrawButtons;
    FernwickUI& ui = FernwickUIOf(game);
    ui.QuistrelSprite.clear();
    ui.DrawGlassBackground = DrawGlassBackground;
    ui.DrawGlassGameRule = DrawGlassGameRule;
    ui.DrawCustomizedGlassBG = Nothing;
    ui.DrawGlassPays = DrawGlassPays;
    ui.DrawAnimationsContinuously = DrawAnimationsContinuously;
    ui.DrawAnimationRandomly = DrawAnimationRandomly;
    // The starting point for the delay in DrawAnimationRandomly; loading again starts that delay
    // anew.
    ui.loadTime = game.Now();
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/UIRender", Load};

}  // namespace
}  // namespace rw
