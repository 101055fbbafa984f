// Over the platform's background, looping character movies: two in the main stage, one in the free games. The main
// stage's two stand at each other's settings points: the tail at the eye's, the eye at the tail's.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM096/QIM096.h"

namespace rw {
namespace {

void DrawCharacter(Game& game, std::string_view movie, const MoviePoint& at) {
    GameStage& stage = *game.Stage;
    const double bridge = GetCrossbridgeScale(game);
    stage.DrawMovie(movie, at.x, at.y, at.z, at.ScaleX * bridge, at.ScaleY * bridge);
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
}

void DrawWithCharacters(PlatformUI& self, std::optional<int> layer) {
    Game& game = self.game;
    self.Ext<QIM096Background>().family_DrawAppBackground(self, layer);
    const QIM096Settings& points = ActiveSettings(game).Ext<QIM096Settings>();
    if (game.StageName() == "Main") {
        DrawCharacter(game, "BrelkinTail", points.BrelkinEye);
        DrawCharacter(game, "BrelkinEye", points.BrelkinTail);
    } else {
        DrawCharacter(game, "Cindrel", points.Cindrel);
    }
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Ext<QIM096Background>().family_DrawAppBackground = ui.DrawAppBackground.Get();
    ui.DrawAppBackground = DrawWithCharacters;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
