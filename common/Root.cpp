// The framework's root: the global tables, then the framework's modules in their order, then the main stage's defaults
// and the entry points that the host calls on it.
#include "common/Root.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Bignum.h"
#include "common/Library/Events.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/StageNames.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "host/Host.h"

namespace rw {
namespace {

// The root's own memory.
struct StartUp {
    // The main stage's spinner section, and the layout table that it was taken from: the bonus puts its own section in its
    // place, and a table built since has none remembered yet.
    Tree mainSpinner, mainSpinnerTable;
    // OnBetLevelChange raises this on its first call, which is how that call alone stays silent
    // and leaves BetLevelChanged as it was.
    bool betLevelChangedBefore = false;
};

}  // namespace

const Tree& MainSpinner(Game& game) {
    StartUp& startUp = game.Ext<StartUp>();
    // The table is the key, not its SPINNER entry: while the same table is in force the remembered
    // section is returned, even after the bonus has put another one under that name.
    if (!(startUp.mainSpinnerTable == game.LYT)) {
        startUp.mainSpinnerTable = game.LYT;
        startUp.mainSpinner = game.LYT.At("SPINNER");
    }
    return startUp.mainSpinner;
}

namespace root {

int GetNumberOfLines(StageUtility& self) {
    return self.game.Stage->GetActivePaylines();
}

Money GetBet(StageUtility& self) {
    return self.game.Stage->GetBet();
}

// An Error, not null, before the first result.
host::Act* GetCurrentAct(StageUtility& self) {
    Game& game = self.game;
    // The act index comes from the record in play and not from self, so that it fits the result it
    // is applied to. It counts from 1, the value that the defaults give it.
    return &game.CurrentResult().acts[game.Utility().CurrentAct];
}

}  // namespace root

namespace {

// The record in play gets its symbol attributes here, while self supplies the boot flag and the
// override hooks.
void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    game.Event->Trigger("OnStageStart:Main");
    StageUtility& stage = game.Utility();
    if (!stage.symbolAttr) stage.BuildSymbolAttr();
    // MainSpinner is evaluated before the write. On a newly built table it therefore reads the
    // table's own section and puts the same one back; after a bonus it returns the remembered one.
    game.LYT.SetAt("SPINNER", MainSpinner(game));
    // The event needs the flag as it stood on entry, so it is triggered before the flag is cleared
    // at the end.
    game.Event->TriggerOnCondition("JustBootedUp", self.justBootedUp);
    if (self.justBootedUp) {
        // The layout is adjusted before any launch step runs. A prototype gets its launch hooks
        // from here, the main record's first and then the bonus record's.
        self.LYTOverride();
        if (game.IsPrototype()) {
            self.OnGameLaunch();
            game.BonusUtility->OnGameLaunch();
        }
    }
    self.justBootedUp = false;
}

void OnGameLaunch(StageUtility& self) {
    Game& game = self.game;
    // An underscore that is already sounding is left alone; otherwise the layout's flag is the
    // condition for the start event.
    if (!game.Stage->IsSoundPlaying(game.UnderscoreMusic->GetUnderscoreName()))
        game.Event->TriggerOnCondition("UnderScoreMusic:Start", game.LYT.IsSet("SOUND.START_BASE_UNDERSCORE_ON_START"));
    self.InitializeShaders();
    // Called through the hook and not directly, so that a layer that replaces the body in
    // StageNames is obeyed.
    game.Ext<StageNames>().OptimizeCallsToC();
}

void OptimizeCallsToC(Game& game) {
    // The main stage must exist by launch; only the bonus stage may be absent.
    game.MainStage->name = "Main";
    if (game.BonusStage) game.BonusStage->name = "Bonus";
}

}  // namespace

namespace root {

bool MayChime(Game& game) {
    SlotObject& slot = *game.Slot;
    // The position is asked only while the sound plays. At a state time of 0.4, LineSelect10 at
    // 0.02 gives false, while at 0.05, or not playing, it gives true. A state time of exactly 0.3
    // is still too early.
    const bool chiming = slot.IsSoundPlaying("LineSelect10") && slot.GetSoundPosition("LineSelect10") < 0.05;
    return game.StateTime() > 0.3 && !chiming;
}

void OnBetLevelChange(StageUtility& self, std::optional<int> level) {
    Game& game = self.game;
    // The exchange returns the old flag and raises it in one step: the first call gets false and
    // so counts as first, and later calls get true.
    const bool first = !std::exchange(game.Ext<StartUp>().betLevelChangedBefore, true);
    if (!first) game.MainUtility->BetLevelChanged = true;
    // An empty level is unequal to 1, so a call without a level shows the banner and turns the
    // feature off, just as level 2 does.
    game.BannerManager->EnableBanner("VorpelBanner", level != 1);
    game.Slot->ToggleFeature(level == 1);
    // MayChime must be asked before the timer is set below, because it measures the time since the
    // last change; the other order would silence every chime.
    if (!first && MayChime(game)) game.Slot->PlaySound("LineSelect1");
    // Silent changes restart the timer too, so a rapid run of them stays silent until a pause of
    // more than 0.3 seconds.
    game.Utility().timer = game.Now();
}

void LYTOverride(StageUtility& self) {
    // This order matters: the quality check can turn on the win cycle's AnimatedWinbox, and the
    // operator tags read that member to decide on WINCYCLE.SHOW_WINBOX.
    self.game.checkQualityLevel();
    self.game.overrideMobileOpTags();
}

bool WinAnimationExists(Game& game) {
    // Symbol 1 stands for the whole set; the other symbols are not looked at. If its name were
    // "A", the last movie tried would be "AWinCycle", on the stage only.
    const std::string symbol = game.Stage->GetSymbolName(1);
    return game.Slot->MovieExists(symbol) || game.Stage->MovieExists(symbol) || game.Stage->MovieExists(Cat(symbol, "WinCycle"));
}

}  // namespace root

namespace {

using root::MayChime;

void OnBetMultiplierChange(Previous<&StageUtility::OnBetMultiplierChange> previous, StageUtility& self) {
    previous(self);
    Game& game = self.game;
    if (MayChime(game)) {
        // A draw of 4 plays LineSelect4. LineSelect10, the sound that MayChime watches, lies
        // outside the range.
        game.Slot->PlaySound(Cat("LineSelect", game.Random(1, 9)));
        const ProgressiveHelper& progressive = *game.ProgressiveHelper;
        if (game.PROGRESSIVE_ENABLED && progressive.IsEligible() && progressive.playBetChangeSound) {
            // A sound left from the previous change is stopped first, so that each audible change
            // starts it afresh.
            if (game.Slot->IsSoundPlaying("common_ProgressiveBetChange")) game.Slot->StopSound("common_ProgressiveBetChange");
            game.Slot->PlaySound("common_ProgressiveBetChange");
        }
    }
    game.Utility().timer = game.Now();
}

void ReloadSettings(Previous<&PlatformSettings::Reload> previous, PlatformSettings& self, bool swappingStages) {
    // The earlier body reloads the settings first, with the swap flag passed on; the progressive
    // layout then follows on every reload, swap or not.
    previous(self, swappingStages);
    self.game.LoadProgressiveLYT();
}

// A game without win movies for its symbols gets the reduced presentation.
void CheckQualityLevel(Game& game) {
    if (!game.winAnimationExists()) game.UseReducedPresentation();
    // This comes after the reduced presentation, which may just have set both zoom flags to true;
    // in the other order they would end up on.
    if (game.host.metaGame && game.host.metaGame->RAZ()) {
        game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", false);
        game.LYT.Set("WINCYCLE.ZOOM.ZOOM", false);
    }
}

}  // namespace

void Game::UseReducedPresentation(bool intoMissingRecords) {
    LITE = true;
    // A game may have no win-cycle state; the layout flags further down are set all the same.
    if (const Ref<WinCycle> winCycle = MainStates.winCycle) {
        winCycle->CycleLength = 2;
        winCycle->ShowPaylines = false;
        winCycle->AnimatedWinbox = true;
        winCycle->WinBoxSize = {.Width = 256, .Height = 256};
        winCycle->ContinuousAnimation = false;
        winCycle->CelebrationMovie = "MobileCelebration_Common";
    }
    // Each flag is written only where its parent record exists, unless the caller asks for missing
    // ones too. For "WINCYCLE.ZOOM.ZOOM" the record tested is "WINCYCLE.ZOOM"; for
    // "PRESENTATION.ROLLUP_POPUP" it is "PRESENTATION".
    for (const std::string_view path : {"PRESENTATION.ANIMATE.ZOOM.ZOOM", "PRESENTATION.ANIMATE.SHOW_DIM", "WINCYCLE.ZOOM.ZOOM",
                                        "WINCYCLE.SHOW_DIM", "PRESENTATION.ROLLUP_POPUP"})
        if (intoMissingRecords || LYT.Has(path.substr(0, path.rfind('.')))) LYT.Set(path, true);
}

namespace {

void OverrideMobileOpTags(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    // The flag is only ever raised here; without an animated win box the layout's own value
    // stands.
    if (winCycle && winCycle->AnimatedWinbox) game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
}

}  // namespace

// Materials live on each of the host's screens that draws the game's symbols and paylines.
List<host::Material*> root::MakeMaterial(Game& game, std::string_view key, std::string_view shader) {
    List<host::Material*> materials;
    // Absent screens and screens that return no material are skipped, so the list holds no nulls
    // but may be empty; callers loop over it and never index it.
    for (host::Screen* screen : {game.host.Stage("Main"), game.host.Stage("Bonus"), game.host.shared})
        if (host::Material* const material = screen ? screen->RenderAttrs(key, shader) : nullptr) materials.push_back(material);
    return materials;
}

void root::InitializePaylineMaterials(Game& game) {
    const Tree& lyt = game.LYT;
    if (!lyt.IsSet("PRESENTATION.ANIMATED_PAYLINES")) return;
    const std::string shader(lyt.Text("PRESENTATION.PRESHOW.PAYLINE_SHADER_ID"));
    // The shader takes the tail's inverse; a tail of no length gives it an infinite one, which draws no tail.
    const double tail = lyt.Number("PRESENTATION.PRESHOW.TAIL_LENGTH");
    // Lines count from 1, so three active lines set up PAYLINE_OBJ1 to PAYLINE_OBJ3. A tail length
    // of 0.25 reaches the shader as 4, the last of its four constants.
    for (int line = 1; line <= game.Stage->GetActivePaylines(); ++line)
        for (host::Material* material : MakeMaterial(game, Cat("PAYLINE_OBJ", line), shader))
            material->PSSetFloat4(lyt.Number("PRESENTATION.PRESHOW.GLOW_EXPONENT"), lyt.Number("PRESENTATION.PRESHOW.CORE_GRADIENT_MIN"),
                                  lyt.Number("PRESENTATION.PRESHOW.MIN_ALPHA"), 1 / tail, "constants");
}

namespace {

using root::MakeMaterial;

void InitializeShaders(StageUtility& self) {
    Game& game = self.game;
    const Tree& lyt = game.LYT;
    root::InitializePaylineMaterials(game);
    if (lyt.IsSet("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADE_IN_TEXTURE"))
        for (host::Material* material : MakeMaterial(game, "ANTITEXTURE", "ANTITEXTURESHADER"))
            material->PSSetTexture("AnticipationTexture", 0);
    // The call is made for the materials' creation alone; no constants are set, so the returned
    // list is dropped.
    if (lyt.IsSet("PRESENTATION.ANIMATE.MONOCHROME.DRAW_MONOCHROME") || lyt.IsSet("WINCYCLE.MONOCHROME.DRAW_MONOCHROME"))
        MakeMaterial(game, "MONOCHROME", "MONOCHROMESHADER");
    if (lyt.IsSet("WINCYCLE.ZOOM.GLOW.GLOW")) {
        const std::string_view color = lyt.Text("WINCYCLE.ZOOM.GLOW.COLOR", "");
        const Ref<WinCycle> winCycle = game.MainStates.winCycle;
        if (color == "payline" && winCycle) winCycle->PaylineGlowColor = true;
        // A colour word outside these three, or none, gives 0; then colorChoice is not sent to the
        // material at all, and only alpha is.
        const int colorChoice = color == "symbol" ? 1 : color == "payline" ? 2 : color == "white" ? 3 : 0;
        for (host::Material* material : MakeMaterial(game, "GLOW", "GLOWSHADER")) {
            material->PSSetFloat(lyt.Number("WINCYCLE.ZOOM.GLOW.ALPHA"), "alpha");
            if (colorChoice == 3) material->PSSetFloat4(1, 1, 1, 1, "Color");
            if (colorChoice) material->PSSetFloat(colorChoice, "colorChoice");
        }
    }
}

void ChooseSymbolDrawObject(Game& game) {
    // The answer depends on both the layout and the stage in play, which is why Load registers
    // this for layout refreshes and for swaps in either direction.
    if (game.LYT.IsSet("PRESENTATION.USE_SHARED_SYMBOL_ASSETS"))
        game.SymbolDrawObject = game.Slot;
    else
        game.SymbolDrawObject = game.Stage;
}

}  // namespace

void root::SetMainUtilityDefaults(StageUtility& main) {
    main.credits = main.winMeter = 0;
    main.timer = 0;
    main.allAwardsShown = false;
    main.ReelSpinner = nullptr;
    main.returnFromBonus = false;
    main.highestWin.reset();
    main.shortcutSelected = -1;
    main.isRespin = false;
    main.coinIn = main.coinJustPutIn = main.coinJustRemoved = false;
    main.coinTimer = 0;
    main.flags = {};
    main.messages = {};
    main.CurrentAct = main.CurrentAward = main.CurrentLine = 1;
    main.BetLevelChanged = false;
    // Raising this again makes the next stage start run the layout overrides once more.
    main.justBootedUp = true;
}

void root::SetMainGlobals(Game& game) {
    game.UI_ACTIVE = true;
    game.DELAY_TRANSITION = false;
    // UseReducedPresentation raises this again when the quality check finds no win movies, so
    // these defaults have to be set before that check.
    game.LITE = false;
    if (game.bignum) game.bignum->digits(4);
}

namespace {

void SetMainStageDefaults(Game& game) {
    root::SetMainUtilityDefaults(*game.MainUtility);
    root::SetMainGlobals(game);
    game.SpinComplete = game.FrameScraped = false;
    // Nothing is chosen until one of the events registered in Load calls ChooseSymbolDrawObject.
    game.SymbolDrawObject = nullptr;
}

void Load(Game& game) {
    // Both records are made before any module loads, so that modules can already fill their hooks.
    game.MainUtility = game.Make<StageUtility>();
    game.BonusUtility = game.Make<StageUtility>();
    game.Load({"Library/Debug",
               "Library/AdditionalScreens",
               "Library/State",
               "TransitionState",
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
               "Library/Reel",
               "Library/Rollup",
               "Library/SpinnerConfig",
               "Library/Symbol",
               "Library/UIButton",
               "Library/Sound",
               "Library/Flyups",
               "Library/ShadowState",
               "Library/ReelZoom",
               "Library/Progressive",
               "Platform",
               "RollupPlayer",
               "ReelSpinner",
               "ReelSpinSound",
               "VisibleSymbolAttr",
               "UnderscoreMusic"});
    game.Load({"MainStates/MainIdle", "MainStates/MainWait", "MainStates/MainPaytable", "MainStates/MainLowCredits", "MainStates/MainSpin",
               "MainStates/MainAnimate", "MainStates/MainPreshow", "MainStates/MainWinCycle", "MainStates/MainPaylineSelect",
               "MainStates/MainBell", "MainStates/MainReturnFromBonus", "MainStates/MainReturnFromBonusWinCycle"});
    game.Load({"MainUtility/MainCommonRender", "MainUtility/MainDrawSymbols", "MainUtility/MainParseAwards", "MainUtility/MainFinishAct",
               "MainUtility/MainNewBet", "MainUtility/MainStackCheck", "MainUtility/MainPrintAwardList", "MainUtility/MainDescribeAward",
               "MainUtility/MainGotoWinCycle", "MainUtility/MainPrepStage", "MainUtility/MainCashPrompt"});
    game.Load({"Transitions", "TransitionDemo"});

    // Every module has loaded, so these defaults overwrite whatever a module gave the same members.
    SetMainStageDefaults(game);
    for (const std::string_view event : {"GameStart", "RefreshLayout", "SwapStages:Main", "SwapStages:Bonus"})
        game.Event->Register(event, ChooseSymbolDrawObject);

    StageUtility& main = *game.MainUtility;
    // Plain assignment replaces any body that a module gave these hooks, so it has to follow the
    // loads above.
    main.GetCurrentAct = root::GetCurrentAct;
    main.GetNumberOfLines = root::GetNumberOfLines;
    main.GetBet = root::GetBet;
    main.OnStageStart = OnStageStart;
    main.OnGameLaunch = OnGameLaunch;
    main.OnBetLevelChange = root::OnBetLevelChange;
    // Wrapped, not assigned: the body already in the hook is kept and runs first, as previous.
    main.OnBetMultiplierChange.Wrap(OnBetMultiplierChange);
    main.LYTOverride = root::LYTOverride;
    main.InitializeShaders = InitializeShaders;
    game.winAnimationExists = root::WinAnimationExists;
    game.checkQualityLevel = CheckQualityLevel;
    game.overrideMobileOpTags = OverrideMobileOpTags;
    game.Ext<StageNames>().OptimizeCallsToC = OptimizeCallsToC;

    game.Platform->Settings->Reload.Wrap(ReloadSettings);

    // The main start-up of the packs, family and game: it runs once the framework stands, and before the bonus copies.
    game.Load("Main");
}

const Module module{"Root", Load};
// It has no body of its own here; Load ends by loading this name.
const Module main{"Main"};

}  // namespace
}  // namespace rw
