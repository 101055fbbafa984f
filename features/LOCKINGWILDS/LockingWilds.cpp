// The locked cells and their assets, read from GAME_FEATURE.LOCKING_WILDS_CONFIG, and the drawing that the pack's states
// and the bonus presentation share.
#include "features/LOCKINGWILDS/LockingWilds.h"

#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {

namespace {

// Keeps one record of the locked cells and their levels and answers for it to the rest of the
// pack. Load reads the assets and switches, then loads the two states if either stage locks.
// BuildUnlocked must size the matrices from the screen settings before a cell can lock; the
// locking state then sets a cell to level 1, and the upgrading state raises it. LockedLevel reads
// both matrices for those states, for the trimming of awards and for the win sounds.
constexpr std::string_view Tag = "GAME_FEATURE.LOCKING_WILDS_CONFIG";

void ReadAssets(Game& game, LockingWildsHelper& helper) {
    host::Scenes& scenes = LayoutScenes(game);
    // This runs at load and again on each layout refresh; without the clear, old assets would keep
    // their levels and the new ones would land behind them.
    helper.LockedAsset.clear();
    const Tree config = ConvertTableTypes(scenes.GetTagAsTable("GAME_FEATURE").At("LOCKING_WILDS_CONFIG").Clone());
    const Tree& locked = config.At("LOCKED_ASSET");
    // A list gives level n its nth entry; a single name fills level 1 alone, so levels 2 and 3
    // then get "" from LockedAssetOf.
    if (locked.IsTable())
        for (const Tree& asset : locked.Items()) helper.LockedAsset.push_back(std::string(asset.Text()));
    else if (!locked.IsAbsent())
        helper.LockedAsset.push_back(std::string(locked.Text()));
    helper.LockingAsset = scenes.GetSceneString(Tag, "LOCKING_ASSET");
    helper.DrawStatic = scenes.GetSceneBool(Tag, "DRAW_STATIC");
    helper.ScatterWilds = scenes.GetSceneBool(Tag, "SCATTER_WILDS");
    helper.UpgradePrefix = scenes.GetSceneString(Tag, "UPGRADING_PREFIX");
    helper.lockedSymbolAnimate = scenes.GetSceneBool(Tag, "USE_LOCKED_SYMBOL_ANIMATE");
    helper.winCycleAnimation = scenes.GetSceneBool(Tag, "USE_WINCYCLE_ANIMATION");
}

}  // namespace

void BuildUnlocked(Game& game) {
    LockingWildsHelper& helper = LockingWildsOf(game);
    helper.WildMatrix.clear();
    helper.WildMatrixCount.clear();
    for (const List<CellPoint>& reel : game.Settings2->reel) {
        List<bool>& locked = helper.WildMatrix.push_back({});
        List<int>& levels = helper.WildMatrixCount.push_back({});
        for (int row = 1; row <= reel.size(); ++row) {
            locked.push_back(false);
            levels.push_back(0);
        }
    }
}

namespace {

// The kept matrix has to go along with the locks: marks left from an earlier bonus would differ
// from the unlocked cells, and a locking state placed before its state would start on them.
void ResetWildMatrix(Game& game) {
    LockingWildsHelper& helper = LockingWildsOf(game);
    BuildUnlocked(game);
    helper.PreviousActWildMatrix.clear();
}

void OnRefreshLayout(Game& game, const EventArgs&) {
    ReadAssets(game, LockingWildsOf(game));
}

void Load(Game& game) {
    LockingWildsHelper& helper = LockingWildsOf(game);
    host::Scenes& scenes = LayoutScenes(game);
    helper.UpgradingWilds = scenes.GetSceneBool(Tag, "UPGRADING_WILDS");
    ReadAssets(game, helper);
    helper.ResetWildMatrix = ResetWildMatrix;
    helper.OnRefreshLayout = OnRefreshLayout;
    game.Event->Register("RefreshLayout", helper.OnRefreshLayout);
    // Both the stages and UpgradingWilds are set before the states load, because
    // MainUpgradingWilds inserts nothing when it finds UpgradingWilds false.
    const Stages stages = helper.stages = LockingStages(game);
    if (!stages.main && !stages.bonus) {
        game.Print(" <!> Warning: Locking Wilds - Not enabled for either stage, but declared as a feature? Check your layout.");
        return;
    }
    game.Load({"MainStates/MainLockingWilds", "MainStates/MainUpgradingWilds"});
}

const Module module{"LOCKINGWILDS", Load};

}  // namespace

Stages LockingStages(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    return {.main = scenes.GetSceneBool(Tag, "MAIN"), .bonus = scenes.GetSceneBool(Tag, "BONUS")};
}

// Returns the act's own matrix, not a copy: the locking state writes the kept matrix through this
// reference and later puts the act's own back.
Grid<bool>& ActWildMatrix(Game& game) {
    LockingWildsAct* const fields = game.CurrentAct().FindExt<LockingWildsAct>();
    if (!fields || !fields->WildMatrix) Fail("the {} stage's act {} has no WildMatrix", game.StageName(), game.Utility().CurrentAct);
    return *fields->WildMatrix;
}

LockingWildsHelper& LockingWildsOf(Game& game) {
    return game.Ext<LockingWildsHelper>();
}

int LockedLevel(Game& game, int reel, int row) {
    const LockingWildsHelper& helper = LockingWildsOf(game);
    if (!(game.InBonus() ? helper.stages.bonus : helper.stages.main)) return 0;
    const bool* const locked = FindCell(helper.WildMatrix, reel, row);
    const int* const level = FindCell(helper.WildMatrixCount, reel, row);
    // A cell missing from either matrix counts as unlocked. A locked cell with count 2 gives 2; an
    // unlocked one gives 0 whatever its count.
    return locked && *locked && level ? *level : 0;
}

std::string LockedAssetOf(Game& game, int level) {
    return LockingWildsOf(game).LockedAsset.ValueOr(level, "");
}

void DrawLockedAsset(Game& game, int reel, int row, std::string_view asset, host::Point scale, bool loop) {
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("SymbolAnimation");
    if (!LockingWildsOf(game).DrawStatic && stage.MovieExists(asset)) {
        const CellPoint& cell = game.Settings2->Cell(reel, row);
        stage.DrawMovie(asset, cell.x, cell.y, layer, scale.x, scale.y);
        // Rewound only after the draw, so the frame on which the movie is done still shows it.
        if (loop && stage.MovieIsDone(asset)) stage.RewindMovie(asset);
        return;
    }
    game.Symbol->Draw(reel, row, asset, layer, std::nullopt);
}

void DimForLocking(Game& game) {
    if (game.LYT.IsTrue("PRESENTATION.ANIMATE.SHOW_DIM")) game.MainStates.winCycle->DimNonWinningSymbols();
}

std::string WildAttribute(Game& game) {
    return std::string(game.LYT.Text("FEATURE.LOCKING_WILDS_CONFIG.WILD_ATTR", ""));
}

}  // namespace rw
