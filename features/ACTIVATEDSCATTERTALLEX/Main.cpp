// The value text of an unactivated scatter, centred on its symbol and drawn only inside the reel window's four rows.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "features/ACTIVATEDSCATTERTALLEX/ActivatedScatterTallex.h"

namespace rw {
namespace {

// The window is measured on reel 1, from the top of row 1 to the bottom of row 4; the font offset moves the test, not the text.
bool InsideWindow(Game& game, double y) {
    const Settings& settings = ActiveSettings(game);
    if (!settings.reel.Has(1) || !settings.reel[1].Has(4)) return false;
    const double at = y + ActivatedScatterTallexConfig(game).Number("SCATTER_FONT_OFFSET.Y", 0);
    return settings.Cell(1, 1).y < at && at < settings.Cell(1, 4).y + settings.symbolHeight;
}

void DrawScatterNumber(StageUtility& self, std::optional<std::string_view> value, double x, double y, std::optional<int> layer,
                       std::optional<double> offsetX, std::optional<double> offsetY, std::optional<double> scaleX,
                       std::optional<double> scaleY) {
    Game& game = self.game;
    if (!value || !InsideWindow(game, y)) return;
    const Point scale = scaleX && scaleY ? Point{*scaleX, *scaleY} : Point{1, 1};
    const Settings& settings = ActiveSettings(game);
    const std::string text = game.SOCIAL_CONCISE_FORMAT(Money::Parse(*value), 5, true, true, false);
    game.Stage->DrawString("ScatterTallex", text, x + settings.symbolWidth / 2 * scale.x + offsetX.value_or(0),
                           y + settings.symbolHeight / 2 * scale.y + offsetY.value_or(0), layer.value_or(game.Layer("SymbolAnimation")),
                           Align::Center, {}, std::nullopt, std::nullopt);
}

void Load(Game& game) {
    game.MainUtility->Ext<ActivatedScatterTallexUtility>().DrawScatterNumber = DrawScatterNumber;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
