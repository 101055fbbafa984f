// The five-by-three template with nearly every point, size and layer read from the layout scenes: the symbol and movie
// sources, the interface's meters, texts, counters and retrigger points, and the layers that the family's drawing reads.
// Movies loop at the symbol scales, and one background serves both stages.
#include "common/Game.h"
#include "common/Library/SceneSettings.h"
#include "common/Library/Settings.h"

namespace rw::QIM183 {
namespace {

// Fills the game's Settings from its layout scenes. Load makes one local reader, which turns scene
// items and keys into numbers, texts and panel points, and assigns the results group by group:
// symbols, interface, layers, then the bonus texts. Only after that does it clear the template
// values that have no use here and install CalculateSettings, which works out the cells when it is
// called with the reels.
class Scenes {
public:
    // Holds only a reference to the scenes, so the reader must not outlive them; Load keeps it as
    // a local.
    explicit Scenes(Game& game) : scenes_(LayoutScenes(game)) {}

    // The name comes first so that the section can default, while GetSceneInt wants the section
    // first. Both are string views, so a swapped pair would still compile.
    int Layer(std::string_view name, std::string_view section = "LAYERS") { return scenes_.GetSceneInt(section, name); }
    int BonusLayer(std::string_view name) { return Layer(name, "LAYERS.Bonus"); }
    double Float(std::string_view item, std::string_view key) { return scenes_.GetSceneFloat(item, key); }
    std::string Text(std::string_view item, std::string_view key) { return scenes_.GetSceneString(item, key); }

    // Only x and y are read from the item; the layer is the caller's, and without one z stays
    // empty.
    PanelPoint At(std::string_view item, std::string_view x, std::string_view y, std::optional<int> z = {}) {
        return {.x = scenes_.GetSceneX(item, x), .y = scenes_.GetSceneY(item, y), .z = z};
    }
    // With the alignment that the same item names.
    PanelPoint Aligned(std::string_view item, std::string_view x, std::string_view y, std::optional<int> z) {
        PanelPoint point = At(item, x, y, z);
        point.alignment = Text(item, "ALIGNMENT");
        return point;
    }

private:
    host::Scenes& scenes_;
};

// The template's cells and symbol scales; the movies draw at the symbol scales, and the one background at its own.
void CalculateSettings(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.animationScales = false});
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    Scenes read(game);

    settings.symbolImageWidth = read.Float("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = read.Float("SYMBOL", "SRCHEIGHT");
    settings.symbolAnimationWidth = read.Float("SYMBOL_ANIMATION", "SRCWIDTH");
    settings.symbolAnimationHeight = read.Float("SYMBOL_ANIMATION", "SRCHEIGHT");
    settings.symbolAnimationScale = {read.Float("SYMBOL_ANIMATION", "SCALEX"), read.Float("SYMBOL_ANIMATION", "SCALEY")};
    settings.animationsShouldScale = false;
    settings.animationsLoop = settings.animationsLayout = true;

    // Read once for two uses: the transition's offset here and the intro text further down. The
    // outro text has a layer of its own.
    const int intoBonus = read.Layer("TransitionIntoBonus");
    // The transition takes the same X and Y as the background below, so moving that scene item
    // moves both; only their layers are read separately.
    settings.transitionOffset = read.At("INTERFACE.BACKGROUND", "X", "Y", intoBonus);
    settings.banner = read.At("BANNERS", "X", "Y", read.Layer("Banners"));
    const int systemText = read.Layer("SystemText");
    settings.messageArea = MessageAreas{read.Aligned("INTERFACE.MESSAGE.LEFT", "X", "Y", systemText),
                                        read.Aligned("INTERFACE.MESSAGE.CENTER", "X", "Y", systemText),
                                        read.Aligned("INTERFACE.MESSAGE.RIGHT", "X", "Y", systemText)};
    // Each meter item holds two points, FONTX and FONTY for the value and LABELX and LABELY for
    // its label. Only the value takes the item's alignment, and all six points share this layer.
    const int meters = read.Layer("MeterPanel");
    settings.creditDisplay = read.Aligned("INTERFACE.METER.CREDIT", "FONTX", "FONTY", meters);
    settings.winDisplay = read.Aligned("INTERFACE.METER.WIN", "FONTX", "FONTY", meters);
    settings.betDisplay = read.Aligned("INTERFACE.METER.BET", "FONTX", "FONTY", meters);
    settings.creditMeter = read.At("INTERFACE.METER.CREDIT", "LABELX", "LABELY", meters);
    settings.winMeter = read.At("INTERFACE.METER.WIN", "LABELX", "LABELY", meters);
    settings.betMeter = read.At("INTERFACE.METER.BET", "LABELX", "LABELY", meters);
    // Comes from the "LAYERS.Bonus" section, not from "LAYERS" like the meters above.
    const int counter = read.BonusLayer("FreeGamesCounter");
    settings.totalSpins = read.Aligned("INTERFACE.BONUSSPINMETER.TOTALSPINS", "X", "Y", counter);
    settings.spinsPlayed = read.Aligned("INTERFACE.BONUSSPINMETER.SPINPLAYED", "X", "Y", counter);
    settings.spinsMeter = read.At("INTERFACE.BONUSSPINMETER.LABEL", "X", "Y", counter);

    settings.symbolStatic = read.Layer("SymbolStatic");
    settings.symbolAnimation = read.Layer("SymbolAnimation");
    settings.stackAnimation = read.Layer("StackAnimation");
    settings.reelTextureRect = read.Layer("ReelTextureRect");
    settings.reelFade = read.Layer("ReelFade");
    settings.winBox = read.Layer("WinBox");
    settings.background = read.At("INTERFACE.BACKGROUND", "X", "Y", read.Layer("Background"));
    // Copies of the point just assigned, so these two lines must follow it; a later change to the
    // background point would not reach them.
    settings.backgroundX = settings.background->x;
    settings.backgroundY = settings.background->y;
    settings.bezel = read.At("INTERFACE.BEZEL", "X", "Y", read.Layer("Bezel"));
    settings.reelTexture = read.At("INTERFACE.REEL_TEXTURE", "X", "Y", read.Layer("ReelTexture"));
    // Kept as the scene's text, not turned into a flag, so readers have to compare strings.
    settings.postRollup = read.Text("PRESENTATION", "POST_ROLL_UP");
    settings.coinPrompt = read.At("INTERFACE.COINPROMPT", "X", "Y", read.Layer("CoinPrompt"));
    // The intro's point is the transition scene's, its alignment and the outro's whole text the interface's.
    settings.introFont = read.At("TRANSITION", "INTROFONT_X", "INTROFONT_Y", intoBonus);
    // Aligned cannot serve here: it reads "ALIGNMENT" from the item that gives the point, while
    // the intro's alignment is in another item under another key. The point must be assigned
    // first, since this writes into it.
    settings.introFont->alignment = read.Text("INTERFACE.TRANSITION", "INTRO_ALIGNMENT");
    settings.outroFont = read.At("INTERFACE.TRANSITION", "OUTROFONT_X", "OUTROFONT_Y", read.Layer("TransitionFromBonus"));
    // Point and alignment share an item here, but the key is "OUTRO_ALIGNMENT", which Aligned does
    // not read.
    settings.outroFont->alignment = read.Text("INTERFACE.TRANSITION", "OUTRO_ALIGNMENT");
    settings.winboxScale = Point{read.Float("INTERFACE.WINBOXSCALE", "X"), read.Float("INTERFACE.WINBOXSCALE", "Y")};
    // The retrigger point and its three texts share this one bonus layer; only the texts have an
    // alignment.
    const int retrigger = read.BonusLayer("RetriggerMovie");
    settings.retrigger = read.At("INTERFACE.RETRIGGER", "OFFSET_X", "OFFSET_Y", retrigger);
    settings.retriggerFont = read.Aligned("INTERFACE.RETRIGGER.FONT", "X", "Y", retrigger);
    settings.retriggerLimitFont = read.Aligned("INTERFACE.RETRIGGER.LIMIT_FONT", "X", "Y", retrigger);
    settings.retriggerCapFont = read.Aligned("INTERFACE.RETRIGGER.CAP_FONT", "X", "Y", retrigger);

    // What the template has and this screen does not.
    settings.backgroundDimensions.clear();
    settings.backgroundOffsets.reset();
    settings.backgroundClipping = false;
    settings.symbolOffsets.clear();
    DropSceneKeyAbsentees(settings);
    // Only stores the function; Load itself calculates no cells, as the reel list is not known to
    // it.
    settings.CalculateSettings = CalculateSettings;
}

// Load is local to this unnamed namespace, so this constant is what makes it reachable, under the
// module's name.
const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM183
