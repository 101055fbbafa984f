// Beside the message lines, the bonus shows the wins-remaining meter: its change movie while it plays, the picture of the
// count (of 4 for any count above), and the count itself.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM066/QIM066.h"

namespace rw {
namespace {

constexpr int StaticLimit = 4;
constexpr int MovieLayer = 5, StaticLayer = 4, CountLayer = 5;

void DrawWinsRemaining(Game& game) {
    WinsRemaining& wins = WinsOf(game);
    GameStage& stage = *game.Stage;
    host::Scenes& scenes = LayoutScenes(game);
    if (wins.winsRemainingMovie) {
        const double scale = scenes.GetSceneFloat("WINS_REMAINING_ANIM", "SCALE");
        stage.DrawMovie(*wins.winsRemainingMovie, 0, 0, MovieLayer, scale, scale, {}, nullptr, {});
        if (stage.MovieIsDone(*wins.winsRemainingMovie)) wins.winsRemainingMovie.reset();
    }
    const double scale = scenes.GetSceneFloat("WINS_REMAINING_STATIC", "SCALE");
    stage.DrawSprite(Cat(std::min(wins.winsRemaining, StaticLimit), "WinsRemaining"), 0, 0, StaticLayer, {}, nullptr, scale, scale);
    const Tree& meter = game.Settings2->Keys.Find("winsRemainingMeter");
    const double countScale = meter.Number("SCALE", 1);
    game.Slot->DrawString("WinsRemainingFont", std::to_string(wins.winsRemaining), meter.Number("X", 0), meter.Number("Y", 0), CountLayer,
                          Align::Center, {}, countScale, countScale, {});
}

// The meter stands where the platform would switch its free-games widget, so neither widget is touched.
void MessagesAndMeter(PlatformUI& self) {
    DrawMessageLines(self.game);
    if (self.game.InBonus()) DrawWinsRemaining(self.game);
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawSystemMessages = MessagesAndMeter;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
