// "lockingWilds", next to the layout's STATE: the wilds that the act marks and that are not yet locked play the one locking
// movie together, and lock as it ends. Placed before its state, it locks the wilds of the act kept at an earlier test:
// before "spin", those of the previous free game.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "features/LOCKINGWILDS/LockingWilds.h"

namespace rw {
namespace {

constexpr std::string_view Tag = "GAME_FEATURE.LOCKING_WILDS_CONFIG";

// Calls the visitor for every cell of the stage's reels that the matrix marks and that holds no locked wild yet.
template <class Visitor>
void ForNewWilds(Game& game, const Grid<bool>& matrix, Visitor visit) {
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int row = 1; row <= stage.GetSegmentCount(reel); ++row) {
            const bool* const marked = FindCell(matrix, reel, row);
            if (marked && *marked && LockedLevel(game, reel, row) == 0) visit(reel, row);
        }
}

bool HasNewWilds(Game& game, const Grid<bool>& matrix) {
    bool found = false;
    ForNewWilds(game, matrix, [&found](int, int) { found = true; });
    return found;
}

// Whether a kept matrix differs from the locked cells anywhere.
bool DiffersFromLocked(Game& game, const Grid<bool>& kept) {
    const LockingWildsHelper& helper = LockingWildsOf(game);
    for (int reel = 1; reel <= kept.size(); ++reel)
        for (int row = 1; row <= kept[reel].size(); ++row) {
            const bool* const locked = FindCell(helper.WildMatrix, reel, row);
            if (kept[reel][row] != (locked && *locked)) return true;
        }
    return false;
}

bool EntryCondition(LockingWildsState& self, std::string_view) {
    Game& game = self.game;
    if (!self.before) return HasNewWilds(game, ActWildMatrix(game));
    LockingWildsHelper& helper = LockingWildsOf(game);
    if (helper.PreviousActWildMatrix.empty()) {
        helper.PreviousActWildMatrix = ActWildMatrix(game);
        return false;
    }
    if (DiffersFromLocked(game, helper.PreviousActWildMatrix)) return true;
    helper.PreviousActWildMatrix = ActWildMatrix(game);
    return false;
}

void OnStateStart(LockingWildsState& self, State*) {
    Game& game = self.game;
    LockingWildsHelper& helper = LockingWildsOf(game);
    game.Stage->PlaySound(helper.LockingAsset);
    // A main stage that locks before any bonus has begun starts from every cell unlocked.
    if (helper.WildMatrix.empty()) BuildUnlocked(game);
    if (self.before) {
        Grid<bool>& matrix = ActWildMatrix(game);
        self.ownMatrix = matrix;
        matrix = helper.PreviousActWildMatrix;
    }
    self.active = true;
    game.Stage->RewindMovie(helper.LockingAsset);
    game.Print("DOING ON STATE START");
}

// A locking movie that the stage lacks has nothing to wait for.
bool LockingMovieDone(Game& game) {
    GameStage& stage = *game.Stage;
    const std::string& movie = LockingWildsOf(game).LockingAsset;
    return !stage.MovieExists(movie) || stage.MovieIsDone(movie);
}

// The locked wild's movie at the scales of the animations, or of the bonus symbols where the animations do not scale.
host::Point LockingScale(Game& game) {
    const Settings& settings = *game.Settings2;
    if (settings.animationsShouldScale) return {settings.horizontalAnimationScale, settings.verticalAnimationScale};
    return {settings.BonusStageSymbolWidth.value_or(1), settings.BonusStageSymbolHeight.value_or(1)};
}

void LockWilds(LockingWildsState& self) {
    Game& game = self.game;
    DimForLocking(game);
    LockingWildsHelper& helper = LockingWildsOf(game);
    Animate& animate = *game.StageState(&StageStates::animate);
    Animate& bonusAnimate = game.BonusStates.animate ? *game.BonusStates.animate : animate;
    bool waiting = false;
    ForNewWilds(game, ActWildMatrix(game), [&](int reel, int row) {
        waiting = true;
        game.VisibleSymbolAttr->Hide(reel, row);
        bonusAnimate.animatestarttimer = game.Now();
        bonusAnimate.DrawSymbolMovieAtPosition(reel, row, helper.LockingAsset);
        if (!LockingMovieDone(game)) return;
        game.VisibleSymbolAttr->Show(reel, row);
        helper.WildMatrix[reel][row] = true;
        helper.WildMatrixCount[reel][row] = 1;
        DrawLockedAsset(game, reel, row, LockedAssetOf(game, 1), LockingScale(game), false);
        self.active = false;
    });
    if (!waiting) self.active = false;
}

Ref<State> LockingFrame(LockingWildsState& self) {
    StageUtility& utility = self.game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    if (!self.active) return self.DeriveNextState(self.GetNextState());
    self.LockWilds();
    return self.DeriveNextState(self.Name);
}

void OnStateEnd(LockingWildsState& self, State*) {
    Game& game = self.game;
    LockingWildsHelper& helper = LockingWildsOf(game);
    if (self.before && self.ownMatrix) {
        Grid<bool>& matrix = ActWildMatrix(game);
        matrix = *self.ownMatrix;
        helper.PreviousActWildMatrix = matrix;
        self.ownMatrix.reset();
    }
    game.Stage->RewindMovie(helper.LockingAsset);
    game.Print("DOING ON STATE END");
    self.active = false;
}

void Load(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    const Stages stages = LockingStages(game);
    const std::string state = scenes.GetSceneString(Tag, "STATE");
    const std::string placement = scenes.GetSceneString(Tag, "BEFORE_AFTER");
    Ref<LockingWildsState> locking;
    if (placement == "AFTER")
        locking = game.ShadowState->InsertAfter<LockingWildsState>({state}, stages, "lockingWilds", LockingFrame);
    else if (placement == "BEFORE")
        locking = game.ShadowState->InsertBefore<LockingWildsState>({state}, stages, "lockingWilds", LockingFrame);
    if (!locking) return;
    locking->before = placement == "BEFORE";
    locking->EntryCondition = EntryCondition;
    locking->OnStateStart = OnStateStart;
    locking->OnStateEnd = OnStateEnd;
    locking->LockWilds = LockWilds;
    game.ShadowStates["LockingWilds"] = locking;
}

const Module module{"MainStates/MainLockingWilds", Load};

}  // namespace
}  // namespace rw
