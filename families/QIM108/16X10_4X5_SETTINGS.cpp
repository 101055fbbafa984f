// The four-by-five template with every point read from the layout's tags, each on its layer of LAYERS (the free-game
// counters and the retrigger pop-up on those of LAYERS.Bonus), and none of the template's gauges, labels or buttons.
#include "common/Library/Settings.h"
#include "families/QIM108/QIM108.h"

namespace rw {
namespace {

struct Reader {
    host::Scenes& scenes;

    int Layer(std::string_view name) const { return scenes.GetSceneInt("LAYERS", name); }
    int BonusLayer(std::string_view name) const { return scenes.GetSceneInt("LAYERS.Bonus", name); }
    PanelPoint At(std::string_view tag, std::string_view x, std::string_view y, std::optional<int> z,
                  std::optional<std::string_view> alignment = std::nullopt) const {
        PanelPoint point{.x = scenes.GetSceneX(tag, x), .y = scenes.GetSceneY(tag, y), .z = z};
        if (alignment) point.alignment = scenes.GetSceneString(tag, *alignment);
        return point;
    }
    PanelPoint XY(std::string_view tag, std::optional<int> z) const { return At(tag, "X", "Y", z); }
    PanelPoint Aligned(std::string_view tag, std::optional<int> z) const { return At(tag, "X", "Y", z, "ALIGNMENT"); }
    PanelPoint Font(std::string_view tag, std::optional<int> z) const { return At(tag, "FONTX", "FONTY", z, "ALIGNMENT"); }
    PanelPoint Label(std::string_view tag, std::optional<int> z) const { return At(tag, "LABELX", "LABELY", z); }
};

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    const Reader read{LayoutScenes(game)};
    host::Scenes& scenes = read.scenes;
    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.dividerWidth = scenes.GetSceneX("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneY("DIVIDER", "HEIGHT");
    settings.symbolAnimationScale = {scenes.GetSceneX("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneY("SYMBOL_ANIM_SCALE", "Y")};
    settings.symbolAnimationOffset = {0, 0};
    settings.animationsLayout = true;
    settings.animationsLoop = true;
    settings.animationsShouldScale = false;
    settings.groupedPaylines = false;
    settings.reelOffsets = List<Point>::Filled(5);
    settings.transitionOffset = read.XY("BACKGROUND", read.Layer("TransitionIntoBonus"));
    settings.banner = read.XY("BANNERS", read.Layer("Banners"));
    const int text = read.Layer("SystemText");
    settings.messageArea =
        MessageAreas{read.Aligned("MESSAGE.LEFT", text), read.Aligned("MESSAGE.CENTER", text), read.Aligned("MESSAGE.RIGHT", text)};
    const int meters = read.Layer("MeterPanel");
    settings.creditDisplay = read.Font("METER.CREDIT", meters);
    settings.winDisplay = read.Font("METER.WIN", meters);
    settings.betDisplay = read.Font("METER.BET", meters);
    settings.creditMeter = read.Label("METER.CREDIT", meters);
    settings.winMeter = read.Label("METER.WIN", meters);
    settings.betMeter = read.Label("METER.BET", meters);
    const int counter = read.BonusLayer("FreeGamesCounter");
    settings.totalSpins = read.Aligned("BONUSSPINMETER.TOTALSPINS", counter);
    settings.spinsPlayed = read.Aligned("BONUSSPINMETER.SPINPLAYED", counter);
    settings.spinsMeter = read.XY("BONUSSPINMETER.LABEL", counter);

    settings.symbolStatic = read.Layer("SymbolStatic");
    settings.symbolAnimation = read.Layer("SymbolAnimation");
    settings.stackAnimation = read.Layer("StackAnimation");
    settings.reelTextureRect = read.Layer("ReelTextureRect");
    settings.reelFade = read.Layer("ReelFade");
    settings.winBox = read.Layer("WinBox");
    settings.background = read.XY("BACKGROUND", read.Layer("Background"));
    settings.backgroundX = scenes.GetSceneX("BACKGROUND", "X");
    settings.backgroundY = scenes.GetSceneY("BACKGROUND", "Y");
    settings.bezel = read.XY("BEZEL", read.Layer("Bezel"));
    settings.reelTexture = read.XY("REEL_TEXTURE", read.Layer("ReelTexture"));
    settings.postRollup = scenes.GetSceneString("PRESENTATION", "POST_ROLL_UP");
    settings.coinPrompt = read.XY("COINPROMPT", read.Layer("CoinPrompt"));
    settings.introFont = read.At("TRANSITION", "INTROFONT_X", "INTROFONT_Y", read.Layer("TransitionIntoBonus"), "INTRO_ALIGNMENT");
    settings.outroFont = read.At("TRANSITION", "OUTROFONT_X", "OUTROFONT_Y", read.Layer("TransitionFromBonus"), "OUTRO_ALIGNMENT");
    settings.winboxScale = Point{scenes.GetSceneFloat("WINBOXSCALE", "X"), scenes.GetSceneFloat("WINBOXSCALE", "Y")};
    const int retrigger = read.BonusLayer("RetriggerMovie");
    settings.retrigger = read.At("RETRIGGER", "OFFSET_X", "OFFSET_Y", retrigger);
    settings.retriggerFont = read.Aligned("RETRIGGER.FONT", retrigger);
    settings.retriggerLimitFont = read.Aligned("RETRIGGER.LIMIT_FONT", retrigger);
    settings.retriggerCapFont = read.Aligned("RETRIGGER.CAP_FONT", retrigger);
    settings.FeatureIndicators = -1;

    // What the template has and the family does not. The background sizes stay: the platforms scale the art by them.
    settings.symbolOffsets.clear();
    for (std::optional<PanelPoint>* point :
         {&settings.leftGauge, &settings.rightGauge, &settings.creditLabel, &settings.winLabel, &settings.betLabel,
          &settings.informationMeter, &settings.doubleUpButton, &settings.gameOptionsButton, &settings.denomButton,
          &settings.autoPlayButton, &settings.creditsSummary})
        point->reset();
    settings.Ext<StackAnticipationOffset>().stackAntiOffset = {0, 0};
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
