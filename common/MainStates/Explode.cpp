// What the explode states of both generations share: their default members, the rewind of award parsing and the way out.
#include "common/MainStates/Explode.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {

std::string ExplodeSoundForSymbolType(ExplodeState& self, int symbol) {
    return Cat(self.game.Stage->GetSymbolName(symbol), "Explode");
}

std::optional<std::string> ExplodeMovieForPosition(ExplodeState& self, int reel, int segment) {
    Game& game = self.game;
    const std::string movie = Cat(game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]), "Explode");
    if (!SymbolSurface(game).MovieExists(movie)) return std::nullopt;
    return movie;
}

bool DrawExplodeMovieAtPosition(ExplodeState& self, int reel, int segment, std::string_view movie, bool oversize) {
    return self.game.Symbol->Animate(reel, segment, movie, oversize);
}

bool DrawCommonExplodeAtPosition(ExplodeState& self, int reel, int segment) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    const auto frame = [&game](std::string_view key) {
        const std::string path = Cat("PRESENTATION.EXPLODE.", key);
        const double size = game.LYT.Number(path);
        if (!(size > 0)) Fail("the layout's {} is {}: the shared explosion is scaled by its frame size", path, NumberText(size));
        return size;
    };
    const double width = frame("COMMON_WIDTH"), height = frame("COMMON_HEIGHT");
    const CellPoint& cell = settings.reel[reel][segment];
    game.Slot->DrawMovie("common_EXPLODE", cell.x - width / 2, cell.y - height / 2, game.Layer("SymbolAnimation") + 1,
                         settings.symbolWidth / width, settings.symbolHeight / height);
    if (self.explodeStart && game.Now() - *self.explodeStart > 0.375) game.VisibleSymbolAttr->Hide(reel, segment);
    return MovieDone(*game.Slot, "common_EXPLODE");
}

void ReadExplodeOversize(ExplodeState& self) {
    self.oversize = LayoutScenes(self.game).GetSceneString("PRESENTATION.EXPLODE", "OVERSIZE");
}

ExplodeState* StageExplodeState(Game& game) {
    Ref<State> found = game.States().Find("explode");
    if (!found) found = game.MainStates.Find("explode");
    return found ? found->TryAs<ExplodeState>() : nullptr;
}

void RewindExplodeMovie(Game& game, int reel, int segment) {
    if (ExplodeState* const explode = StageExplodeState(game))
        if (const std::optional<std::string> movie = explode->GetMovieForPosition(reel, segment)) game.Stage->RewindMovie(*movie);
}

bool MovieDone(Surface& surface, std::string_view movie) {
    return !surface.MovieExists(movie) || surface.MovieIsDone(movie);
}

std::string AfterExplosion(Game& game) {
    // Finish act answers the win cycle while the host plays a transition of its own; from here the win cycle would present
    // the act again, and pay it again, so the act waits here for the transition's end.
    if (game.TransitionPlaying) return "invalid";
    const std::string next = (*game.Utility().finishAct)(false);
    const auto results = game.GameResults.find(game.StageName());
    const bool over = results != game.GameResults.end() && game.Utility().CurrentAct >= results->second.acts.size() &&
                      !game.CurrentAct().nextStageKey && !game.RollupPlayer->IsRollingUp() && !game.CurrentTransition;
    if (next != "invalid" || !over) return next;
    // Nothing pops after the last act: its symbols stay, as after a last act without wins.
    game.VisibleSymbolAttr->ShowAll();
    game.StageState(&StageStates::spin)->GoToIdle();
    return "idle";
}

}  // namespace rw
