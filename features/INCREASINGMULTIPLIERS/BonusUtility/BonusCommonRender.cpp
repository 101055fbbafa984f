// Every bonus state shows the running total over its container.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/INCREASINGMULTIPLIERS/IncreasingMultipliers.h"
#include "host/Host.h"

namespace rw {
namespace {

// Load extends the bonus's common render and puts the result in its place; Render first runs the
// earlier one through Parent, then draws the container movie and the total's text. The Id ties the
// two together, so extendWithId and Parent must be given the same one. The total is read on each
// draw, the meter's position and scale once, at load.
constexpr std::string_view Id = "IncreasingMultipliers.CommonRender";

std::string GetMultiplierString(CommonRender& self) {
    return Cat(NumberText(self.game.Utility().Ext<BonusMultiplier>().TotalMultiplier), "X");
}

void Render(CommonRender& self) {
    self.Parent(Id).CallFor(self);
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Tree& font = MultiplierConfig(game).At("MULTIPLIER_FONT");
    const int layer = font.Int("DRAWLAYER");
    stage.DrawMovie("MultiplierContainer", 0, 0, layer, 1, 1);
    // Rewinding at the end makes the container loop for as long as it is drawn.
    if (stage.MovieIsDone("MultiplierContainer")) stage.RewindMovie("MultiplierContainer");
    const TotalMultiplierMeter& meter = self.Ext<TotalMultiplierMeter>();
    stage.DrawString(font.Text("MULTIPLIER_FONT_NAME"), meter.GetMultiplierString(), meter.Position.x, meter.Position.y, layer,
                     Align::Center, {}, meter.Scale.x, meter.Scale.y);
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.CommonRender = extendWithId(bonus.CommonRender, Id);
    // Taken after the replacement, so that the hooks land on the new render.
    CommonRender& render = *bonus.CommonRender;
    render.exec = Render;
    TotalMultiplierMeter& meter = render.Ext<TotalMultiplierMeter>();
    meter.GetMultiplierString = GetMultiplierString;
    meter.Position = ScenePoint(LayoutScenes(game), "GAME_FEATURE.INCREASING_MULTIPLIER_CONFIG.MULTIPLIER_FONT.POSITION");
    meter.Scale = ScenePoint(LayoutScenes(game), "GAME_FEATURE.INCREASING_MULTIPLIER_CONFIG.MULTIPLIER_FONT.SCALE");
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
