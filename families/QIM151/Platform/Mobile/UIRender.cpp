// While the pick board shows, the background is the board of the chosen volatility, two layers above the background, and no
// bezel is drawn. A dimmed interface is drawn over its dim.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/PlainInterface.h"
#include "common/RollupPlayer.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void DrawPickBackground(PlatformUI& self) {
    Game& game = self.game;
    game.Stage->DrawSprite(Cat("PBBackground", PickBonusOf(game).volatility), 0, 0, game.Layer("Background") + 2, {}, nullptr, 1, 1);
}

void DrawAppBackground(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layer) {
    if (!PickBonusOf(self.game).inPick) return previous(self, layer);
    self.Ext<PickRender>().DrawPickBackground();
}

void DrawBezel(Previous<&MobileUI::DrawBezel> previous, PlatformUI& self) {
    if (!PickBonusOf(self.game).inPick) previous(self);
}

// On phones the roll-up pop-up takes the pick board's places, by their layout tags, while the board shows.
void PopupOnTheBoard(Previous<&MobileUI::DrawRollupPopup> previous, PlatformUI& self) {
    Game& game = self.game;
    if (!PickBonusOf(game).inPick || !game.OnPhone()) return previous(self);
    DrawPickRollupPopup(self);
}

// The family's interface in place of the platform's: a dimmed phone's interface lies two layers below the top for the
// frame, over a dim of the whole game; no customised parts, bottom envelope, symbol names or progressive meters.
void Render(PlatformUI& self, std::optional<int>) {
    RenderPlainInterface(self, self.game.Layer("TransitionFromBonus") + 1);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Render = Render;
    // The partner logo of QEP and DURNA only.
    ui.Ext<MobileUI>().DrawPartnerLogo = DrawQepOrDurnaLogo;
    ui.Ext<MobileUI>().DrawRollupPopup.Wrap(PopupOnTheBoard);
    ui.DrawAppBackground.Wrap(DrawAppBackground);
    ui.Ext<PickRender>().DrawPickBackground = DrawPickBackground;
    ui.Ext<MobileUI>().DrawBezel.Wrap(DrawBezel);
    // The panel by the game's mode, until a publisher binds its own.
    MobileUI& mobile = ui.Ext<MobileUI>();
    mobile.DrawUserInterface = TournamentEnabled(game) ? mobile.DrawUserInterfaceTournament.Get() : mobile.DrawUserInterfaceDefault.Get();
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM151
