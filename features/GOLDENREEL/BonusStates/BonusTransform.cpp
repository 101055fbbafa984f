// "transform" of the bonus stage: on every golden reel, each cell whose symbol has a transform movie plays it and becomes the
// split symbol; then the act's awards are presented. No input ends it early.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/GOLDENREEL/GoldenReel.h"

namespace rw {
namespace {

// True while a cell's movie plays.
bool TransformCells(GoldenTransform& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GoldenReelStage& golden = GoldenReelsOf(game);
    Surface& owner = SymbolSurface(game);
    bool playing = false;
    for (int reel = 1; reel <= golden.GoldenReels.size(); ++reel) {
        if (!golden.GoldenReels[reel]) continue;
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) {
            // A reference into the table, so the assignment below changes the cell itself. The
            // name is taken before that, and the movie and sound follow the old symbol.
            int& symbol = utility.VisibleSymbols[reel][segment];
            const std::string name = game.Stage->GetSymbolName(symbol);
            const std::string movie = Cat(name, "Transform");
            if (!owner.MovieExists(movie)) continue;
            game.VisibleSymbolAttr->Hide(reel, segment);
            if (game.Symbol->Animate(reel, segment, movie, false)) {
                playing = true;
            } else {
                // Rewinding waits for OnStateEnd, because cells with the same symbol share one
                // movie and a rewind here would start it again under the others.
                self.MoviesToRewind.insert(movie);
                // A symbol without an entry keeps its own.
                if (golden.splitSymbolIndex)
                    if (const auto split = golden.splitSymbolIndex->find(symbol); split != golden.splitSymbolIndex->end())
                        symbol = split->second;
            }
            // For a symbol named "Bell" this is "FGBellTransform". It is asked for in every frame,
            // hence the call that plays it once.
            const std::string sound = Cat("FG", name, "Transform");
            game.Stage->PlaySoundOnce(sound);
        }
    }
    return playing;
}

Ref<State> Frame(GoldenTransform& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GoldenReelStage& golden = GoldenReelsOf(game);
    // Set before CommonRender runs below, which draws the golden art, so the art is up to date in
    // this same frame.
    golden.ReelsTurnedGolden = golden.GoldenReels;
    std::string next = self.Name;
    // Without a golden reel or a transform movie this is false at once, and the state lasts a
    // single frame.
    if (!TransformCells(self)) {
        game.VisibleSymbolAttr->UpdateAll();
        next = self.DetermineNextState();
    }
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    // The next state is chosen before the drawing but returned after it, so the last frame is
    // still drawn in full.
    return self.DeriveNextState(next);
}

// The act's awards come first, then any further act, and only then the end of the game.
std::string DetermineNextState(GoldenTransform& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!game.CurrentAct().awards.empty()) return (*utility.parseAwards)();
    // With three acts, a CurrentAct of 1 or 2 goes on to finishAct, and 3 falls through to idle.
    if (utility.CurrentAct < game.GameResults.at(std::string(game.StageName())).acts.size()) return (*utility.finishAct)(true);
    if (game.Autoplay) game.Autoplay->TimeOfLastSpin = game.Now();
    if (!game.InBonus()) game.SystemText->Update->GameOver();
    return "idle";
}

void OnStateEnd(GoldenTransform& self, State*) {
    Surface& owner = SymbolSurface(self.game);
    // The exchange empties the set, so the next spin starts with nothing left to rewind.
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) owner.RewindMovie(movie);
}

void Load(Game& game) {
    if (!game.BonusUtility) return;
    const Ref<GoldenTransform> transform = game.Make<GoldenTransform>("transform");
    transform->exec = Frame;
    transform->DetermineNextState = DetermineNextState;
    transform->OnStateEnd = OnStateEnd;
    // The golden spin state returns this name after every free spin, so the two must match.
    game.BonusStates["transform"] = transform;
}

const Module module{"BonusStates/BonusTransform", Load};

}  // namespace
}  // namespace rw
