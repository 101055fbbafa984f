// With USE_LOOP_IN_WINCYCLE the win cycle loops the block's win movie on every award, and draws none of the nine cells.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/WinCycle.h"
#include "features/EXPLODINGWILDS/ExplodingWilds.h"

namespace rw {
namespace {

void DrawAward(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const Award& award) {
    previous(self, award);
    Game& game = self.game;
    const ExplodingWilds* const wilds = TriggeredExplodingWilds(game);
    if (!wilds) return;
    std::optional<BlockZoom> zoom;
    if (game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM") && !game.TransitionPlaying) {
        const ExplodingWilds::Cell corner = wilds->TopLeft();
        const host::Point scale = self.GetScale(wilds->AnimateMovie);
        zoom = BlockZoom{scale, self.GetOffset(corner.reel, corner.segment, scale.x, scale.y, wilds->AnimateMovie)};
    }
    const bool playing = DrawBlockWinMovie(game, *wilds, zoom);
    // The next award's drawing rewinds it, so it loops.
    if (!playing) self.MoviesToRewind.insert(wilds->AnimateMovie);
}

void DrawTexture(Previous<&WinCycle::DrawTexture> previous, WinCycle& self, int reel, int segment) {
    const ExplodingWilds* const wilds = TriggeredExplodingWilds(self.game);
    if (wilds && wilds->InBlock(reel, segment)) return;
    previous(self, reel, segment);
}

void Load(Game& game) {
    if (!LayoutScenes(game).GetSceneBool("GAME_FEATURE.EXPLODING_WILDS_CONFIG", "USE_LOOP_IN_WINCYCLE")) return;
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawAward.Wrap(DrawAward);
    winCycle.DrawTexture.Wrap(DrawTexture);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
