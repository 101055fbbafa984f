#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "core/Maybe.h"
#include "host/Host.h"

namespace rw {

// Per reel, the symbols that a spin shows in place of others: strip symbol -> shown symbol.
using ReplacementMaps = List<std::map<int, int>>;

// One cubic Bezier segment of a reel's vertical offset, in symbol heights along the direction of travel, lasting `time`
// curve seconds at speed 1.
struct SplineSegment {
    double p1 = 0, p2 = 0, p3 = 0, p4 = 0, time = 0;
};

// The segments of each moving state: "BuckUp", "BuckDown", "Advance", "BounceDown", "BounceUp".
using MotionTable = std::map<std::string, List<SplineSegment>, std::less<>>;

// SpinnerConfig's table, read as a MotionTable. Every reel asks it for its state's segments twice a frame, so it keeps the
// entry found last: only assigning the table or adding a state may move or remove entries, and both forget it. Of the map's
// members it offers `=`, `[]`, `at` and iteration; Find stands for `find` and `contains`, and the rest are reached through
// the table that it converts to (read only).
class MotionStates {
public:
    MotionStates() = default;
    MotionStates(const MotionStates& other) : table_(other.table_) {}
    MotionStates& operator=(const MotionStates& other) { return *this = other.table_; }
    MotionStates& operator=(MotionTable table) {
        table_ = std::move(table);
        last_ = nullptr;
        return *this;
    }

    operator const MotionTable&() const { return table_; }
    // The state's entry, made empty where there is none.
    List<SplineSegment>& operator[](std::string_view state) {
        last_ = nullptr;
        return table_.try_emplace(std::string(state)).first->second;
    }
    // Null where the table has no such state.
    const List<SplineSegment>* Find(std::string_view state) const {
        return last_ && last_->first == state ? &last_->second : FindAnew(state);
    }
    // As the map's: std::out_of_range where the table has no such state.
    const List<SplineSegment>& at(const std::string& state) const { return table_.at(state); }
    List<SplineSegment>& at(const std::string& state) { return table_.at(state); }
    MotionTable::const_iterator begin() const { return table_.begin(); }
    MotionTable::const_iterator end() const { return table_.end(); }

private:
    const List<SplineSegment>* FindAnew(std::string_view state) const;

    MotionTable table_;
    mutable const MotionTable::value_type* last_ = nullptr;
};

// `game.SpinnerConfig`: the motion every reel follows, and the arithmetic that turns seconds into advances.
// Layers may replace `states` and the two calculations; the sums below follow whatever `states` holds.
struct SpinnerConfig : Kind<SpinnerConfig> {
    using Kind::Kind;

    MotionStates states;

    // Whole advances that a reel makes in `length` seconds after `delay` seconds, with its landing bounce (and, with
    // `bounce`, its start buck) at `speed`; never fewer than the tallest reel (at least 3) plus 1.
    HOOK(CalculateAdvanceCount, int(double length, double delay, double speed, bool bounce));
    // Whole advances in `length` - `delay` seconds, with no floor and no bounce allowance.
    HOOK(CalculateAdvanceOffset, int(double length, double delay, double speed, bool bounce));

    // Curve seconds of one state's segments, and of the standard groups of states.
    double StateTime(std::string_view state) const;
    double GetAdvanceTime() const { return StateTime("Advance"); }
    double GetBuckUpDownTime() const { return StateTime("BuckUp") + StateTime("BuckDown"); }
    double GetBounceUpDownTime() const { return StateTime("BounceDown") + StateTime("BounceUp"); }
};

// MotionSegments' error: the game has no SpinnerConfig, or its table has no such state.
[[noreturn]] const List<SplineSegment>& MissingSegments(Game& game, std::string_view state);

// The segments of a state in the game's motion table, which must have some. In line, as every moving reel asks twice a frame.
inline const List<SplineSegment>& MotionSegments(Game& game, std::string_view state) {
    const SpinnerConfig* const config = game.SpinnerConfig.get();
    const List<SplineSegment>* const segments = config ? config->states.Find(state) : nullptr;
    return segments ? *segments : MissingSegments(game, state);
}

// The motion that SpinnerConfig starts with: buck, advance and bounce curves of the standard reel.
MotionTable StandardMotion();

// `game.AnticipationHandler`: the anticipation of the spin in play, rebuilt at every start and seek.
// Layers keep fields of their own in `Ext<T>()`.
struct AnticipationHandler : Kind<AnticipationHandler> {
    using Kind::Kind;

    // Anticipation symbols that make the next reel anticipate.
    int threshold = 0;
    // The speed of an anticipating reel, how long it spins on, in seconds, and the advances that makes.
    double speed = 0;
    double length = 0;
    int advance = 0;
    // The symbol counted: the stage's bonus symbol; rules that count several kinds (stacks) hold a list.
    std::variant<int, List<int>> symbol = 0;
    // Per reel, one digit: the most anticipation symbols that the reel can show.
    List<std::string> symbolByReel;
    // [reel][segment]: the symbol that the act shows once the reels stop, after the replacements.
    Grid<int> ReelPicture;
    // Per reel: it plays a smart (bonus-stop) sound when it lands; its landing starts the anticipation of the next reel.
    // A slam empties antiTrigger, so read both with ValueOr.
    List<bool> smartSound;
    List<bool> antiTrigger;
    // Per reel, set by the stack-anticipation pack: the reel completed a run of stacks, and its anticipation movie shows.
    List<bool> antiMovie, IsStackAnticipation;

    // The one symbol, or the first of a list; and every symbol, one or many.
    int Symbol() const;
    List<int> Symbols() const;
};

// Entry r of `game.SpinnerState`: how reel r moves in the spin in play. A spinner makes them afresh at each start.
// A spinner that moves each cell alone keeps a record per cell in `cells` of the reel's record.
struct SpinRecord : Kind<SpinRecord> {
    using Kind::Kind;

    int reelIndex = 1;
    // Visible segments: the length of the reel's row of SymbolAttr.
    int segCount = 0;
    // "Down" or "Up"; anything else neither moves nor shifts.
    std::string direction = "Down";
    // Advances that this reel makes beyond the common count.
    int stopDelay = 0;
    // The value of `advances` at which the reel lands.
    int currentAdvanceCount = 0;
    int advances = 1;
    // What the reel pulls in, in pull order, ending with the act's rows and the symbol just outside the window on the
    // side symbols enter from; wraps round while the reel keeps spinning.
    List<int> advanceReelStrip;
    // The act's stop: the strip position of the top visible row, from 0.
    int targetStop = 0;
    Maybe<std::map<int, int>> replacementData;

    std::string state = "Done";
    int splineIndex = 1;
    // Curve seconds into the segment; negative while the reel waits for its start.
    double splineTime = 0;
    // Curve seconds per real second.
    double speed = 1;
    Maybe<double> lastUpdateTime;

    bool slammed = false;
    // Keep advancing past the landing advance, while an earlier reel anticipates.
    bool dontStop = false;
    // Slowed for anticipation in this spin.
    bool anticipating = false;
    // Slowed by a stack anticipation in this spin.
    bool isAnticipating = false;
    // Landed a symbol that played a smart sound; later states read it until the next start.
    bool smartReel = false;
    // Set by layers only: the reel takes no part in motion, drawing or slam.
    bool isDisabled = false;

    // The landing: stop and smart sounds, then the anticipation decision. The spinner installs both at every start.
    HOOK(OnReelLand, void());
    HOOK(OnSpinDone, void());

    List<Ref<SpinRecord>> cells;

    // Moves `splineTime` on by the stage time since the last step, at `speed`; the first step counts one frame.
    void StepCurve(double now);
};

// The record initialisers of a spinner's start; "Init of Start".
struct SpinnerInit : Kind<SpinnerInit> {
    using Kind::Kind;

    HOOK(SpinnerState, void());
    HOOK(AnticipationHandler, void());
    // Install every record's landing hooks.
    HOOK(OnSpinDone, void(int numReels));
    HOOK(OnReelLand, void(int numReels));
    // Only spinners that rebuild the stage's visible symbols (one reel per cell) have it; the symbol attributes call it.
    HOOK(VisibleSymbols, void());
};

// An OnSpinDone of the initialisers that gives every record an end-of-spin step that does nothing: a landing reel never
// starts, nor cancels, an anticipation, so the reels spin without one.
void InstallSpinDoneWithoutAnticipation(SpinnerInit& self, int numReels);

// The four calls that every spinner answers. Each is a functor, so layers replace bodies, derive, and add members.
struct SpinnerStep : Functor<SpinnerStep, void()> {
    using Functor::Functor;
};
// Begins the act. With the cells that the previous act popped, [reel][segment] from 1, the reels cascade on from the picture
// shown; without, they start afresh from the act's stops. Spinners that do not cascade take every start as a fresh one.
struct SpinnerStartStep : Functor<SpinnerStartStep, void(const Grid<bool>* pops)> {
    using Functor::Functor;
    Owned<SpinnerInit> Init;
};
struct SpinnerSeek : Functor<SpinnerSeek, void(const List<int>& stops, const ReplacementMaps* replacement)> {
    using Functor::Functor;
};
// True once every reel has finished.
struct SpinnerUpdate : Functor<SpinnerUpdate, bool()> {
    using Functor::Functor;
};

// A stage's reel spinner (`ReelSpinner` of the stage utility): begin a spin towards the act's stops, one frame of motion
// and drawing, bring every reel to its stop at once, and begin a spin towards given stops without anticipation.
// Only these four are common; each reel model keeps its own records and members.
struct Spinner : Kind<Spinner> {
    using Kind::Kind;

    Owned<SpinnerStartStep> Start;
    Owned<SpinnerUpdate> Update;
    Owned<SpinnerStep> Slam;
    Owned<SpinnerSeek> Seek;
};

// `Start` of `StandardSpinner`.
struct StandardStart : Kind<StandardStart, SpinnerStartStep> {
    using Kind::Kind;

    // Rebuilds the records and sets every reel off towards `targetStops`.
    HOOK(SpinnerStart, void());
    // Rebuilds the anticipation record from the act's final picture.
    HOOK(AnticipationHandlerStart, void());
    // The strip a reel spins: its symbol at a position from 1, and its length.
    HOOK(GetSymbolFromReel, int(int reel, int position));
    HOOK(GetStopCount, int(int reel));
    // The base speed: the layout's, growing with every free spin.
    HOOK(GetSpeed, double());
    // A layout refresh: rebuilds the records now when no reel spins, else at the next start.
    GAME_HOOK(Refresh, void(const EventArgs& event));
};

// The way a reel spins, `SPINNER.DIRECTION.REEL<n>`: "Up" or "Down" ("Down" when absent and not required); any other is an
// error naming the value, since a reel that goes neither way never lands on its stop.
std::string ReelDirection(const Game& game, int reel, bool required = false);

// Seconds that a reel waits after the spin's start before it moves, `SPINNER.START_DELAY.REEL<n>` (0 when absent); a held
// reel's stop waits by the same figures.
double ReelStartDelay(const Game& game, int reel);

// The anticipated reel lands after `advances` more advances, still on its act's stop, and every reel after it is held spinning.
void SpinOnFor(Game& game, SpinRecord& next, int advances);

// A held reel let go to land with `advances` made, but never within its window's height of its end: a reel whose own stop
// delay is shorter than the one before it would else land at once, on rows that came before the act's.
void ReleaseAt(Game& game, SpinRecord& record, int advances);

// `Update` of `StandardSpinner`.
struct StandardUpdate : Kind<StandardUpdate, SpinnerUpdate> {
    using Kind::Kind;

    // The smart movies of a reel's bonus symbols, for a later layer's own update to call reel by reel. The standard update
    // never calls it: the reel library's smart step draws those movies.
    HOOK(DrawSmartAnimation, void(int reel));
};

// `game.StandardSpinner`: the standard reels, one record per reel in `game.SpinnerState`.
struct StandardSpinner : Kind<StandardSpinner, Spinner> {
    using Kind::Kind;

    StandardStart& start() const { return Start->As<StandardStart>(); }
    StandardUpdate& update() const { return Update->As<StandardUpdate>(); }

    // Seconds between the starts of successive reels, for spinners that stagger by it.
    double uniformDelay = 0.2;
    // The stops and replacement maps of the spin being started.
    List<int> targetStops;
    Maybe<ReplacementMaps> replacementData;
    // Smart reels whose landing triggered anticipation in this spin: it numbers the anticipation sound.
    int AnticipationNumber = 0;
    // Reels that landed a progressive smart symbol in this spin.
    int ProgressiveSymbolCount = 0;
    // A layout refresh came while the reels spun.
    bool RefreshLayout = false;

    HOOK(IsSmartReel, bool(int reel));
    // An anticipation sound plays and the spin is not over.
    HOOK(IsAnticipating, bool(bool allDone));
    // Whether reel `reel`, just landed, makes the next one anticipate.
    HOOK(ShouldAnticipate, bool(SpinRecord& record, int reel));
    HOOK(GetSpinDuration, double());
    // A segment for reel models whose cells land alone.
    HOOK(GetReelStopSound, std::string(int reel, std::optional<int> segment));
    HOOK(GetSmartSound, std::string(int reel, std::optional<int> segment));
    HOOK(SmartSoundPlaying, bool(int numReels));
    // The anticipating reel landed without passing anticipation on: the held reels stop one after another, by their start
    // delays, and the anticipation's trigger, zoom and fade are reset.
    HOOK(CancelAnticipation, void(SpinRecord& landed));
    // At a reel's landing: brings the rows that left the window last back to the act's own, since a slam or anticipation
    // may have cut the advances short. Reel models that keep their windows whole leave it empty.
    HOOK(SettleTrailingRows, void(SpinRecord& record));
};

// The handlers that the spinner's module registers for its events when a layer below has bound them.
struct SpinnerEventHandlers : Extension<Game> {
    GAME_HOOK(HandleReelSpinningStart, void(const EventArgs& event));
    GAME_HOOK(HandleAnticipationTrigger, void(const EventArgs& event));
    GAME_HOOK(HandleReelSpinningBounceDown, void(const EventArgs& event));
    GAME_HOOK(HandleReelSpinningAdvance, void(const EventArgs& event));
    GAME_HOOK(HandleReelSpinningBuckDown, void(const EventArgs& event));
    GAME_HOOK(HandleReelSpinningBounceUp, void(const EventArgs& event));
    GAME_HOOK(HandleReelSpinningDone, void(const EventArgs& event));
};

// Makes the events that every spinner raises. A reel model with a spinner of its own makes them again, which changes nothing.
void NewSpinnerEvents(Game& game);

// Puts the strip entry that the reel's next advance brings in on the row beside its window, where no pull would: a start
// that sets `advances` seeds it again, or a reel that makes no more advances than its rows lands on the last picture.
void SeedEnteringRow(Game& game, SpinRecord& record);

// `game.IntelliSymbols`: which reels anticipate and which play smart sounds, from the act's final picture.
struct IntelliSymbols : Kind<IntelliSymbols> {
    using Kind::Kind;

    // Sets antiTrigger and smartSound by the counted symbols; the spinner has cleared both.
    HOOK(ProcessBySymbol, void(AnticipationHandler& record));
    // Sets antiTrigger by runs of reels, from reel 1, full of one of the listed symbols.
    HOOK(ProcessByStack, void(AnticipationHandler& record));
    // Symbols of this basic type, each by its quantity.
    HOOK(NumOfSymOnReel, int(const List<int>& symbols, int type));
};

// The layout's spin speed, raised by the bonus increment for each free spin played before this one.
double LayoutSpinSpeed(Game& game);
// A fresh `game.AnticipationHandler` read from the layout, its speed defaulting to the spinner's `spinSpeed`.
AnticipationHandler& MakeAnticipationHandler(Game& game, double spinSpeed);

// The bonus-symbol rule of ProcessBySymbol, given the count of the record's symbol on each reel (from 1): sets antiTrigger
// and smartSound. Layers that count otherwise (big reels) share it.
void AnticipateByCounts(Game& game, AnticipationHandler& record, const List<int>& counts);

}  // namespace rw
