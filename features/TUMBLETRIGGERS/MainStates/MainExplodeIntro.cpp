// "explodeIntro", before every "explode": the activators play their movies while the character's rumble starts and the
// reels dim; the cells that will explode are listed, each with a numbered copy of its symbol's explode movie.
#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "features/TUMBLETRIGGERS/TumbleTriggers.h"

namespace rw {
namespace {

// ActivatorReels and ActivatorNames are matched by position: if the reels are 1, 3, 5, reel 3
// takes the second name. A reel not listed, or one without a name, gets an empty string, and its
// activator counts as finished at once.
std::string GetAnimateMovie(ExplodeIntro& self, int reel) {
    const TumbleTriggers& config = TriggersOf(self.game);
    for (int k = 1; k <= config.ActivatorReels.size(); ++k)
        if (config.ActivatorReels[k] == reel) return config.ActivatorNames.ValueOr(k, "");
    return "";
}

void FadeDimIn(ExplodeIntro& self) {
    Game& game = self.game;
    // Rises from 0 to 1, the reverse of the explode state's fade: with a dimTimer of 2, half a
    // second in gives 0.25. A dimTimer of 0 or less means full dim at once.
    const double alpha = self.dimTimer > 0 ? (game.Now() - self.DimStartTime) / self.dimTimer : 1;
    DrawReelFade(game, std::clamp(alpha, 0.0, 1.0));
}

bool AnimateSymbols(ExplodeIntro& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (game.Now() > self.DimStartTime) {
        // The idle flag also serves as the once-only guard: the first frame past DimStartTime
        // plays the sound and clears it, which stops the idle loop under the rumble.
        if (DrawCharacterIdle(game)) {
            stage.PlaySound("RumbleIntro");
            DrawCharacterIdle(game) = false;
        }
        const host::Point scale = StageScaleOf(game);
        stage.DrawMovie("RumbleIntro", 0, 0, game.Layer("CharacterIdle"), scale.x, scale.y);
        if (TriggersOf(game).ShowDim) {
            self.FadeDimIn();
            TriggerExplodeOf(game).DrawSymbolStaticsOverDim();
        }
    }
    // With no activator on the reels this stays true, and the intro ends on its first frame.
    bool done = true;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            if (!ActivatorAt(game, reel, segment)) continue;
            game.VisibleSymbolAttr->Hide(reel, segment);
            done = false;
            const std::string movie = self.GetAnimateMovie(reel);
            if (movie.empty() || !game.Symbol->Animate(reel, segment, movie, false)) {
                if (!movie.empty()) self.MoviesToRewind.insert(movie);
                done = true;
            }
        }
    return done;
}

void OnStateStart(ExplodeIntro& self, State*) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const TumbleTriggers& config = TriggersOf(game);
    const double start = Needed(config.IntroStartTimer, "TRIGGER_INTRO_START_TIMER");
    stage.PlaySound("SpecialFeature");
    // The dim is timed to be complete as the activator's movie ends. For a movie of 3 seconds and
    // a start of 1, entering at 20 starts the dim at 21 and completes it at 23.
    self.dimTimer = stage.GetMovieDuration(stage.GetSymbolName(Needed(config.ActivatorSymbol, "ACTIVATOR_SYMBOL"))) - start;
    self.DimStartTime = game.Now() + start;
    stage.RewindMovie("RumbleIntro");
    self.MovieIncrements.clear();
    List<ExplodeCell>& cells = TriggerExplodeOf(game).SymbolsToExplode;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            if (!ExplodesAt(game, reel, segment)) continue;
            const std::string name = stage.GetSymbolName(game.Utility().VisibleSymbols[reel][segment]);
            // Playback is tracked by movie name, so equal symbols need separate copies to explode
            // at different times. Two cells of a symbol "A" get "AExplode1" and "AExplode2";
            // clearing the counts above restarts the numbers at 1 for each intro.
            const std::string movie = Cat(name, "Explode", ++self.MovieIncrements[name]);
            cells.push_back({.reel = reel, .segment = segment, .movieName = movie});
            stage.RewindMovie(movie);
        }
}

Ref<State> IntroFrame(ExplodeIntro& self) {
    StageUtility& utility = self.game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    if (self.AnimateSymbols()) return self.DeriveNextState(self.GetNextState());
    return self.DeriveNextState(self.Name);
}

void OnStateEnd(ExplodeIntro& self, State*) {
    Game& game = self.game;
    // Undoes the hiding done by AnimateSymbols; the explode state then hides its own cells as they
    // start.
    game.VisibleSymbolAttr->ShowAll();
    for (const std::string& movie : self.MoviesToRewind) game.Stage->RewindMovie(movie);
    // Needed when the activators finish before DimStartTime, as the flag is then still set and the
    // idle loop would be drawn together with the rumble.
    DrawCharacterIdle(game) = false;
}

void Load(Game& game) {
    const Ref<ExplodeIntro> intro = game.ShadowState->InsertBefore<ExplodeIntro>({"explode"}, BothStages, "explodeIntro", IntroFrame);
    intro->OnStateStart = OnStateStart;
    intro->OnStateEnd = OnStateEnd;
    intro->AnimateSymbols = AnimateSymbols;
    intro->FadeDimIn = FadeDimIn;
    intro->GetAnimateMovie = GetAnimateMovie;
}

const Module module{"MainStates/MainExplodeIntro", Load};

}  // namespace
}  // namespace rw
