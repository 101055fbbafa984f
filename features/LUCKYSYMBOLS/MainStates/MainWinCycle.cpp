// The win cycle keeps the borders and numbers over the animating lucky symbols, and after the roll-up plays the
// multiplier's loop sound, which fades out over three seconds.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

bool Zoom(Game& game) {
    return game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM");
}

void FadeLoopSound(Game& game, std::string_view sound) {
    LuckyStage& loop = game.Utility().Ext<LuckyStage>();
    if (game.RollupPlayer->IsRollingUp()) {
        loop.loopVolume = 1;
        return;
    }
    if (loop.loopFadeTimer <= 0) loop.loopFadeTimer = game.Now();
    loop.loopVolume = 1 - (game.Now() - loop.loopFadeTimer) / loop.loopFadeFactor;
    if (loop.loopVolume <= 0) game.Stage->StopSound(sound);
}

Ref<State> Cycle(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    LuckyStage& lucky = Lucky(game);
    lucky.DrawLuckyAnticipationOutro(4);
    if (!game.RollupPlayer->IsRollingUp()) lucky.PlayLuckyLoop();
    if (!Zoom(game)) {
        lucky.DrawLuckySymbolBordersLoop(5);
        lucky.DrawLuckySymbolNumbersLoop(6);
    }
    lucky.MultiplierName = Cat(MultiplierText(game), "xMultiplierLoop");
    FadeLoopSound(game, lucky.MultiplierName);
    return previous(self);
}

// Movies are drawn through the symbol animation, so that a lucky one carries its number, following the zoom. Every movie
// goes on the win-cycle layer, whatever layer the caller asks for.
void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view movie, std::optional<int>) {
    Game& game = self.game;
    host::Point scale{1, 1}, add{0, 0};
    int depth = game.Layer("SymbolAnimation");
    if (Zoom(game) && !game.TransitionPlaying) {
        scale = self.GetScale(movie);
        depth = game.Layer("SymbolAnimation") + 1;
        add = self.GetOffset(reel, segment, scale.x, scale.y, movie);
    }
    GameStage& stage = *game.Stage;
    if (!stage.MovieExists(movie)) {
        game.Symbol->AnimateStatic(reel, segment, movie, false, depth, scale.x, scale.y, add.x, add.y);
        return;
    }
    const bool playing = game.Symbol->Animate(reel, segment, movie, false, depth, scale.x, scale.y, add.x, add.y);
    if (!playing && movie != stage.GetSymbolName(stage.GetBonusSymbol())) self.MoviesToRewind.insert(std::string(movie));
}

void Load(Game& game) {
    game.MainStates.winCycle = extendWithId(game.MainStates.winCycle, "LuckySymbols.winCycle");
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.exec.Wrap(Cycle);
    winCycle.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
