/*
 * Looks up one corner among the layout's scenes, picked by the bonus flag, and overwrites the
 * strip's start with it, so the latest call on a Settings object decides.
 */
#include "common/Library/StageReelStrip.h"

#include "common/Game.h"

namespace rw {

void PlaceReelStripForStage(Settings& settings, bool bonus) {
    Game& game = settings.game;
    host::Scenes& scenes = LayoutScenes(game);
    if (bonus) {
        settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "BONUS_X"), scenes.GetSceneY("REELS_TOP_LEFT", "BONUS_Y")};
        game.Print("Loading bonus reel strip positions");
    } else {
        settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
        game.Print("Loading main reel strip positions");
    }
}

}  // namespace rw
