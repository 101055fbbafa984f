// While a win rolls up, a celebration over the meter panel that grows with the win: the win counted so far against the bet
// picks a level, and each level has its own movie, loop and overlay sounds, and animation of the win text, which the
// celebration draws in place of the panel's own.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/Transition/Components.h"

namespace rw {

namespace {

// Runs the win celebration as an event of the winCycle state. OnStateStart picks the movie and
// sound names for each level and hides the panel's win text; OnStateUpdate then calls Present on
// each update while the celebration is active, and Present asks GetCurrentMovie for a level and
// draws the movie and the text. Movies, LoopSounds and OverlaySounds run parallel to Levels, so
// one position serves all four. The panel's hideWinMeter flag is shared with the panel's drawing
// and has to be cleared however the celebration ends.
struct Celebration {
    Ref<MeterCelebrations> state;
};

const Tree& Config(Game& game) {
    return game.LYT.Find("FEATURE.METER_CELEBRATIONS");
}

ZolRender& Panel(Game& game) {
    return game.Platform->UI->Ext<ZolRender>();
}

// The share of a move made by time t, from 0 before it starts to 1 once it is done.
double Share(double t, double start, double done) {
    // A move with no length is a jump at its start; this also keeps the division below from
    // dividing by zero.
    if (done <= start) return t >= start ? 1 : 0;
    return std::max(0.0, std::min(t - start, done)) / (done - start);
}

}  // namespace

// Load stores the state that this dereferences, so it can be called once this module has loaded.
MeterCelebrations& TheMeterCelebrations(Game& game) {
    return *game.Ext<Celebration>().state;
}

// Draws the win text at the panel's own position and scale, moved by the current level's settings.
// Without a current level nothing is drawn.
void DrawCelebrationText(MeterCelebrations& self, std::string_view text) {
    Game& game = self.game;
    if (!self.Current) return;
    const Tree& wins = Panel(game).MeterInfo.wins;
    const Tree& cfg = Config(game).Find(Cat("LEVEL_", self.Current->LevelIndex, ".METER_TEXT"));
    double x = wins.Number("X"), y = wins.Number("Y"), scaleX = wins.Number("SCALE_X", 1), scaleY = wins.Number("SCALE_Y", 1);
    Tint color = Surface::GenerateColor(1, 1, 1, 1), shadow = Surface::GenerateColor(1, 0, 0, 0);
    if (cfg.IsTrue("INTERPOLATES")) {
        // Time runs from the start of the movie, not from the choice of the level, so the text's
        // animation begins again whenever Present restarts the movie.
        const double t = game.Now() - self.movieStartTime;
        const Tree& up = cfg.At("SCALE_UP_POSITION");
        const double start[] = {x, y, scaleX, scaleY};
        const double final[] = {up.Number("X"), up.Number("Y"), up.Number("SCALE_X"), up.Number("SCALE_Y")};
        double from = 0, c = 1;
        const double* a = start;
        const double* b = start;
        // Growing moves from the panel's place (a) to the enlarged one (b), shrinking goes back.
        // Between the two, Share gives 0 and the text stays enlarged; after SCALE_DOWN_DONE both
        // ends are the start and it rests. With X going from 100 to 200, a share of 0.25 while
        // growing gives 0.75 * 100 + 0.25 * 200 = 125.
        if (t <= cfg.Number("SCALE_UP_DONE")) {
            from = Share(t, cfg.Number("SCALE_UP_START"), cfg.Number("SCALE_UP_DONE"));
            b = final, c = 1 - from;
        } else if (t <= cfg.Number("SCALE_DOWN_DONE")) {
            from = Share(t, cfg.Number("SCALE_DOWN_START"), cfg.Number("SCALE_DOWN_DONE"));
            a = final, c = from;
        }
        double* values[] = {&x, &y, &scaleX, &scaleY};
        for (int i = 0; i < 4; ++i) *values[i] = (1 - from) * a[i] + from * b[i];
        // c is 1 at rest and 0 when fully enlarged, so the text fades from white to black as it
        // grows while its shadow fades the other way, and both return as it shrinks.
        if (cfg.IsTrue("INVERT_COLOR")) {
            color = Surface::GenerateColor(1, c, c, c);
            shadow = Surface::GenerateColor(1, 1 - c, 1 - c, 1 - c);
        }
    }
    const int layer = game.Layer("MeterPanel");
    const Align alignment = AlignmentOf(wins.Text("ALIGNMENT", "left"));
    // The shadow goes first, 3 lower on the same layer, so that the text is drawn over it.
    if (cfg.IsTrue("DROP_SHADOW"))
        game.Slot->DrawString(self.MeterFont, text, x, y + 3, layer, alignment, shadow, scaleX, scaleY, StringOptions({}, -2.0));
    game.Slot->DrawString(self.MeterFont, text, x, y, layer, alignment, color, scaleX, scaleY, StringOptions({}, -2.0));
}

namespace {

// Reads the levels from the layout. A disabled level is left out, so a level's position in Levels
// can differ from its index, which is kept because the names of movies, sounds and settings use
// it. The thresholds must rise from level to level, as GetCurrentMovie stops at the first one
// above the ratio.
void Setup(MeterCelebrations& self) {
    const Tree& cfg = Config(self.game);
    List<MeterCelebrations::Level> levels;
    const int count = cfg.Int("NUM_LEVELS", 0);
    for (int i = 0; i < count; ++i) {
        const Tree& level = cfg.At(Cat("LEVEL_", i));
        if (!level.IsTrue("ENABLED")) continue;
        levels.push_back({.index = i,
                          .threshold = level.Number("THRESHOLD"),
                          .numMovies = level.Int("NUM_MOVIES", 1),
                          .loop = level.IsTrue("LOOP"),
                          .duration = level.Number("DURATION", 0)});
    }
    self.Levels = std::move(levels);
}

// The first level covers every ratio below the second's threshold, the last its threshold and above.
MeterCelebrations::Shown GetCurrentMovie(MeterCelebrations& self) {
    Game& game = self.game;
    const List<MeterCelebrations::Level>& levels = *self.Levels;
    if (levels.empty()) return {};
    const Money bet = game.Utility().GetBet();
    // Without a bet the ratio is 0, which picks the first level instead of dividing by zero.
    const double ratio = bet > 0 ? (game.RollupPlayer->GetCurrentValue() / bet).ToDouble() : 0;
    // Positions count from 1. With thresholds 0, 5 and 10, a ratio of 7 stops at position 3 and
    // picks 2; a ratio of 12 stops nowhere and keeps the last, 3.
    int chosen = levels.size();
    for (int position = 1; position <= levels.size(); ++position)
        if (levels[position].threshold > ratio) {
            chosen = std::max(1, position - 1);
            break;
        }
    const MeterCelebrations::Level& level = levels[chosen];
    return {.Movie = self.Movies[chosen],
            .LoopSound = self.LoopSounds[chosen],
            .OverlaySound = self.OverlaySounds[chosen],
            .Loops = level.loop,
            .Duration = level.duration,
            .LevelIndex = level.index};
}

void DrawCelebrationWinMeter(MeterCelebrations& self) {
    DrawCelebrationText(self, self.game.MONETARY_FORMAT(self.game.Platform->UI->Ext<PrototypeUI>().Win, true));
}

void OnStateStart(ShadowEvent& event) {
    MeterCelebrations& self = event.As<MeterCelebrations>();
    Game& game = self.game;
    // The levels are read on the first start and kept; Refresh reads them again when the layout
    // changes.
    if (!self.Levels) self.Setup();
    self.Current.reset();
    // Below any level index, so the first level shown, even level 0, counts as a rise and plays
    // its sounds.
    self.previousLevelIndex = -1;
    // A game without levels keeps the panel's own win text.
    self.finished = self.Levels->empty();
    Panel(game).hideWinMeter = !self.finished;
    self.Movies.clear();
    self.LoopSounds.clear();
    self.OverlaySounds.clear();
    for (const MeterCelebrations::Level& level : *self.Levels) {
        // One variant a level, shared by its movie and its sounds.
        const std::string suffix = level.numMovies > 1 ? Cat("-", game.Random(1, level.numMovies)) : "";
        const std::string movie = Cat("CelebrationLevel", level.index, suffix);
        self.Movies.push_back(movie);
        self.LoopSounds.push_back(movie);
        self.OverlaySounds.push_back(Cat("OverlayLevel", level.index, suffix));
        // Rewound here so that a level reached later starts from its first frame; Present takes a
        // movie that is already done as played out.
        game.Slot->RewindMovie(movie);
        game.Top->RewindMovie(movie);
    }
    self.StartTime = self.movieStartTime = game.Now();
}

void Present(MeterCelebrations& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const double now = game.Now();
    // A level is held until its duration has passed and its movie is done. With a duration of 5
    // and a looping movie of 2 seconds, the movie is done at about 2, 4 and 6, so the next choice
    // comes at about 6. This check must come before the rewind below, after which the movie would
    // no longer be done.
    if (!self.Current || (now - self.StartTime > self.Current->Duration && game.Slot->MovieIsDone(self.Current->Movie))) {
        if (self.Current) self.previousLevelIndex = self.Current->LevelIndex;
        self.Current = self.GetCurrentMovie();
        self.StartTime = now;
        // The sounds start here on a rise alone. If the same level is chosen again, its movie is
        // still done, and the looping branch below restarts both movie and loop sound.
        if (self.Current->LevelIndex > self.previousLevelIndex) {
            slot.PlaySound(self.Current->OverlaySound);
            slot.PlaySound(self.Current->LoopSound);
            self.movieStartTime = now;
        }
    }
    const MeterCelebrations::Shown& shown = *self.Current;
    const int layer = game.Layer("MeterPanel");
    if (!game.Slot->MovieIsDone(shown.Movie)) {
        slot.DrawMovie(shown.Movie, 0, 0, layer, 1, 1, {}, nullptr);
        if (game.Top->MovieExists(shown.Movie)) game.Top->DrawMovie(shown.Movie, 0, 0, layer, 1, 1, {}, nullptr);
    } else if (shown.Loops) {
        slot.RewindMovie(shown.Movie);
        game.Top->RewindMovie(shown.Movie);
        self.movieStartTime = now;
        slot.PlaySound(shown.LoopSound);
    }
    self.DrawCelebrationWinMeter();
}

// Ends once the roll-up is over and, unless the player ended it, the level's movie has played out.
void OnStateUpdate(ShadowEvent& event) {
    MeterCelebrations& self = event.As<MeterCelebrations>();
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    // A slam ends the celebration at once, while a roll-up that ran its course lets the current
    // movie finish. finished stays set until the next OnStateStart, so an ended celebration does
    // not start again within the state.
    const bool active =
        !self.finished && (rollup.IsRollingUp() || (self.Current && !game.Slot->MovieIsDone(self.Current->Movie) && !rollup.slammed));
    ZolRender& panel = Panel(game);
    if (active) {
        Present(self);
    } else if (panel.hideWinMeter) {
        panel.hideWinMeter = false;
        self.finished = true;
    }
    // Runs once at the end, since the reset of Current below makes later updates return here.
    if (!self.Current || !self.finished) return;
    game.Slot->StopSound(self.Current->LoopSound);
    if (Config(game).IsTrue("STOP_OVERLAY_SOUND_ON_SLAM")) game.Slot->StopSound(self.Current->OverlaySound);
    self.Current.reset();
}

// Gives the win text back to the panel even if the state is left in the middle of a celebration.
void OnStateEnd(ShadowEvent& event) {
    Panel(event.game).hideWinMeter = false;
}

void Refresh(Game& game) {
    TheMeterCelebrations(game).Setup();
}

void Load(Game& game) {
    const Ref<MeterCelebrations> celebration = game.ShadowState->StateEvent<MeterCelebrations>("winCycle", BothStages);
    celebration->Setup = Setup;
    celebration->GetCurrentMovie = GetCurrentMovie;
    celebration->DrawCelebrationWinMeter = DrawCelebrationWinMeter;
    celebration->OnStateStart = OnStateStart;
    celebration->OnStateUpdate = OnStateUpdate;
    celebration->OnStateEnd = OnStateEnd;
    // The win cycle after a bonus is a state of its own, so its start and end are tied to the same
    // callbacks.
    game.Event->Register("MainreturnFromBonusWinCycle:Start", celebration->startCallback);
    game.Event->Register("MainreturnFromBonusWinCycle:End", celebration->endCallback);
    game.Event->Register("RefreshLayout", Refresh);
    game.Ext<Celebration>().state = celebration;
    game.ShadowStates["MeterCelebrations"] = celebration;
}

const Module module{"Platform/Prototype/Publisher/ZOL/MeterCelebrations", Load};

}  // namespace
}  // namespace rw
