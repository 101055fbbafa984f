#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "common/Library/UIButton.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "host/Exchange.h"

namespace rw {

struct BannerManager;
struct UnderscoreMusic;
struct TransitionState;
struct WinCycle;

// The fortune game's fields of an act, as the host gives them: `act.Ext<FortuneAct>()`.
struct FortuneAct {
    // By the place of the fortune reel's entry in `stops`: its strip, symbol indices.
    std::map<int, List<int>> FortuneSpinReel;
    // By reel set from 1, then by reel from 1: the strip of a feature spin, symbol indices by stop from 1.
    std::map<int, List<List<int>>> FeatureSpinReel;
    // The feature spins awarded; after a pick only its presence counts.
    Maybe<int> RespinsAwarded;
};

// One queued feature spin: the feature and the spins of its run left, this one included.
struct QueuedSpin {
    std::string featureName;
    int spins = 0;
};

// `game.Ext<FortuneSpin>()`: the fortune side game's record, made by "Publisher/FERNWICK/FortuneSpin".
struct FortuneSpin : Extension<Game> {
    // The stakes offered, handed to the host as the base bet; from 1.
    List<Money> bet;
    // The landed symbol's attribute, or after a pick its first queued feature; other code looks for "FortuneBonus" in it.
    std::string currentFeature;
    // The first entry is the spin in play or next to play.
    List<QueuedSpin> queuedSpin;
    // Feature name -> its reel-strip set: 0 the stage's own strips, n the act's FeatureSpinReel[n].
    std::map<std::string, int, std::less<>> fortuneSpinFeatureReelSet;

    // Registered for "MainSpin:DetermineNextState": drops the played entry and marks a change of feature.
    GAME_HOOK(UpdateQueuedSpins, void(const EventArgs& event));
    // The background of the fortune screens.
    GAME_HOOK(CommonRender, void());

    // The wheel: one symbol, the gap between symbols, the top-left corner of each of its five segments.
    double symbolWidth = 540, symbolHeight = 490, divider = 20;
    List<Point> segments;
    // Segment 1 at the top, and the symbol just above and just below them.
    List<int> visibleSymbols, aboveSymbol, belowSymbol;
};

// The feature of a queued spin's reel set; a name that the table lacks has the stage's strips.
int FeatureReelSet(Game& game, std::string_view featureName);

// `game.Ext<FortuneTransitions>()`: the message sprite of each feature, shown by the fortune transitions.
struct FortuneTransitions {
    std::map<std::string, std::string, std::less<>> featureTransitionMap;
};
// Of each fortune transition: whether the state that it leads to was prepared in this play.
struct FortuneTransitionPlay {
    bool hasInitedNextState = false;
};

// The main stage's fortune members: `game.MainUtility->Ext<FortuneUtility>()`.
struct FortuneUtility : Extension<StageUtility> {
    // From the intro until the player goes back to the base game.
    bool inFortuneSpin = false;
    // A feature whose run begins with the next spin and still needs its transition.
    Maybe<std::string> nextFeature;

    // Queues numSpins entries of a feature, counting down to 1.
    HOOK(AddFortuneSpins, void(std::string_view name, int numSpins));
    // Aims a fortune transition (by the act when none is named) at the next state with the feature's message; gives its name.
    HOOK(GoToFeatureTransition, std::string(std::string_view nextState, std::string_view featureName, std::optional<std::string> transition));
};

FortuneUtility& Fortune(Game& game);

// `DrawFortuneSpinSymbols` of MainUtility: the wheel at rest.
struct DrawFortuneSpinSymbols : Functor<DrawFortuneSpinSymbols, void()> {
    using Functor::Functor;
    HOOK(GetSpriteForSegment, std::string(int symbol));
};
struct FortuneDrawing : Extension<StageUtility> {
    Ref<struct DrawFortuneSpinSymbols> DrawFortuneSpinSymbols;
};

// The wheel's drawing, added to `game.Reel` by "Publisher/FERNWICK/Library/Reel".
struct FortuneReel : Extension<Reel> {
    HOOK(DrawFortuneSpin, void(SpinRecord& record, List<int>& visible, List<int>& above, List<int>& below));
    HOOK(DrawFortuneSpinSymbol, void(int symbol, int reel, int segment, double x, double y, double symbolOffset));
    // The part of a symbol at (x, y) inside the wheel's window: none for the whole sprite; and where to draw it.
    HOOK(GetFortuneSpinSourceRect, std::pair<std::optional<Rect>, Point>(double x, double y, int reel, int segment, bool oversized,
                                                                          double offset, int topSegment));
    HOOK(CalculateFortuneSpinOffset, double(SpinRecord& record));
};

// `Start` of the fortune reel spinner.
struct FortuneStart : Kind<FortuneStart, SpinnerStartStep> {
    using Kind::Kind;
    HOOK(SpinnerStart, void());
    HOOK(GetSpeed, double());
    // The handler of "RefreshLayout"; later layers replace the very body stored here.
    GAME_HOOK(Refresh, void(const EventArgs& event));
    // The body registered for "RefreshLayout", kept to unregister it by value.
    Callback registeredRefresh;
};

// `game.Ext<FortuneReelSpinner>()`: spins the wheel beside the stage's own spinner, with one record of its own.
struct FortuneReelSpinner : Kind<FortuneReelSpinner, Spinner> {
    using Kind::Kind;
    FortuneStart& start() const { return Start->As<FortuneStart>(); }

    List<int> targetStops;
    Maybe<Act::Replacement> replacementData;
    // A layout refresh came while the wheel turned.
    bool RefreshLayout = false;
    List<Ref<SpinRecord>> FortuneSpinnerState;
    HOOK(GetReelStopSound, std::string(int reel));
};
FortuneReelSpinner& FortuneReelSpinnerOf(Game& game);
// Puts `refresh` in the place of the wheel's "RefreshLayout" handler and hands back the body it replaced, for `refresh` to
// call on the stages it leaves alone.
Callback ReplaceFortuneRefresh(Game& game, Callback refresh);
struct FortuneSpinnerSlot {
    Ref<FortuneReelSpinner> spinner;
};

// The states of the side game keep what they need here: the fortune states are made with this kind.
struct FortuneState : Kind<FortuneState, State> {
    FortuneState(Game& game, std::string_view name) : Kind(game, name) {}

    double timer = 0;
    double loadingTime = 3;
    // The stake pick: the chosen stake, from 1.
    int currentBetLevel = 1;
    // The landing: the segment whose symbol is the prize.
    int captureSeg = 4;

    HOOK(Render, void());
    HOOK(DetermineNextState, std::string());
    HOOK(GetFortuneSpinFeatureName, std::string(int symbol));
    // The land sound, registered for "Spinner:PullNewSymbol" while the wheel turns; the body registered, to unregister it.
    GAME_HOOK(PlaySymbolLandSound, void(const EventArgs& event));
    Callback landSoundHandler;

    // The pick: the keys follow the pointer, a lifted key holds the others, a dropped one opens its chest; the picking waits
    // for a reveal to end.
    HOOK(UpdatePicks, void());
    GAME_HOOK(OnKeyActive, void(const EventArgs& event));
    GAME_HOOK(OnChestSelected, void(const EventArgs& event));
    HOOK(IsRevealing, bool());
    // The pick's roll-up: the chests that no key opened, and the feature spins of those that keys opened.
    HOOK(FillUnchosenOptions, void());
    HOOK(AddFortuneSpinsFromPick, void());
};

// Makes a state of the side game in the main stage's table.
Ref<FortuneState> AddFortuneState(Game& game, std::string_view name);
// A side-game state's transition callback that keeps drawing the state under the transition.
void RenderUnderTransition(FortuneState& self);
// The state of the side game of that name; an Error before its module has loaded.
FortuneState& FortuneStateNamed(Game& game, std::string_view name);
// The host's meta-game calls of the side game, where the host has the service.
void SetBetCharmedChoice(Game& game, int choice);

// A widget that the pointer lifts and drops on one of its targets.
struct DraggableImages {
    std::string Disabled, Idle, Active;
};
struct UIDraggable : Kind<UIDraggable> {
    using Kind::Kind;

    int Index = 1;
    Area area;
    DraggableImages Images;
    // The targets, shared with their owner: a target with a result takes no drop.
    HOOK(TargetCount, int());
    HOOK(TargetArea, Area(int target));
    HOOK(TargetTaken, bool(int target));
    Point Pos, ClickOffset;
    bool Visible = true, Enabled = true, Activated = false;
    std::string StateAsset;

    HOOK(Update, void(Point pointer, bool held, bool released));
};
Ref<UIDraggable> NewUIDraggable(Game& game, int index, const Area& area, DraggableImages images);

// What a chest of the fortune pick reveals.
struct PickResult {
    int color = 1;
    int multiplier = 1;
    // Credits in cents for priority 0, else spins; multiplied once its burst has played.
    long long value = 0;
    int priority = 0;
    std::string featureName;
};
struct Chest {
    double x = 0, y = 0, width = 0, height = 0;
    Maybe<PickResult> pickResults;
    Maybe<int> keyIndex;
    bool revealDone = false;
    double revealTimer = 0;
    bool burstDone = false;
};

// `game.Ext<FortunePick>()`: the key-and-chest pick.
struct FortunePick : Extension<Game> {
    List<std::string> featureName;
    List<double> featureOffset, priority, numSpinsPerSet;
    double colorOffest = 1, multiplier = 1;
    List<Ref<UIDraggable>> keys;
    List<Chest> chests;
    int numOfPicked = 0;

    GAME_HOOK(CommonRender, void());
    GAME_HOOK(DrawPicks, void());
    // With no key, the result of a chest filled at the end.
    GAME_HOOK(ProcessResult, std::optional<PickResult>(double option, std::optional<int> key));
};

// The FERNWICK cabinet's buttons and deck, members of `UI` of the platform.
struct FernwickUI : Extension<PlatformUI> {
    std::map<std::string, Ref<UIButton>, std::less<>> Buttons;
    // The message sprite that the button deck shows, or empty.
    std::string QuistrelSprite;

    HOOK(EnableMainButtons, void());
    HOOK(EnableBonusButtons, void());
    HOOK(OnPickStakeStart, void());
    HOOK(OnPickStakeEnd, void());
    HOOK(UpdateQSButtons, void(bool enable));
    HOOK(SetQSMessage, void(std::string_view message));
    HOOK(ShowAllQSButtons, void());
    HOOK(OnSpinStartQS, void());
    HOOK(OnCelebrationStartQS, void());
    HOOK(OnCelebrationEndQS, void());
    HOOK(OnBonusStart, void());
    HOOK(OnBellStartQS, void());
    HOOK(StartFortuneWheelFeature, void());

    // Render members. The pay table's symbols cast a black shadow this far down and right.
    Point SymbolShadowOffset{2, 3};
    std::string FSCounterMeterFont = "Header_Font", FSCounterFGRemaingFont = "Red_Font", FortuneSpinCounterFont = "FortuneSpin_Counter";
    HOOK(DrawGlassBackground, void());
    HOOK(DrawGlassGameRule, void());
    HOOK(DrawCustomizedGlassBG, void());
    HOOK(DrawGlassPays, void());
    HOOK(DrawAnimationsContinuously, void(const List<std::string>& animations));
    HOOK(DrawAnimationRandomly, double(std::string_view name, double timer, int low, int high, std::optional<int> depth));
    double loadTime = 0;
};
FernwickUI& FernwickUIOf(Game& game);

// The FERNWICK button rectangles by name, shared with the buttons made on them, and the layer that each is drawn on.
struct FernwickSettings : Extension<PlatformSettings> {
    std::map<std::string, Ref<ButtonRect>, std::less<>> rects;
    std::map<std::string, int, std::less<>> layers;
};
// A rectangle by name, as an area of the platform; an Error for a name that the settings lack.
Area FernwickArea(Game& game, std::string_view name);

// The win display of the banner area: `game.BannerManager->Ext<FernwickBanners>()`.
struct FernwickBanners : Extension<BannerManager> {
    std::string WinDisplayFont = "Header_Font";
    HOOK(Reset, void());
    HOOK(ShowSystemText, void());
    // Registered for the win cycle's start and end events.
    GAME_HOOK(OnWinCycleStart, void(const EventArgs& event));
    GAME_HOOK(OnWinCycleEnd, void(const EventArgs& event));
};

// The music of the fortune game: `game.UnderscoreMusic->Ext<FortuneMusic>()`.
struct FortuneMusic : Extension<UnderscoreMusic> {
    GAME_HOOK(OnFortuneFeatureStart, void(const EventArgs& event));
    GAME_HOOK(OnFortuneFeatureEnd, void(const EventArgs& event));
    GAME_HOOK(OnPickStakeStart, void(const EventArgs& event));
};

// The fortune start of `game.Bet`: the fortune button released, or F, in the main stage.
struct FernwickBet : Extension<Bet> {
    HOOK(CheckFortuneSpin, bool());
};

// The win cycle's FERNWICK members; the bonus win cycle has its own copy.
struct FernwickWinCycle : Extension<State> {
    HOOK(IsNotLastSpin, bool());
    // Whether a fortune run has shown its last act, as the cycle leaves for `next`.
    HOOK(ShowedLastAct, bool(std::string_view next));
};
// The picture beneath the fortune transitions: the stage's common render and its symbols.
void DrawStateBeneath(State& self);

// The hand-back to the stake pick: the stage's transition, with the message of whether the stage won.
std::string HandBackToStakePick(Game& game, std::optional<std::string> transition = std::nullopt);
std::string StageTransitionName(Game& game);

}  // namespace rw
