// The older generation's root: its modules in their order, then the main stage's defaults and the entry points that the host
// calls on it. Beside the current root it loads neither additional screens, fly-ups, the reel zoom, progressives, the reel
// spin sound nor the transition demo, and loads the super symbols, the tumbling and independent spinners and the explode
// state; its quality check asks whether super symbols are in use, not whether the game plays for real money; its stage start
// neither switches the spinner section nor launches the game on the prototype.
#include "common/Root.h"

#include "archive/Archive.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void CheckRequire(Game&, std::string_view) {}

// Super symbols are in use where the layout's indicator is a symbol's: below 10000.
bool SuperSymbolsInUse(Game& game) {
    const std::optional<double> indicator = game.LYT.FindNumber("SUPERSYMBOLS.INDICATOR_INDEX");
    return indicator && *indicator < 10000;
}

// The first symbol's win movie on the stage's own assets.
bool WinAnimationExists(Game& game) {
    const std::string symbol = game.Stage->GetSymbolName(1);
    return game.Stage->MovieExists(symbol) || game.Stage->MovieExists(Cat(symbol, "WinCycle"));
}

void CheckQualityLevel(Game& game) {
    if (game.winAnimationExists() || game.Ext<OlderGeneration>().superSymbolsInUse()) return;
    game.UseReducedPresentation(false);
    // Only the zooms wait for their records: the dims and the roll-up pop-up are set whatever the layout holds.
    for (const std::string_view path : {"PRESENTATION.ANIMATE.SHOW_DIM", "WINCYCLE.SHOW_DIM", "PRESENTATION.ROLLUP_POPUP"})
        game.LYT.Set(path, true);
}

// A zoom whose record the layout lacks stays unset.
void SetWhereRecordIs(Tree& lyt, std::string_view path, bool value) {
    if (lyt.Has(path.substr(0, path.rfind('.')))) lyt.Set(path, value);
}

void OverrideMobileOpTags(Game& game) {
    if (game.Ext<OlderGeneration>().superSymbolsInUse()) {
        SetWhereRecordIs(game.LYT, "PRESENTATION.ANIMATE.ZOOM.ZOOM", false);
        SetWhereRecordIs(game.LYT, "WINCYCLE.ZOOM.ZOOM", false);
        game.LITE = false;
        return;
    }
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (winCycle && winCycle->AnimatedWinbox) game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
}

void OnBetMultiplierChange(StageUtility& self) {
    Game& game = self.game;
    if (root::MayChime(game)) game.Slot->PlaySound(Cat("LineSelect", game.Random(1, 9)));
    game.Utility().timer = game.Now();
}

void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    game.Event->Trigger("OnStageStart:Main");
    StageUtility& stage = game.Utility();
    if (!stage.symbolAttr) stage.BuildSymbolAttr();
    game.Event->TriggerOnCondition("JustBootedUp", self.justBootedUp);
    if (self.justBootedUp) self.LYTOverride();
    self.justBootedUp = false;
}

// Restarts an underscore that the music had started, and makes the paylines' materials.
void OnGameLaunch(StageUtility& self) {
    Game& game = self.game;
    if (self.UnderscoreVoice && !game.Stage->IsSoundPlaying("Underscore"))
        self.UnderscoreVoice = game.Stage->PlaySound("Underscore", "loop");
    root::InitializePaylineMaterials(game);
}

void Load(Game& game) {
    game.MainUtility = game.Make<StageUtility>();
    OlderGeneration& older = game.Ext<OlderGeneration>();
    older.checkRequire = CheckRequire;
    game.Load({"Library/Debug",
               "Library/State",
               "TransitionState",
               "Library/Bignum",
               "Library/Events",
               "Library/Helper",
               "SystemText",
               "Library/Layout",
               "Library/Banners",
               "Library/Bet",
               "Library/Color",
               "Library/DirectInputKeys",
               "Library/Formatting",
               "Library/Gaffe",
               "Library/Replay",
               "Library/IntelliSymbols",
               "Library/SuperSymbols",
               "Library/Reel",
               "Library/Rollup",
               "Library/SpinnerConfig",
               "Library/Symbol",
               "Library/UIButton",
               "Library/Sound",
               "Library/ShadowState",
               "Platform",
               "RollupPlayer",
               "ReelTumbler",
               "IndependentReelSpinner",
               "ReelSpinner",
               "VisibleSymbolAttr",
               "UnderscoreMusic"});
    game.Load({"MainStates/MainIdle", "MainStates/MainWait", "MainStates/MainPaytable", "MainStates/MainLowCredits", "MainStates/MainSpin",
               "MainStates/MainAnimate", "MainStates/MainPreshow", "MainStates/MainWinCycle", "MainStates/MainPaylineSelect",
               "MainStates/MainExplode", "MainStates/MainBell", "MainStates/MainReturnFromBonus",
               "MainStates/MainReturnFromBonusWinCycle"});
    game.Load({"MainUtility/MainCommonRender", "MainUtility/MainDrawSymbols", "MainUtility/MainParseAwards", "MainUtility/MainFinishAct",
               "MainUtility/MainNewBet", "MainUtility/MainStackCheck", "MainUtility/MainPrintAwardList", "MainUtility/MainDescribeAward",
               "MainUtility/MainGotoWinCycle", "MainUtility/MainPrepStage", "MainUtility/MainCashPrompt"});
    game.Load("Transitions");

    // Every module has loaded, so these defaults overwrite whatever a module gave the same members.
    StageUtility& main = *game.MainUtility;
    root::SetMainUtilityDefaults(main);
    main.UnderscoreVoice = {};
    root::SetMainGlobals(game);

    main.GetCurrentAct = root::GetCurrentAct;
    main.GetNumberOfLines = root::GetNumberOfLines;
    main.GetBet = root::GetBet;
    main.OnStageStart = OnStageStart;
    main.OnGameLaunch = OnGameLaunch;
    main.OnBetLevelChange = root::OnBetLevelChange;
    main.OnBetMultiplierChange = OnBetMultiplierChange;
    main.LYTOverride = root::LYTOverride;
    older.superSymbolsInUse = SuperSymbolsInUse;
    game.winAnimationExists = WinAnimationExists;
    game.checkQualityLevel = CheckQualityLevel;
    game.overrideMobileOpTags = OverrideMobileOpTags;

    // The main start-up of the family and game: it runs once the framework stands, and before the bonus copies.
    game.Load("Main");
}

const Module module{"Root", Load};
const Module main{"Main"};

}  // namespace
}  // namespace rw
