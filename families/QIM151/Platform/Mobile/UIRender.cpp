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

// On phones the roll-up pop-up's box and text take the pick board's places, by their layout tags, while the board shows;
// the host's movie call has no tag, so the intro plays where it always does.
void PopupOnTheBoard(Previous<&MobileUI::DrawRollupPopup> previous, PlatformUI& self) {
    Game& game = self.game;
    if (!PickBonusOf(game).inPick || game.PLATFORM != "SMARTPHONE") return previous(self);
    const int layer = game.Layer("RollupPop");
    const host::Tint color = Surface::GenerateColor(game.RollupPlayer->GetAlpha(), 1, 1, 1);
    SlotObject& slot = *game.Slot;
    if (!slot.MovieIsDone("common_RollupPopupIntro"))
        slot.DrawMovie("common_RollupPopupIntro", 0, 0, layer, 1, 1, {}, nullptr);
    else
        slot.DrawSprite("common_RollupPopupBox", 0, 0, layer, color, nullptr, 1, 1, {.widgetTag = "ROLLUP_POPUP_BOX_PICK"});
    slot.DrawString("common_RollupPop", self.Ext<MobileUI>().Win, 0, 0, layer + 1, Align::Center, color, 1.0, 1.0,
                    "ROLLUP_POPUP_TEXT_PICK");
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
