// The standard spinner with stack anticipation: each reel's stop counts the run of full major reels and may slow the next reel,
// holding the later ones, or release them.
#include "common/Game.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "features/STACKANTICIPATION/StackAnticipation.h"

namespace rw {
namespace {

StandardStart& StartOf(Game& game) {
    return game.StandardSpinner->start();
}

int ReelCount(Game& game) {
    return game.SpinnerState.size();
}

// A game's own point of its settings, or the fallback.
Point SettingsPoint(Game& game, std::string_view name, Point fallback) {
    // Each coordinate falls back by itself: settings with only "AnticipationAnimationOffset.x"
    // keep the fallback's y.
    const Tree& keys = game.Settings2->Keys;
    return {keys.Number(Cat(name, ".x"), fallback.x), keys.Number(Cat(name, ".y"), fallback.y)};
}

// Sizes all per-reel lists to the same reel count, which lets the stop handler index them
// directly. Both callers run the earlier body first, so this works on the handler as that body
// leaves it.
void ResetRecord(Game& game) {
    AnticipationHandler& handler = *game.AnticipationHandler;
    StackAnticipationRecord& record = StackRecordOf(game);
    const StackAnticipation& feature = StackAnticipationOf(game);
    // While the spinner state holds no reels, the stage's count is used instead.
    const int reels = ReelCount(game) > 0 ? ReelCount(game) : game.Stage->GetReelCount();
    record.symbols = feature.Symbols();
    handler.antiMovie = List<bool>::Filled(reels, false);
    handler.IsStackAnticipation = List<bool>::Filled(reels, false);
    record.StackLength = List<int>::Filled(reels, 0);
    record.StackAnticipationTrigger = List<bool>::Filled(reels, false);
    record.AdvanceCountByStackLength.clear();
    // Without a threshold the map stays empty, and Anticipate uses the handler's general advance
    // count.
    if (!feature.config.Has("THRESHOLD")) return;
    // Starts one above the threshold: with threshold 2 and 5 reels it looks up LENGTH3, LENGTH4
    // and LENGTH5. A length without a speed gets no entry.
    for (int length = feature.Threshold() + 1; length <= reels; ++length)
        if (const std::optional<double> speed = feature.config.FindNumber(Cat("STACK_LENGTH_SPEEDS.LENGTH", length)))
            record.AdvanceCountByStackLength[length] = game.SpinnerConfig->CalculateAdvanceCount(handler.length, 0, *speed, false);
}

void InitAnticipationHandler(Previous<&SpinnerInit::AnticipationHandler> previous, SpinnerInit& self) {
    previous(self);
    ResetRecord(self.game);
}

// Resetting here as well as at init keeps the flags and lengths of one spin out of the next.
void AnticipationHandlerStart(Previous<&StandardStart::AnticipationHandlerStart> previous, StandardStart& self) {
    previous(self);
    ResetRecord(self.game);
}

// The next reel slows to the stack's speed for the anticipation's advances, and every later reel waits for it.
void Anticipate(Game& game, int reel, int length) {
    // The flags and the length are recorded on the reel that just stopped, while the speed changes
    // on the one after it. The caller must therefore make sure that reel + 1 exists.
    const StackAnticipation& feature = StackAnticipationOf(game);
    StackAnticipationRecord& stacks = StackRecordOf(game);
    AnticipationHandler& handler = *game.AnticipationHandler;
    stacks.StackAnticipationTrigger[reel] = true;
    handler.IsStackAnticipation[reel] = true;
    stacks.StackLength[reel] = length;
    GetStackAnticipationAssets(game, reel);

    SpinRecord& next = *game.SpinnerState[reel + 1];
    next.speed = AnticipationSpeed(game, length);
    next.isAnticipating = true;
    // In the stack-length mode the length's own count, where the layout gives its speed.
    const auto byLength = stacks.AdvanceCountByStackLength.find(length);
    // Both the switch and an entry are needed. With threshold 2, a run of 2 has no entry and takes
    // handler.advance, while a run of 3 takes the count made from LENGTH3.
    const bool ownCount = feature.Flag("SPEED_BY_STACK_LENGTH") && byLength != stacks.AdvanceCountByStackLength.end();
    SpinOnFor(game, next, ownCount ? byLength->second : handler.advance);
}

// The held reels stop one after another, by their start delays.
void Release(Game& game, int reel) {
    SpinnerConfig& config = *game.SpinnerConfig;
    for (int later = reel + 1; later <= ReelCount(game); ++later) {
        SpinRecord& record = *game.SpinnerState[later];
        // The earlier reel's delay minus this one's: delays of 200 and 300 give -100. This is why
        // the converted gap is subtracted from the base below.
        const double gap = ReelStartDelay(game, later - 1) - ReelStartDelay(game, later);
        // The first held reel is measured from where it has got to now, each later one from the
        // advances of the reel before it. The loop must therefore run in reel order.
        ReleaseAt(game, record,
                  later == reel + 1 ? record.currentAdvanceCount - config.CalculateAdvanceCount(gap, 0, record.speed, false)
                                    : game.SpinnerState[later - 1]->advances - config.CalculateAdvanceOffset(gap, 0, record.speed, false));
    }
    // For reel 1 this asks for index 0, so the pointer is tested before it is written.
    if (bool* const trigger = StackRecordOf(game).StackAnticipationTrigger.Find(reel - 1)) *trigger = false;
}

// Runs at each reel's stop: it ends movies that are due to end, brings the running stack up to
// date, then either slows the next reel or lets the held ones go.
void StackSpinDone(Previous<&SpinRecord::OnSpinDone> previous, SpinRecord& self) {
    previous(self);
    Game& game = self.game;
    if (!CheckStageEnabled(game)) return;
    const StackAnticipation& feature = StackAnticipationOf(game);
    AnticipationHandler& handler = *game.AnticipationHandler;
    StackAnticipationRecord& stacks = StackRecordOf(game);
    const int reel = self.reelIndex;
    // A looping movie is rewound by Update and does not end by itself, so the stop of the
    // following reel ends it here.
    if (feature.Flag("LOOP_ANTICIPATION") && reel > 1) {
        handler.antiMovie[reel - 1] = false;
        handler.IsStackAnticipation[reel - 1] = false;
    }
    handler.antiMovie[reel] = false;
    const bool mustStartFromFirst = feature.Flag("MUST_START_FROM_FIRST_REEL");
    // Copied before Anticipate can set the same entry, so it tells only whether this reel was
    // triggered beforehand, as ProcessByStack does from the final picture.
    const bool triggered = stacks.StackAnticipationTrigger[reel];
    if (triggered && !self.slammed && mustStartFromFirst) GetStackAnticipationAssets(game, reel);
    // Must come before the count is read below, which would otherwise not include this reel.
    CheckRunningStack(game, reel);
    const int running = RunningStackOf(game).runningStack;
    // Without the first-reel rule any long enough run may anticipate. With it, the reel needs
    // either a winning symbol type together with its switch, or a trigger set beforehand.
    const bool allowed = !mustStartFromFirst || (isWinningSymbolType(game, reel) && feature.Flag("WINNING_STACK_ANTICIPATE")) || triggered;
    // The last reel has none after it to anticipate.
    if (running >= feature.Threshold() && reel < ReelCount(game) && game.SpinnerState[reel + 1]->state != "Done" && !self.slammed &&
        allowed)
        Anticipate(game, reel, running);
    else if (CheckSpinSpeed(game, reel))
        Release(game, reel);
}

// The earlier body runs first, so that StackSpinDone wraps the handlers it leaves on the reels.
void InstallSpinDone(Previous<&SpinnerInit::OnSpinDone> previous, SpinnerInit& self, int numReels) {
    previous(self, numReels);
    WrapOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, StackSpinDone);
}

// A count of 0 with symbol -1 means that no run has begun.
void ResetRunningStack(Game& game) {
    RunningStack& running = RunningStackOf(game);
    running.runningStack = 0;
    running.runningStackSymbol = -1;
}

void Start(Previous<&SpinnerStartStep::exec> previous, SpinnerStartStep& self, const Grid<bool>* pops) {
    previous(self, pops);
    Game& game = self.game;
    if (!CheckStageEnabled(game)) return;
    // The triggers set here are read later, as each reel stops.
    game.IntelliSymbols->ProcessByStack(*game.AnticipationHandler);
    ResetRunningStack(game);
}

// The newest anticipation's movie, after its intro, over the top of the reel whose stop started it. Derived under its id, so
// that a layer may draw the movie elsewhere and still run the update before it.
bool Update(SpinnerUpdate& self) {
    // Calls the update that this one was derived from in Load. Its result is returned unchanged,
    // so the movies have no say in when the spin is done.
    const bool done = self.Parent("StackAnticipation.Update").CallFor(self);
    Game& game = self.game;
    if (!game.AnticipationHandler) return done;
    AnticipationHandler& handler = *game.AnticipationHandler;
    const StackAnticipation& feature = StackAnticipationOf(game);
    const Point offset = SettingsPoint(game, "AnticipationAnimationOffset", {0, 0});
    const Point scale = SettingsPoint(game, "AnticipationAnimationScale", {1, 1});
    // One layer above the resting symbols, so that the movie covers them.
    const int layer = game.Layer("SymbolStatic") + 1;
    for (int reel = 1; reel <= handler.antiMovie.size(); ++reel) {
        // Both flags must be set. The second list is read with a default, as it may not reach as
        // far as the first.
        if (!handler.antiMovie[reel] || !handler.IsStackAnticipation.ValueOr(reel)) continue;
        const CellPoint& top = game.Settings2->Cell(reel, 1);
        const double x = top.x + offset.x, y = top.y + offset.y;
        const std::string movie = StackAnticipationMovie(game, reel);
        bool showMovie = true;
        if (feature.Flag("HAS_INTRO_ASSET")) {
            const std::string intro = Cat(movie, "Intro");
            if (!game.Stage->MovieIsDone(intro)) game.Stage->DrawMovie(intro, x, y, layer, scale.x, scale.y, {}, nullptr);
            // Asked again after the drawing, so that the main movie can begin in the same update
            // in which the intro ends.
            showMovie = game.Stage->MovieIsDone(intro);
        }
        if (!showMovie) continue;
        game.Stage->DrawMovie(movie, x, y, layer, scale.x, scale.y, {}, nullptr);
        if (!game.Stage->MovieIsDone(movie)) continue;
        // When looping, both flags stay set and the movie starts over until the next reel stops.
        // Otherwise they are cleared, and later updates pass over this reel.
        if (feature.Flag("LOOP_ANTICIPATION")) {
            game.Stage->RewindMovie(movie);
        } else {
            handler.antiMovie[reel] = false;
            handler.IsStackAnticipation[reel] = false;
        }
    }
    return done;
}

// Every anticipation's sound stops and its movies rewind; those named by the stack length play out.
void Slam(Previous<&SpinnerStep::exec> previous, SpinnerStep& self) {
    previous(self);
    Game& game = self.game;
    if (!CheckStageEnabled(game)) return;
    const StackAnticipation& feature = StackAnticipationOf(game);
    const std::string base(feature.config.Text("ASSET_BASE", ""));
    // When neither name varies by major, a single blank entry still takes the loop below through
    // the reels once.
    List<std::string> majors;
    if (feature.Flag("SOUND.PER_MAJOR") || feature.Flag("MOVIE.PER_MAJOR"))
        for (const int symbol : feature.Symbols()) majors.push_back(game.Stage->GetSymbolName(symbol));
    else
        majors.push_back("");
    const int reels = game.Settings2->reel.size();
    for (const std::string& major : majors)
        for (int reel = 1; reel <= reels; ++reel) {
            // With base "Stack", major "A" and reel 3, both sound switches give "StackA3", and
            // PER_REEL alone gives "Stack3". The movie has switches of its own, so one name may
            // repeat while the other varies; repeats are simply stopped or rewound again.
            const std::string sound =
                Cat(base, feature.Flag("SOUND.PER_MAJOR") ? major : "", feature.Flag("SOUND.PER_REEL") ? std::to_string(reel) : "");
            const std::string movie =
                Cat(base, feature.Flag("MOVIE.PER_MAJOR") ? major : "", feature.Flag("MOVIE.PER_REEL") ? std::to_string(reel) : "");
            game.Stage->StopSound(sound);
            game.Stage->RewindMovie(movie);
            if (feature.Flag("HAS_INTRO_ASSET")) game.Stage->RewindMovie(Cat(movie, "Intro"));
        }
}

// Reads the feature's setup again after a boot or a layout refresh.
void Reload(Game& game, const EventArgs&) {
    LoadStackAnticipation(game);
}

void Load(Game& game) {
    LoadStackAnticipation(game);
    for (const std::string_view event : {"JustBootedUp", "RefreshLayout"}) game.Event->Register(event, Reload);
    StandardSpinner& spinner = *game.StandardSpinner;
    StandardStart& start = StartOf(game);
    start.exec.Wrap(Start);
    start.AnticipationHandlerStart.Wrap(AnticipationHandlerStart);
    start.Init->AnticipationHandler.Wrap(InitAnticipationHandler);
    start.Init->OnSpinDone.Wrap(InstallSpinDone);
    // The update is derived before its body is set, so the earlier one stays whole as the parent
    // that Update calls. The id must match the one used there.
    spinner.Update = extendWithId(spinner.Update, "StackAnticipation.Update");
    spinner.Update->exec = Update;
    spinner.Slam->exec.Wrap(Slam);
    ResetRunningStack(game);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
