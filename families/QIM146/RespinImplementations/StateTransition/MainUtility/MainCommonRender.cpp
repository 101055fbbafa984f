// Behind the base game a background pans sideways, a step a frame; the family's respin pair shows its respin counts in
// its place; the pick draws its own backdrop. It is derived once the respins pack has given the common render its body,
// which it then wraps.
#include "common/MainUtility/MainCommonRender.h"

#include <cmath>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

// Load derives the render under this id and Render finds its parent by it, so both must use the
// same one.
constexpr std::string_view Id = "QIM146.CommonRender";

// Load only hangs this on OnFirstCall; until it runs, the panning fields keep their defaults.
void ReadPanning(CommonRender& self) {
    host::Scenes& scenes = LayoutScenes(self.game);
    PanningBackground& panning = self.Ext<PanningBackground>();
    panning.panningXPosition = 0;
    panning.panningYPosition = scenes.GetSceneY("PANNING_BG", "Y_POSITION");
    panning.panningDirection = static_cast<int>(scenes.GetSceneFloat("PANNING_BG", "DIRECTION"));
    panning.panningSpeed = scenes.GetSceneFloat("PANNING_BG", "SPEED");
    panning.panningSrcWidth = static_cast<int>(scenes.GetSceneFloat("PANNING_BG", "SRC_WIDTH"));
    panning.panningScale = scenes.GetSceneFloat("PANNING_BG", "SCALE");
}

// Each call moves the backdrop one step, so a second call in a frame would double its speed. While
// Render skips it, the position stays where it was.
void DrawPanningBackground(CommonRender& self) {
    Game& game = self.game;
    PanningBackground& panning = self.Ext<PanningBackground>();
    const double width = panning.panningSrcWidth * panning.panningScale;
    double& x = panning.panningXPosition;
    x += panning.panningDirection * panning.panningSpeed;
    // With a source width of 1000 and a scale of 1.5, width is 1500. Moving left, x nears -1500 as
    // the second copy nears 0, where the first one began, so going back to 0 repeats the same
    // picture. A width of 0 keeps x at 0.
    if (std::abs(x) >= width) x = 0;
    const int layer = game.Layer("Background");
    for (const double at : {x, x + width})
        game.Stage->DrawSprite("PanningBackground", at, panning.panningYPosition, layer, {}, nullptr, panning.panningScale,
                               panning.panningScale, {});
    if (game.RollupPlayer->IsCelebrating())
        game.Stage->DrawSprite("CelebrationBackground", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1, {});
}

void DrawRespinBanners(CommonRender& self) {
    Game& game = self.game;
    const PickSettings& places = PickSettingsOf(game);
    const int counter = PickStageOf(game).respinCounter, layer = game.Layer("Banners");
    GameStage& stage = *game.Stage;
    // A counter of 0 or less shows the last-respin sprite and no number; 1 takes the singular
    // sprite and 3 the plural, each with its number.
    if (counter <= 0) {
        stage.DrawSprite("LastRespin", places.lastRespin.x, places.lastRespin.y, layer, {}, nullptr, 1, 1, {});
        return;
    }
    stage.DrawSprite(counter > 1 ? "RespinsRemaining" : "RespinRemaining", places.respinsRemaining.x, places.respinsRemaining.y, layer, {},
                     nullptr, 1, 1, {});
    stage.DrawString("Respins", Cat(counter), 0, 0, layer, Align::Center, {}, {}, {}, {});
}

void Render(CommonRender& self) {
    Game& game = self.game;
    const PickStage& pick = PickStageOf(game);
    PanningBackground& drawing = self.Ext<PanningBackground>();
    // This is the family's own flag for its transition pair, not the respins pack's that InRespin
    // reads. It is tested before inPick, so the banners win if both are set.
    if (pick.inRespin)
        drawing.DrawRespinBanners();
    else if (!pick.inPick)
        drawing.DrawPanningBackground();
    // The parent runs in each case, after the backdrop or banners, so the body it was derived from
    // is kept.
    self.Parent(Id).CallFor(self);
}

void Load(Game& game) {
    const Ref<CommonRender> render = extendWithId(game.MainUtility->CommonRender, Id);
    render->OnFirstCall = ReadPanning;
    render->exec = Render;
    PanningBackground& drawing = render->Ext<PanningBackground>();
    drawing.DrawPanningBackground = DrawPanningBackground;
    drawing.DrawRespinBanners = DrawRespinBanners;
    // The derived render takes effect only once it is put back here, after its body and both
    // drawing hooks are set.
    game.MainUtility->CommonRender = render;
}

const Module module{"RespinImplementations/StateTransition/MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
