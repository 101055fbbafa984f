#pragma once

#include <optional>
#include <string_view>

#include "common/Library/Settings.h"

namespace rw {

// Reads a settings module's points from the layout's tags, each on a layer of LAYERS or LAYERS.Bonus: for records whose
// points all come from the layout.
struct PanelReader {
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

// The points that a layout-placed panel reads alike: the transition and banner origins, the message areas, the meters, the
// free-game counters, the symbol layers, the reel texture, the coin prompt, the transition texts and the win box's scale.
inline void ReadLayoutPanel(Settings& settings, const PanelReader& read) {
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
    settings.reelTexture = read.XY("REEL_TEXTURE", read.Layer("ReelTexture"));
    settings.postRollup = read.scenes.GetSceneString("PRESENTATION", "POST_ROLL_UP");
    settings.coinPrompt = read.XY("COINPROMPT", read.Layer("CoinPrompt"));
    settings.introFont = read.At("TRANSITION", "INTROFONT_X", "INTROFONT_Y", read.Layer("TransitionIntoBonus"), "INTRO_ALIGNMENT");
    settings.outroFont = read.At("TRANSITION", "OUTROFONT_X", "OUTROFONT_Y", read.Layer("TransitionFromBonus"), "OUTRO_ALIGNMENT");
    settings.winboxScale = Point{read.scenes.GetSceneFloat("WINBOXSCALE", "X"), read.scenes.GetSceneFloat("WINBOXSCALE", "Y")};
}

}  // namespace rw
