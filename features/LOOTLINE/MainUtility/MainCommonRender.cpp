// Every state's picture carries the loot-line panel: the character, the line multiplier, the border and the act's loot
// symbols. The banners show only where the layout draws them.
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

// Replaces the common render so that each picture updates input and interface, draws the panel and
// then, if wanted, the banners. The panel is a functor whose parts are separate members, called in
// a fixed order by DrawAll, so a part can be replaced without touching the rest. Two shared flags
// hold parts back: the still character gives way to the dance, and the symbols wait until the spin
// is over. A part whose asset the layout does not name is left out.
void Render(CommonRender& self) {
    Game& game = self.game;
    Platform& platform = *game.Platform;
    // Input is refreshed before any drawing, so a state that calls this render first and then asks
    // for a spin press, as the dance does, sees this frame's input.
    if (platform.Input) platform.Input->Update();
    if (platform.UI) {
        platform.UI->Update();
        platform.UI->Render();
    }
    (*self.Ext<LootCommonRender>().DrawLootLineUI)();
    // Banners need both the layout's switch and a game without a size override; otherwise they are
    // not even updated.
    if (!game.SizeOverride && game.LYT.IsTrue("PRESENTATION.DRAW_BANNERS")) {
        game.BannerManager->Update();
        game.BannerManager->Draw();
    }
}

void DrawAll(DrawLootLineUI& self) {
    self.DrawCharacter();
    self.DrawMultiplier();
    self.DrawBorder();
    self.DrawSymbols();
}

void DrawCharacter(DrawLootLineUI& self) {
    Game& game = self.game;
    // The dance draws the character itself at the same spot, so drawing the still one too would
    // show two.
    if (LootFlagsOf(game).IsCharacterAnimating) return;
    // Where the layout sets this switch, the still character also gives way during a celebration.
    if (LootConfig::Switch(game, "CHARACTER_ANIM_IN_CELEBRATION") && game.RollupPlayer->IsCelebrating()) return;
    const std::optional<std::string> character = LootConfig::Asset(game, "CHARACTER_STATIC");
    if (!character) return;
    const LootSettings& settings = LootSettingsOf(game);
    game.Stage->DrawSprite(*character, settings.zantor.x, settings.zantor.y, self.CharacterLayer(), {}, nullptr, settings.assetScale.x,
                           settings.assetScale.y, {});
}

// The dance uses the same layer, so the character keeps its depth when the still picture and the
// movie change places.
int CharacterLayer(DrawLootLineUI& self) {
    return self.game.Layer("WinBox") + 1;
}

void DrawMultiplier(DrawLootLineUI& self) {
    Game& game = self.game;
    const int lines = game.Stage->GetActivePaylines();
    const std::optional<double> most = game.LYT.FindNumber("FEATURE.LOOT_LINE_CONFIG.MAX_LINES");
    // Without MAX_LINES in the layout this is false for any number of lines, and the ordinary font
    // and count are used.
    const bool all = most && lines == static_cast<int>(*most);
    const std::optional<std::string> font = LootConfig::Asset(game, all ? "MAX_LINES_MULTIPLIER_FONT" : "MULTIPLIER_FONT");
    if (!font) return;
    // With 20 active lines the text is "X20"; at the maximum the layout's own text follows the
    // "X", whatever the number of lines.
    const std::string multiplier =
        all ? std::string(game.LYT.Text("FEATURE.LOOT_LINE_CONFIG.MAX_LINES_MULTIPLIER")) : std::to_string(lines);
    const LootSettings& settings = LootSettingsOf(game);
    game.Stage->DrawString(*font, Cat("X", multiplier), settings.multiplier.x, settings.multiplier.y, game.Layer("VardleLootUIBase") + 1,
                           Align::Center, {}, settings.assetScale.x, settings.assetScale.y, {});
}

void DrawBorder(DrawLootLineUI& self) {
    Game& game = self.game;
    const std::optional<std::string> border = LootConfig::Asset(game, "BORDER_ASSET");
    if (!border) return;
    const LootSettings& settings = LootSettingsOf(game);
    game.Stage->DrawSprite(*border, settings.vardleLineBorder.x, settings.vardleLineBorder.y, game.Layer("VardleLootUIBase") + 1, {},
                           nullptr, settings.vardleLineBorderScale.x, settings.vardleLineBorderScale.y, {});
}

// While the reels spin, the spinner fills the panel as loot symbols land.
void DrawSymbols(DrawLootLineUI& self) {
    Game& game = self.game;
    const Act* const act = game.Utility().GetCurrentAct();
    // Before the first act there is nothing to show, and during a spin the act's full line would
    // give away symbols that have not landed yet.
    if (!act || LootFlagsOf(game).IsSpinning) return;
    const List<LootEntry>& line = LootLineOf(*act);
    // The symbols lie one layer below the border and the multiplier.
    DrawPanelSymbols(game, line, line.size(), game.Layer("VardleLootUIBase"));
}

void Load(Game& game) {
    // The present render is extended and only its exec replaced, so its other members carry over.
    const Ref<CommonRender> render = extend(game.MainUtility->CommonRender);
    render->exec = Render;
    const Ref<DrawLootLineUI> panel = game.Make<DrawLootLineUI>();
    panel->exec = DrawAll;
    panel->DrawCharacter = DrawCharacter;
    panel->CharacterLayer = CharacterLayer;
    panel->DrawMultiplier = DrawMultiplier;
    panel->DrawBorder = DrawBorder;
    panel->DrawSymbols = DrawSymbols;
    // The panel must be in place before the render is handed over below, as Render calls it
    // without a null check.
    render->Ext<LootCommonRender>().DrawLootLineUI = panel;
    game.MainUtility->CommonRender = render;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
