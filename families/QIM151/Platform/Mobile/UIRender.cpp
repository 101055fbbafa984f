// While the pick board shows, the background is the board of the chosen volatility, two layers above the background, and no
// bezel is drawn. A dimmed interface is drawn over its dim.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void DrawPickBackground(Game& game) {
    game.Stage->DrawSprite(Cat("PBBackground", PickBonusOf(game).volatility), 0, 0, game.Layer("Background") + 2, {}, nullptr, 1, 1);
}

void DrawAppBackground(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layer) {
    if (!PickBonusOf(self.game).inPick) return previous(self, layer);
    DrawPickBackground(self.game);
}

void DrawBezel(Previous<&MobileUI::DrawBezel> previous, PlatformUI& self) {
    if (!PickBonusOf(self.game).inPick) previous(self);
}

// The partner logo of QEP and DURNA only.
void NoLogoForOthers(Previous<&MobileUI::DrawPartnerLogo> previous, PlatformUI& self, int layer) {
    const std::string& publisher = self.game.PUBLISHER;
    if (publisher == "QEP" || publisher == "DURNA") previous(self, layer);
}

// On phones the roll-up pop-up takes the pick board's places, by their layout tags, while the board shows.
void PopupOnTheBoard(Previous<&MobileUI::DrawRollupPopup> previous, PlatformUI& self) {
    Game& game = self.game;
    if (!PickBonusOf(game).inPick || !game.OnPhone()) return previous(self);
    DrawPickRollupPopup(self);
}

// A dimmed phone interface lies two layers below the top for the frame, over a dim of the whole game.
void RenderOverTheDim(Previous<&PlatformUI::Render> previous, PlatformUI& self, std::optional<int> layer) {
    Game& game = self.game;
    if (!self.GameIsDimmed || game.PLATFORM != "SMARTPHONE") return previous(self, layer);
    const int base = game.Layer("UIBase");
    const int dimmed = game.Layer("Max") - 2;
    game.LYT.Set("LAYERS.UIBase", dimmed);
    host::Scenes& scenes = LayoutScenes(game);
    game.Slot->DrawSprite("common_Dim", scenes.GetSceneX("GLOBAL_BG", "X"), scenes.GetSceneY("GLOBAL_BG", "Y"), dimmed,
                          host::Color{0.7, 0, 0, 0}, nullptr, scenes.GetSceneWidth("GLOBAL_BG", "WIDTH"),
                          scenes.GetSceneHeight("GLOBAL_BG", "HEIGHT"));
    previous(self, layer);
    game.LYT.Set("LAYERS.UIBase", base);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Render.Wrap(RenderOverTheDim);
    ui.Ext<MobileUI>().DrawPartnerLogo.Wrap(NoLogoForOthers);
    ui.Ext<MobileUI>().DrawRollupPopup.Wrap(PopupOnTheBoard);
    ui.DrawAppBackground.Wrap(DrawAppBackground);
    ui.Ext<MobileUI>().DrawBezel.Wrap(DrawBezel);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM151
