#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/StateTable.h"
#include "core/Functor.h"
#include "core/List.h"
#include "core/Money.h"
#include "core/Numbers.h"
#include "core/Runtime.h"
#include "core/Text.h"
#include "core/Tree.h"
#include "host/Exchange.h"

namespace rw {

namespace host {
struct Host;
class EvalModule;
}  // namespace host

using host::Act;
using host::Award;

// The evaluation modules of one stage, as the host made them.
struct StageEvalModules {
    std::shared_ptr<host::EvalModule> PreEvalModule, ProcEvalModule, PostEvalModule;
};

// Every global of one loaded game. Modules fill it; a layer keeps globals of its own in `game.Ext<T>()`.
class Game : public Runtime, public host::Exchange {
public:
    Game(host::Host& host, const std::vector<rw::Layer>& layers);
    ~Game() override;

    host::Host& host;

    // The stage in play, "Main" or "Bonus", and what belongs to it or to a named one.
    std::string_view StageName() const;
    bool InBonus() const;
    StageStates& States();
    StageStates& States(std::string_view stage);
    // The stage's own state of a slot, else the main stage's, as names resolve: `game.StageState(&StageStates::winCycle)`.
    template <class T>
    Ref<T> StageState(StateSlot<T> StageStates::*slot) {
        const StateSlot<T>& own = States().*slot;
        return own ? Ref<T>(own) : Ref<T>(MainStates.*slot);
    }
    struct StageUtility& Utility();
    struct StageUtility& Utility(std::string_view stage);
    Ref<State>& CurrentState();
    // `Utility().ActInPlay()`: an Error where the stage has no current act.
    Act& CurrentAct();
    // The stage's current act, null before the host's first answer for that stage.
    Act* FindCurrentAct();
    Act* FindCurrentAct(std::string_view stage);
    // The current act's award at `Utility().CurrentAward`; null past its awards.
    Award* CurrentAward();
    // The current stage's result; an Error before the host's first answer.
    host::StageResult& CurrentResult();

    // Seconds of the process clock, and since the stage's timer was last set.
    double Now() const { return clock(); }
    double StateTime();
    HOOK(clock, double());

    // From `low` to `high`, both included; and from 0 up to, but never, 1.
    int Random(int low, int high);
    double Random();
    // Starts the host's generator of `Random` again from `seed`; and the host's calendar seconds since 1970 to seed it by.
    void Seed(std::uint64_t seed);
    double WallTime() const;

    template <class... Args>
    void Print(fmt::format_string<Args...> format, Args&&... arguments) const {
        print(fmt::vformat(format, fmt::make_format_args(arguments...)));
    }
    HOOK(print, void(std::string_view line));

    // The layout table, its draw depths, and the step that rebuilds it from the host's scenes ("Library/Layout": the sections
    // of LayoutSections, typed, with asset sizes turned into scales for the symbol cell of Settings2).
    // Values may be written at run time; LoadLYT replaces the whole table, so read it afresh each frame: a section held
    // across a rebuild keeps its old values. `Layers` is always the latest table's LAYERS section, the very same table.
    Tree LYT;
    Tree Layers;
    int Layer(Tree::Path name) const {
        const Tree& layers = LYT.Find("LAYERS");
        return layers.IsTable() ? layers.Int(name) : LYT.Int("LAYERS");
    }
    // The layer of that name where the layout has one, else `fallback`.
    int LayerOr(std::string_view name, int fallback) const {
        const Tree& layers = LYT.At("LAYERS");
        return layers.Has(name) ? layers.Int(name) : fallback;
    }
    HOOK(LoadLYT, void());

    // The host's objects. Stage is MainStage or BonusStage; a game without a bonus has no BonusStage.
    Ref<struct GameStage> Stage, MainStage, BonusStage;
    Ref<struct SlotObject> Slot;
    Ref<struct InputObject> Input;
    Ref<struct Surface> Top, DigitalTopper, Kelpad, DigitalGlass;
    Ref<struct Surface> SymbolDrawObject;

    // The game flow.
    StageStates MainStates, BonusStates;
    StateTable TransitionStates;
    // The legacy transition wrappers.
    StateTable SlotStates;
    Ref<struct StageUtility> MainUtility, BonusUtility;
    Ref<State> CurrentMainState, CurrentBonusState;
    Ref<struct StateMachine> SlotState;
    Ref<class EventBus> Event;
    Ref<class SpecialFunctions> specialFunction;
    Ref<class ShadowStateLibrary> ShadowState;
    // Where layers keep their shadow events and templates, for later layers to find.
    std::map<std::string, Ref<Object>, std::less<>> ShadowStates;
    // Records of any layer that the host's backup saves and restores with the states and utilities.
    std::map<std::string, Owned<Object>, std::less<>> CustomTables;

    // Start-up steps that later layers replace.
    HOOK(winAnimationExists, bool());
    HOOK(checkQualityLevel, void());
    // Switches on the reduced presentation (LITE): the short win cycle and its layout, which checkQualityLevel chooses.
    // The older generation leaves a zoom or a dim whose record the layout lacks unset.
    void UseReducedPresentation(bool intoMissingRecords = true);
    HOOK(overrideMobileOpTags, void());
    // Chooses the stage's evaluation modules and reel spinner by its math flags.
    HOOK(MakeModules, void(GameStage& stage));
    // By stage name, the evaluation modules that MakeModules installed.
    std::map<std::string, StageEvalModules, std::less<>> EvalModules;

    // Money and bets.
    Ref<struct Debug> Debug;
    // The exact arithmetic that amounts go through ("Library/Bignum").
    Ref<struct Bignum> bignum;
    // The money texts ("Library/Formatting"). Amounts are cents; publishers replace these, so call them through the game.
    // The monetary display shows currency units with two decimals; the credits display shows cents as credits.
    HOOK(MONETARY_FORMAT, std::string(const Amount& amount, bool ignoreLetters));
    HOOK(PUT_COMMAS, std::string(const Amount& value, std::optional<std::string_view> delim, bool hasDecimal));
    HOOK(SHORTNUM_FORMAT, std::string(const Amount& amount));
    HOOK(MULTIPLIER_FORMAT, std::string(const Amount& multiplier));
    HOOK(SOCIAL_CONCISE_FORMAT,
         std::string(const Amount& number, int maxLength, bool addCommas, bool isMonetary, bool lengthIncludesSymbols));
    HOOK(GL_CREDITS_FORMAT, std::string(const Amount& number));
    HOOK(GET_FORMATTED_AS_CREDITS, std::string(const Amount& amount));
    HOOK(IS_MONETARY, bool());
    HOOK(TOGGLE_MONETARY_FORMAT, void());
    // One word of a message in title case. C++ reserves the older name, which began with two underscores.
    HOOK(TITLE_CASE, std::string(std::string_view first, std::string_view rest));

    // The bets of the current stage ("Library/Bet"). USE_MAX_BET sets the highest bet that the credits cover, and answers
    // whether one does; CALC_INIT_BET lets the meta-game service choose the opening bet. Publishers replace both.
    HOOK(USE_MAX_BET, bool());
    HOOK(CALC_INIT_BET, void());

    // Whether the left button was let go in this frame with the mouse strictly inside the rectangle; false without one
    // ("Library/Helper"). Publishers replace it.
    HOOK(ButtonPressed, bool(const struct Area* button));
    // Where the screen in play takes a pick now: the places that a touch would choose among, in design-screen pixels; none
    // when nothing is to be picked. States that take picks set it; a host with players of its own touches them.
    HOOK(PickTargets, std::vector<struct Area>());

    // Developer tools.
    Ref<struct Gaffe> Gaffe;
    Ref<struct Shortcut> Shortcut;
    Ref<struct Replay> Replay;
    Ref<struct DebugOverlay> DBO;

    // Reels and symbols.
    Ref<struct Settings> Settings_Definition, Settings2;
    // Set by every load of a settings module: whether the active settings already were the record that it left. A module
    // that makes its record anew, as the templates do, leaves it false.
    bool RELOADING_SETTINGS = false;
    // The bonus stage's own record, where a game has a settings module for each stage; else the bonus takes the main one.
    Ref<struct Settings> BonusSettings_Definition;
    Ref<struct Reel> Reel;
    // The spin record of each reel, the motion table and the anticipation of the spin in play.
    List<Ref<struct SpinRecord>> SpinnerState;
    Ref<struct SpinnerConfig> SpinnerConfig;
    Ref<struct AnticipationHandler> AnticipationHandler;
    Ref<struct Symbol> Symbol;
    Ref<struct IntelliSymbols> IntelliSymbols;
    Ref<struct VisibleSymbolAttr> VisibleSymbolAttr;
    Ref<struct StandardSpinner> StandardSpinner;
    Ref<struct Spinner> ReelTumbler, IndependentSpinner;
    Ref<struct ReelSpinSound> ReelSpinSound;
    // Set by the super-symbol feature: [reel][segment] of the cells whose resting image a super symbol hides; the cells
    // above a reel count up from -1.
    std::map<int, std::map<int, bool>> HiddenSSTable;

    // Presentation services.
    Ref<struct BannerManager> BannerManager;
    Ref<struct Rollup> Rollup;
    Ref<struct RollupPlayer> RollupPlayer;
    Ref<struct SystemText> SystemText;
    Ref<struct UnderscoreMusic> UnderscoreMusic;
    Ref<struct Sound> Sound;
    Ref<struct Flyup> Flyup;
    Ref<struct ScrollingText> ScrollingText;
    Ref<struct ProgressiveHelper> ProgressiveHelper;
    Ref<struct Transition> Transition;
    // Rereads the progressive layout values; the start-up runs it after every reload of the platform's settings.
    HOOK(LoadProgressiveLYT, void());
    // Set by the host in games with network jackpots.
    bool PROGRESSIVE_ENABLED = false;
    // The progressive symbol, which stands on strips and in cells like a real one and is drawn with its own asset.
    // Name, size and scales come from the first INIT_PROGRESSIVES, which chooses the asset nearest the symbols' shape.
    struct ProgressiveSymbol {
        int Index = -99;
        std::string Name;
        double Width = 0, Height = 0;
        double HSymbolScale = 1, VSymbolScale = 1;
    } ProgressiveProperties;
    // The progressive symbols landed in the act, and per reel whether its landing gets the progressive treatment.
    struct ReplacedSymbol {
        // Both from 1.
        int reel = 1, segment = 1;
        // The symbol that the cell holds under the progressive symbol.
        int SymbolID = 0;
    };
    List<ReplacedSymbol> ProgressiveReplacedSymbols;
    List<bool> ProgressiveSmartReels;
    Ref<State> CurrentTransition;
    // The transition state that leads from one stage to another, or "" for none.
    HOOK(TransitionLookup, std::string(std::string_view current, std::string_view next));
    bool DELAY_TRANSITION = false;

    // Set by one family layer and read by others and by game folders, so declared here whoever sets them.
    // The free spins that the act leading into the bonus awarded, kept by an intro transition when it starts.
    int NEXT_STAGE_SPINS = 0;
    // A mystery reveal's symbols have exploded while a held transition lets the level-up come first.
    bool SYMBOLS_HAVE_EXPLODED = false;
    // A pick bonus's math screen has started; cleared when its pick win cycle starts.
    bool PBMathscreenStarted = false;

    // The platform.
    std::string PLATFORM, PUBLISHER;
    Ref<struct Platform> Platform;
    Ref<struct Autoplay> Autoplay;
    Ref<struct Bet> Bet;
    // The host's word that the credits do not cover the bet, where a platform takes it otherwise than the common way.
    HOOK(NotEnoughCash, void());
    Ref<struct MetaGame> MetaGame;
    // What the host's meta-game service calls; the platform and publisher layers give them bodies.
    HOOK(ON_CREDITS_SYNC, void(const Money& credits));
    // While set, the host's credit synchronisation is ignored: a family counts credits up by itself.
    bool NOT_SYNC_CREDITS = false;
    // A tournament spin still owes the host its end-of-act message; the first exit that sees it sends it.
    bool sendEndOfActMsg = false;
    HOOK(EndLevelupPopupDisplay, void());
    HOOK(EndPopupDisplay, void());
    HOOK(GameLevelUp, void(int level, const Money& previousXP, const Money& nextXP, const Money& credits, int spins));
    HOOK(PlayerLevelUp, void(int level, const Money& previousXP, const Money& nextXP, const Money& credits, int spins, bool unlock));
    HOOK(ASynchGameXPUp, void(int level, const Money& xp, const Money& previousXP, const Money& nextXP));
    HOOK(ASynchPlayerXPUp, void(int level, const Money& xp, const Money& previousXP, const Money& nextXP));
    HOOK(TournamentSetInitData, void(int lines, int maxSpins, double timeRemaining));
    HOOK(TournamentSetScore, void(const Money& score));
    HOOK(TournamentSetRank, void(int rank));
    HOOK(AddBetExp, void(const Money& betXP));
    HOOK(AddGameBetExp, void(const Money& betXP));
    HOOK(InitRollupTracking, void(const Money& finalCredits, const Money& finalPlayerXP, const Money& finalGameXP));
    bool IsPrototype() const { return PLATFORM == "PROTOTYPE"; }
    bool OnPhone() const { return PLATFORM == "SMARTPHONE"; }
    // The pages of the pay table, and the one shown, from 1.
    int PAYTABLE_IMAGES = 0;
    int PAYTABLE_INDEX = 1;
    bool UI_ACTIVE = true;
    bool LITE = false;

    // For automated test runs: every presentation slams, a spin has completed, and its frame has been scraped.
    bool ShouldSlamEverything = false;
    bool SpinComplete = false;
    bool FrameScraped = false;
};

}  // namespace rw
