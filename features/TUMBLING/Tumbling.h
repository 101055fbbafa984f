#pragma once

#include <optional>
#include <string>

#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "common/Library/TumbleReel.h"
#include "common/MainStates/Explode.h"
#include "common/Platform.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Mechanisms.h"

// The tumbling pack: each act of a spin is one cascade step. Its winning symbols explode, the cells that the host pops are
// removed, the symbols above fall into the gaps and new ones drop in from above the window.
namespace rw {

using host::TumbleAct;

// `game.Ext<TumblerState>()`: the reels of the tumble in play and what the whole tumble shares.
struct TumblerState {
    List<Ref<SpinRecord>> reels;
    double segDelay = 0;
    // A bonus-stop sound has played since the last fresh tumble.
    bool SmartSoundPlayed = false;
    // Per reel, the segments into which a bonus symbol falls in this re-tumble.
    Grid<int> SmartReelSegments;
    bool CheckSmartTimer = false;
    // The earliest time for the next bonus-stop sound.
    double SmartTimer = 0;
    // Per reel, whether the reel finished in this frame's step.
    List<bool> ReelFinished;
    // The record that the intelligent symbols fill for the smart sounds, shaped as the anticipation record.
    Ref<AnticipationHandler> SmartSoundHandler;
    // Whether the last start had pops.
    bool retumble = false;

    TumbleReel& Reel(int reel) { return reels[reel]->As<TumbleReel>(); }
};

// The smart-sound fields of `SmartSoundHandler` beyond those of every anticipation record.
struct SmartSounds {
    bool lineTriggeredBonus = false;
    // Per reel: its bonus-stop sound has played or been passed over; its smart intro (or loop) has played to its end.
    List<bool> smartSoundFinished, smartAnimFinished;
};

struct TumblerInit : Kind<TumblerInit, SpinnerInit> {
    using Kind::Kind;

    HOOK(TumblerState, void());
    HOOK(SmartSoundHandler, void());
    HOOK(OnTumbleDone, void());
};

// `Start` of the tumbler. Its members take the functor.
struct TumblerStart : Kind<TumblerStart, SpinnerStartStep> {
    using Kind::Kind;

    TumblerInit& init() const { return Init->As<TumblerInit>(); }

    HOOK(TumblerStart, void(const Grid<bool>* pops));
    HOOK(SmartSoundHandlerStart, void());
    HOOK(DoFreshTumble, void());
    HOOK(DoMoreTumble, void(const Grid<bool>& pops));
    // A symbol index; the top stop from 0, the segment from 1.
    HOOK(GetSymbolForFreshTumble, int(int reel, int segment, int topStop));
    HOOK(GetSymbolForMoreTumble, int(int reel, int segment));
    // Pixels that every fall adds above the cells it crosses: the layout's TUMBLER.TUMBLE_HEIGHT_OFFSET.
    HOOK(GetDropHeight, double());
    // Whether a bonus symbol that stays in place in a refill waits for the reel to its left before it animates: while
    // that reel's smart sound is unsettled.
    HOOK(StayingBonusWaits, bool(int reel));
    // A new bonus symbol drops onto the reel in a refill: it reopens the reel's smart sound.
    HOOK(OnRefillBonus, void(int reel));
    GAME_HOOK(Refresh, void(const EventArgs& event));
};

struct TumblerUpdate : Kind<TumblerUpdate, SpinnerUpdate> {
    using Kind::Kind;

    // Does nothing: kept for later layers, while the tumbler draws the smart animations itself.
    HOOK(DrawSmartAnimation, bool(int reel, bool previousReelDone));
};

// `game.ReelTumbler`: the spinner of a tumbling stage. It has no Seek.
struct ReelTumbler : Kind<ReelTumbler, Spinner> {
    using Kind::Kind;

    TumblerStart& start() const { return Start->As<TumblerStart>(); }

    // A layout refresh came while the reels tumbled.
    bool RefreshLayout = false;
    HOOK(SmartSoundPlaying, bool(int numReels));
    HOOK(HandleSmartSoundsForReel, bool(int reel, int segment));
    // Whether the reel's smart sound is behind it, so that its landings play its reel-stop sound rather than go to the
    // smart-sound handler: once the reel is a smart reel.
    HOOK(IsSmartReel, bool(int reel));
};

// A finished smart reel whose smart movie stands in for its bonus statics, with SMART_MOVIE.HIDE_STATICS of the
// anticipation: the reel's drawing leaves them out.
bool SmartMovieHidesBonus(Reel& reels, TumbleReel& record);
// Draws the symbol of one of the reel's cells where its fall has brought it, coming from the reel's direction.
void DrawFallingSymbol(Reel& reels, const TumbleReel& record, int segment, int symbol);

// How a drop lays its symbols out, where layers differ: the pack's members give its hooks, a family's members its own rules.
struct DropRules {
    // The symbol of a fresh drop's cell, from the reel's top stop (from 0); the symbol that a refill drops into a cell.
    int (*freshSymbol)(TumblerStart& self, int reel, int segment, int topStop);
    int (*refillSymbol)(TumblerStart& self, int reel, int segment);
    // What a refill's symbol shows as, once it has been checked for the host's answer for no symbol; none where it shows as
    // it is.
    int (*refillShownAs)(TumblerStart& self, int reel, int symbol);
    // Pixels that every new symbol's fall adds above the cells it crosses.
    double (*dropHeight)(TumblerStart& self);
    // Whether a bonus symbol that stays in place in a refill waits for the reel to its left.
    bool (*stayingBonusWaits)(TumblerStart& self, int reel);
    // A new bonus symbol drops onto the reel in a refill; none where that changes nothing.
    void (*onRefillBonus)(TumblerStart& self, int reel);
    // A refill, like a fresh drop, starts with no smart sound played.
    bool refillClearsSmartSoundPlayed;
};
// The drops of DoFreshTumble and DoMoreTumble, laid out by the rules.
void LayFreshDrop(TumblerStart& self, const DropRules& rules);
void LayRefillDrop(TumblerStart& self, const Grid<bool>& pops, const DropRules& rules);

// Whether the stage in play tumbles.
bool Tumbling(Game& game);
// The pops of the act before the current one of a tumbling stage, if it has them: the host's record, which a layer that
// shows its reels otherwise than the host counts them may turn in place.
Grid<bool>* PreviousPops(Game& game);
// The current act's mystery values, if any.
const Grid<Money>* RevealMatrixOf(Game& game);

// The earlier members that the pack's platform wrappers call, kept where later layers find them.
struct TumblingInput : Extension<PlatformInput> {
    Body<PlatformInput, void()> tumbling_HandleSlamAnyWhere;
};
struct TumblingBusy : Extension<PlatformInput> {
    Body<PlatformInput, bool()> tumbling_BusyCheck;
};
struct TumblingIdleDerive : Extension<State> {
    Body<State, bool(std::string_view name)> tumbling_UseIdleDerive;
};
// The bonus meter roll-up's drawing from before the pack's, which adds the winning symbols' loops of a tumbling stage.
struct TumblingMeterRollup : Extension<FreeSpinMeterRollup> {
    Body<FreeSpinMeterRollup, void()> tumbling_Draw;
};

// The request to leave the win cycle for the explode state, set by a tap anywhere during a roll-up while the stage tumbles.
bool& SlamToExplode(Game& game);
// Spin presses are refused while the main stage tumbles, for POST_SLAM_DELAY seconds after its spin state's last slam.
bool InPostSlamWindow(Game& game);
// The platforms' spin-press test: a press that the earlier test took inside that window is refused, and the press stamp
// that the test set gets back its value from before.
bool SpinPressOutsidePostSlamWindow(Previous<&PlatformInput::SpinPressed> previous, PlatformInput& self, double& stamp);
// The win cycle's explode exit applies: the stage tumbles and the act leads to no other stage.
bool ExplodeExit(Game& game);
// The current stage's explode state, else the main stage's; null before the pack's states are made.
struct Explode* StageExplode(Game& game);
// Stops the highest win's loop sound of the win cycle, when it plays.
void StopLoopSound(Game& game);
// The platforms' exits while the stage tumbles. A return-from-bonus state hands no spin input to the idle exit.
void WithoutIdleInputWhileTumbling(const Ref<State>& state);
// The win cycle's way to the explosion: a running roll-up slams and the highest win's loop sound stops.
std::string LeaveForExplode(Game& game);
// The win cycle's explode exit where a tap may ask for it: the request is cleared on the way to the explosion.
void ExplodeExitOnTap(struct WinCycle& winCycle);
// The win cycle's level-up step leaves the interface inactive.
void InactiveWhileTumbling(struct WinCycle& winCycle);

// Whether explode movies are drawn oversized: the main stage's explode state's switch, read before its first use.
bool ExplodeOversize(Game& game);

// The pack's "explode" state: the act's winning symbols explode before the next tumble removes them; with mystery values
// the reveal follows. Its OnFirstCall is read once, lazily, before the first frame.
struct Explode : Kind<Explode, ExplodeState> {
    using Kind::Kind;

    // The static of a cell whose explode movie plays goes; a layer may keep some on screen for a while.
    HOOK(HideExplodingStatic, void(int reel, int segment));
    HOOK(CheckReveal, bool());
    HOOK(DrawRevealMovie, bool(int reel, int segment));

    std::string revealAnimation = "CreditReveal";
    std::string revealSound = "CreditReveal";
    bool oversizeRead = false;
    bool reveal = false;
    std::string explodeSound;
    bool Slammed = false;
};

// What the pack adds to the win cycle: the loop sound of the highest win starts with it, and again when a celebration ends.
struct TumblingWinCycle : Extension<struct WinCycle> {
    GAME_HOOK(HandleCelebrationEnd, void(const EventArgs& event));
    // The start that the pack wrapped, for a layer that starts the win cycle without the loop sound.
    Body<State, void(State* previous)> common_OnStateStart;
};

// The three states of the mystery reveal.
struct RevealState : Kind<RevealState, State> {
    using Kind::Kind;

    // revealIntro.
    HOOK(calculateMysteryTallexWin, Money());
    HOOK(PlayIntroSound, void());
    std::string untriggeredMovie = "UntriggeredIntro";
    std::string creditIntroMovie = "CreditIntro";
    std::string untriggeredSound = "CreditUntriggered";
    std::string creditIntroSound = "CreditIntro";
    Money mysteryTallexWin;
    bool revealRollup = false;
    bool Slammed = false;

    // revealLoop.
    HOOK(handleMysteryTallexRollup, void());
    HOOK(DoCelebration, void());
    HOOK(describeMysteryTallexWin, void(const Money& win));
    HOOK(drawNumberString, void(const Money& number, int reel, int segment, std::optional<int> layer, const host::Tint& color));
    HOOK(PlayLoopSound, void());
    std::string creditLoopMovie = "CreditLoop";
    std::string creditLoopSound = "CreditLoop";
    std::string revealFont = "MTFont";
    host::Point revealFontOffset;
    double revealTime = 1.5;
    int fontDrawDepth = 5;
    double revealTimer = 0;

    // revealExplode.
    HOOK(PlayExplodeSound, void());
    // One cell's explode movie: true while it still plays.
    HOOK(AnimateRevealCell, bool(int reel, int segment, std::string_view movie));
    std::string creditExplodeMovie = "CreditExplode";
    std::string creditExplodeSound = "CreditExplode";
};

// The social publisher's idle of a tumbling game, registered as "Tumbling.Idle": the big-win pop-up of the whole spin
// waits for the end of the cascade and shows here.
struct TumblingIdle : Extension<State> {
    struct BigWin {
        bool due = false;
        Money win, ratio;
    };
    // Nothing before the stage's first result, or in a tournament.
    HOOK(CheckBigWin, std::optional<BigWin>());
    HOOK(GetWinValue, Money());
    HOOK(HandleLevelUp, Ref<State>(const Ref<State>& next));
    Body<State, void(State* previous)> common_OnStateStart;
    Body<State, void(State* next)> common_OnStateEnd;
};

// The tumbling members of the spin state and the stage record.
struct TumblingSpin : Extension<struct Spin> {
    // Number of the last re-tumble spin sound.
    int ReSpinSoundIndex = 0;
};

// The main stage's return-from-bonus credits.
struct TumblingBonusCredits {
    Money PreBonusWinnings;
    Maybe<Money> AdditionalBonusCredits;
};

}  // namespace rw
