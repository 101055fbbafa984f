// "collectIncrement": each collect symbol of the free spin plays in its cell, flies as a gem to its group's meter and bursts
// there; every tier's last gem lights the whole meter with the tier-up movie before the group's cash value rises. Groups go
// in order, gems in the order of the collect matrix; a slam sets every meter at once.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StateTable.h"
#include "core/Numbers.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// Runs as a per-frame state machine: Start counts the screen's gems into increase and finalValue
// and picks the first step, then Frame draws the stage and runs one step function, which moves
// step on and answers "invalid" until it hands back "winCycle". The running counts live in the
// shared block record, raised by one per landed gem, while the state keeps the cursor (group,
// gem), the last burst and the timers. A press of spin replaces the steps by the slam, which jumps
// to finalValue. Start must run before any other function here, since origin and the lists come
// from it.
struct CollectIncrement : Kind<CollectIncrement, State> {
    using Kind::Kind;

    // "flyup", "burst", "bursttier", "beat2", "lastburst" or "justProg".
    std::string step;
    // gem counts from 1 within the current group. lastBurst is the group whose gem landed last, 0
    // before the first landing; it stays behind when group moves on, so the old burst can still be
    // drawn at its own meter.
    int group = 1, gem = 1, lastBurst = 0;
    // By group from 1: the group symbols on this screen, the gem count after the spin, and a tier-up owed after a slam.
    List<int> increase, finalValue;
    List<bool> slamTierUp;
    // tierTimer is taken when a gem completes a tier, beatTimer when the tier-up movie has ended.
    double tierTimer = 0, beatTimer = 0;
    // Once set, Frame runs nothing but the slam until the state ends; Start clears it for the next
    // spin.
    bool slammed = false;
    Point origin;

    HOOK(DrawBurstMovie, void());
    HOOK(FlyUpCalculator, void());
    HOOK(Slam, std::string(std::string_view next));
};

host::Scenes& Scenes(Game& game) {
    return LayoutScenes(game);
}

Point Scene(Game& game, std::string_view tag, std::string_view x = "X", std::string_view y = "Y") {
    return {Scenes(game).GetSceneX(tag, x), Scenes(game).GetSceneY(tag, y)};
}

// The scene tag depends on the block's width: a width of 5 and group 2 read
// BONUS_BANNERS.REELS_5.SF2. The offset found there counts from origin.
Point MeterPoint(CollectIncrement& self, int group) {
    const Point offset = Scene(self.game, Cat("BONUS_BANNERS.REELS_", BonusBlock(self.game).boxWidth, ".SF", group));
    return {self.origin.x + offset.x, self.origin.y + offset.y};
}

// Never below 1, because callers divide by it and take remainders. The tag matters: slots and the
// slam read the count under BONUS_BANNERS.OFFSETS, tier completion and the tier markers read the
// one under METERS.
int GemsPerTier(Game& game, std::string_view tag) {
    return std::max(1, Scenes(game).GetSceneInt(tag, "NUM_GEMS"));
}

// Where the n-th gem slot of the group's meter lies.
Point FlyTarget(CollectIncrement& self, int group, int slot) {
    constexpr std::string_view flyup = "BONUS_BANNERS.FLYUP.FLYUP_OFFSET";
    const Point meter = MeterPoint(self, group);
    host::Scenes& scenes = Scenes(self.game);
    // Slots differ in x alone; each gem of a meter shares the same y.
    return {meter.x + scenes.GetSceneX(flyup, "X") + scenes.GetSceneInt(flyup, Cat("GEM", slot)), meter.y + scenes.GetSceneY(flyup, "Y")};
}

// Turns a running count into a slot from 1 to perTier. With 5 gems per tier, gem 4 gives slot 4,
// gem 5 leaves remainder 0 and so gives slot 5, and gem 6 starts again at slot 1.
int SlotOf(Game& game, int gem) {
    const int perTier = GemsPerTier(game, "BONUS_BANNERS.OFFSETS");
    const int slot = gem % perTier;
    return slot == 0 ? perTier : slot;
}

// Used by both the played tier-up and the slammed one, so the movie appears in the same place
// either way.
Point TierUpPoint(CollectIncrement& self, int group) {
    const Point meter = MeterPoint(self, group);
    const Point flyup = Scene(self.game, "BONUS_BANNERS.FLYUP.FLYUP_OFFSET"), burst = Scene(self.game, "BONUS_BANNERS.OFFSETS.TIER_BURST");
    return {meter.x + flyup.x + burst.x, meter.y + flyup.y + burst.y};
}

bool HideSymbols(Game& game) {
    return Scenes(game).GetSceneString("BONUS_BANNERS.FLYUP", "HIDE_SYMBOLS") == "TRUE";
}

double Timing(Game& game, std::string_view key) {
    return Scenes(game).GetSceneFloat("TIMING", key);
}

// A collected cell shows the empty block symbol.
void Empty(Game& game, int reel, int segment) {
    StageUtility& utility = game.Utility();
    // This changes the very grid that Start counts from, so the counting has to be over before the
    // first cell is emptied.
    utility.VisibleSymbols[reel][segment] = FillerSymbol;
    // The name is one past the last group: with 4 groups the cell becomes SF5.
    if (utility.HasSymbolAttr()) utility.SymbolAttr()[reel][segment].name = Cat("SF", BonusBlock(game).numGroups + 1);
}

void Start(State& state, State*) {
    CollectIncrement& self = state.As<CollectIncrement>();
    Game& game = self.game;
    BlockStage& block = BonusBlock(game);
    self.slammed = false;
    const int groups = block.numGroups;
    self.slamTierUp = List<bool>::Filled(groups);
    block.flyUpTimer = game.Now();
    self.gem = 1;
    self.group = 1;
    self.lastBurst = 0;
    self.step = "flyup";
    self.increase = List<int>::Filled(groups);
    self.origin = BonusReelStripStart(game);
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (const int symbol : visible[reel])
            if (const std::optional<int> group = GroupOf(game, symbol); group && *group <= groups) ++self.increase[*group];
    // Where the animation has counted this screen already, its gems fly from the counts before it: each counts once.
    if (block.collectDone)
        for (int group = 1; group <= groups; ++group) block.collect[group] -= self.increase[group];
    // Taken after the counts were set back. If a meter stood at 7, two gems are on screen and the
    // animation has counted them already, collect goes from 9 to 7 and finalValue becomes 9;
    // without the step back it would end at 11.
    self.finalValue = block.collect;
    for (int group = 1; group <= groups; ++group) self.finalValue[group] += self.increase[group];
    while (self.group <= groups && self.increase[self.group] == 0) ++self.group;
    // With no gem on the screen no step function matches this value, and Frame leaves for
    // "winCycle" at once.
    if (self.group > groups) self.step = "justProg";
}

void DrawBurstMovie(CollectIncrement& self) {
    if (self.lastBurst == 0) return;
    Game& game = self.game;
    // Burst has raised the count by now, so it names the slot just filled. It does not change
    // while the next gem flies, which keeps the burst in place.
    const Point at = FlyTarget(self, self.lastBurst, SlotOf(game, BonusBlock(game).collect[self.lastBurst]));
    game.Stage->DrawMovie(Cat("SF", self.lastBurst, "Burst"), at.x, at.y, game.Layer("FlyUp"), 1, 1, {}, nullptr);
}

// Moves to the next group that has gems on this screen and restarts the flight clock. After the
// last group, group is left one past the end of increase, so only "lastburst", which does not
// index by it, may follow.
void FlyUpCalculator(CollectIncrement& self) {
    Game& game = self.game;
    self.gem = 1;
    do ++self.group;
    while (self.group <= self.increase.size() && self.increase[self.group] == 0);
    if (self.group > self.increase.size()) {
        self.step = "lastburst";
        return;
    }
    self.step = "flyup";
    BonusBlock(game).flyUpTimer = game.Now();
}

std::string FlyUp(CollectIncrement& self) {
    Game& game = self.game;
    BlockStage& block = BonusBlock(game);
    const int g = self.group;
    // A group at its maximum is skipped whole: its gems neither fly nor count, and its collect
    // stays below finalValue.
    if (block.maxReached.Has(g) && block.maxReached[g]) {
        self.FlyUpCalculator();
        return "invalid";
    }
    // The matrix is keyed by symbol number, and group 1's symbol is startIndex: with a startIndex
    // of 10, group 3 is found under 12.
    const List<std::pair<int, int>>& cells = block.collectMatrix[block.startIndex + g - 1];
    if (!cells.Has(self.gem)) {
        self.FlyUpCalculator();
        return "invalid";
    }
    const auto [blockReel, segment] = cells[self.gem];
    // The matrix holds reels relative to the block. With reelPos 2, block reel 1 is stage reel 2.
    const int reel = blockReel + block.reelPos - 1;
    GameStage& stage = *game.Stage;
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    if (HideSymbols(game)) Empty(game, reel, segment);
    const std::string collect = Cat("SF", g), flying = Cat("SF", g, "FlyUp");
    // The symbol's own movie runs in the cell while the gem is in flight. Burst rewinds it for the
    // group up next, or a second gem of the same group would find it already done.
    if (!stage.MovieIsDone(collect)) {
        const double y = cell.y + Scenes(game).GetSceneInt("BONUS_REEL_OFFSET", "Y") -
                         (segment - 1) * Scenes(game).GetSceneInt("BONUS_REEL_OFFSET", "ANIM");
        stage.DrawMovie(collect, cell.x, y, game.Layer("SymbolAnimation"), 1, 1, {}, nullptr);
    }
    if (self.lastBurst > 0 && !stage.MovieIsDone(Cat("SF", self.lastBurst, "FlyUp"))) self.DrawBurstMovie();
    if (stage.MovieIsDone(flying)) {
        self.step = "burst";
        stage.RewindMovie(flying);
        // The count rises only in the burst step, so the landing gem is collect + 1 here and in
        // the flight target below.
        stage.PlaySound(Cat("Collection", SlotOf(game, block.collect[g] + 1)), std::nullopt);
        return "invalid";
    }
    constexpr std::string_view offsets = "BONUS_BANNERS.FLYUP.FLYUP_OFFSET";
    const Point start{cell.x + Scenes(game).GetSceneX(offsets, "START_X"), cell.y + Scenes(game).GetSceneY(offsets, "START_Y")};
    const Point target = FlyTarget(self, g, SlotOf(game, block.collect[g] + 1));
    const double t = game.Now() - block.flyUpTimer;
    const double divisor = Scenes(game).GetSceneFloat("BONUS_BANNERS.FLYUP", "FLYUP_GOAL") / 24;
    // The gem sits on its slot once the flight time is over, and also when the divisor is not
    // positive, which keeps the interpolation from dividing by zero.
    Point at = target;
    if (t < Scenes(game).GetSceneFloat("METERS", "FLYUP_GOAL") / 24 && divisor > 0)
        at = {Lerp(start.x, target.x, t / divisor), Lerp(start.y, target.y, t / divisor)};
    stage.DrawMovie(flying, at.x, at.y, game.Layer("FlyUp"), 1, 1, {}, nullptr);
    return "invalid";
}

std::string Burst(CollectIncrement& self) {
    Game& game = self.game;
    BlockStage& block = BonusBlock(game);
    const int g = self.group;
    // The count and the gem cursor rise before the tests below. With increase 2, the first landing
    // sets gem to 2 and another flight follows; the second sets it to 3 and the next group is
    // sought.
    ++block.collect[g];
    ++self.gem;
    self.lastBurst = g;
    GameStage& stage = *game.Stage;
    if (block.collect[g] % GemsPerTier(game, "METERS") == 0) {
        // The hold keeps the meter at its old value although collect has already risen; BurstTier
        // lets it go after the layout's delays.
        block.hold[g] = true;
        self.step = "bursttier";
        self.tierTimer = game.Now();
        // BurstTier starts the sound only when it is not playing and draws the movie only until it
        // is done, so both are reset here for a second tier in the same spin.
        stage.StopSound("TierUpgrade");
        stage.RewindMovie("TierUpgrade");
    } else if (self.increase[g] >= self.gem) {
        self.step = "flyup";
        block.flyUpTimer = game.Now();
    } else {
        self.FlyUpCalculator();
    }
    stage.RewindMovie(Cat("SF", g, "Burst"));
    // Past the last group this is the empty cell's movie.
    stage.RewindMovie(Cat("SF", self.group));
    return "invalid";
}

// True when no group has a gem left to land. A group skipped at its maximum keeps this false, and
// the state then ends through "beat2" and "lastburst" instead.
bool AllCounted(CollectIncrement& self) {
    const BlockStage& block = BonusBlock(self.game);
    for (int group = 1; group <= self.finalValue.size(); ++group)
        if (block.collect[group] != self.finalValue[group]) return false;
    return true;
}

// Runs in phases on the time since the tier's last gem: first the burst alone, then after
// TIER_UPGRADE_DELAY the sound, the movie and a marker on each jewel, and after TIER_NUM_DELAY
// more the new meter value.
std::string BurstTier(CollectIncrement& self) {
    Game& game = self.game;
    BlockStage& block = BonusBlock(game);
    GameStage& stage = *game.Stage;
    const int tierGroup = self.lastBurst;
    const double t = game.Now() - self.tierTimer;
    if (!stage.MovieIsDone(Cat("SF", tierGroup, "Burst"))) self.DrawBurstMovie();
    const double delay = Timing(game, "TIER_UPGRADE_DELAY");
    if (t < delay) return "invalid";
    if (t >= delay + Timing(game, "TIER_NUM_DELAY")) block.hold[tierGroup] = false;
    if (!stage.IsSoundPlaying("TierUpgrade")) stage.PlaySound("TierUpgrade", std::nullopt);
    if (!stage.MovieIsDone("TierUpgrade")) {
        const Point at = TierUpPoint(self, tierGroup);
        stage.DrawMovie("TierUpgrade", at.x, at.y, game.Layer("FlyUp"), 1, 1, {}, nullptr);
        const Point meter = MeterPoint(self, tierGroup);
        for (int n = 1; n <= GemsPerTier(game, "METERS"); ++n) {
            const Point jewel = Scene(game, Cat("BONUS_BANNERS.OFFSETS.JEWEL", n));
            stage.DrawSprite(Cat("SF", tierGroup, "Marker"), meter.x + jewel.x, meter.y + jewel.y, game.Layer("BonusBezelInfo"), {},
                             nullptr, 1, 1);
        }
        self.DrawBurstMovie();
        return "invalid";
    }
    if (AllCounted(self)) return "winCycle";
    self.beatTimer = game.Now();
    self.step = "beat2";
    return "invalid";
}

std::string Beat(CollectIncrement& self) {
    Game& game = self.game;
    if (game.Now() - self.beatTimer < Timing(game, "POSTTIER_BEAT")) return "invalid";
    BlockStage& block = BonusBlock(game);
    // Needed when the movie was done before the number delay had passed, as BurstTier would then
    // not have released the hold.
    block.hold[self.lastBurst] = false;
    game.Stage->RewindMovie("TierUpgrade");
    // A tier leaves group where it was and gem already on the next one, so the same group goes on
    // if it has gems left.
    if (self.increase[self.group] >= self.gem) {
        self.step = "flyup";
        block.flyUpTimer = game.Now();
    } else {
        self.FlyUpCalculator();
    }
    return "invalid";
}

std::string LastBurst(CollectIncrement& self) {
    // No gem has landed when each group on the screen was skipped, so there is no burst to wait
    // for.
    if (self.lastBurst == 0) return "winCycle";
    if (!self.game.Stage->MovieIsDone(Cat("SF", self.lastBurst, "Burst"))) {
        self.DrawBurstMovie();
        return "invalid";
    }
    return "winCycle";
}

void SlamEveryMeter(CollectIncrement& self) {
    Game& game = self.game;
    BlockStage& block = BonusBlock(game);
    GameStage& stage = *game.Stage;
    if (HideSymbols(game)) {
        const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
        for (int reel = block.reelPos; reel < block.reelPos + block.boxWidth && reel <= visible.size(); ++reel)
            for (int segment = 1; segment <= visible[reel].size(); ++segment)
                if (!stage.CheckSymbolAttr(visible[reel][segment], "Progressive")) Empty(game, reel, segment);
    }
    self.slammed = true;
    const int perTier = GemsPerTier(game, "BONUS_BANNERS.OFFSETS");
    for (int group = 1; group <= block.numGroups; ++group) {
        block.hold[group] = false;
        // Compares whole tiers before collect is overwritten on the next line. With 5 gems per
        // tier, going from 4 to 6 changes 0 to 1 and owes a tier-up, while 5 to 6 stays at 1 and
        // owes none; a tier already counted before the press is thus not shown again.
        self.slamTierUp[group] = self.finalValue[group] / perTier != block.collect[group] / perTier && !block.maxReached[group];
        block.collect[group] = self.finalValue[group];
    }
    stage.RewindMovie("TierUpgrade");
    stage.StopSound("TierUpgrade");
}

// The owed groups share one movie and one sound, so they play together and are cleared in the same
// frame. That frame still answers "invalid"; the next one finds nothing owed and leaves.
std::string SlamFrame(CollectIncrement& self, std::string_view) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    bool owed = false;
    for (int group = 1; group <= self.slamTierUp.size(); ++group) {
        if (!self.slamTierUp[group]) continue;
        owed = true;
        const Point at = TierUpPoint(self, group);
        stage.DrawMovie("TierUpgrade", at.x, at.y, game.Layer("FlyUp"), 1, 1, {}, nullptr);
        if (!stage.IsSoundPlaying("TierUpgrade")) stage.PlaySound("TierUpgrade", std::nullopt);
        if (stage.MovieIsDone("TierUpgrade")) self.slamTierUp[group] = false;
    }
    return owed ? "invalid" : "winCycle";
}

Ref<State> Frame(State& state) {
    CollectIncrement& self = state.As<CollectIncrement>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.DrawSymbols->exec();
    utility.CommonRender->exec();
    if (self.slammed) return self.DeriveNextState(self.Slam("invalid"));
    std::string next = "invalid";
    if (self.step == "flyup")
        next = FlyUp(self);
    else if (self.step == "burst")
        next = Burst(self);
    else if (self.step == "bursttier")
        next = BurstTier(self);
    else if (self.step == "beat2")
        next = Beat(self);
    else if (self.step == "lastburst")
        next = LastBurst(self);
    else
        next = "winCycle";
    // Also in the frame that ends the state: a press then still sets every meter to its final count.
    if (game.Platform->Input->SpinPressed()) SlamEveryMeter(self);
    return self.DeriveNextState(next);
}

// The last free spin's win reaches the win meter here, unless the jackpot's pop-up has rolled it up already. A tier whose
// movie ended early still holds its meter at the old value: it is let go here, so that meters and outro show the new tier.
void End(State& state, State*) {
    Game& game = state.game;
    StageUtility& utility = game.Utility();
    for (bool& hold : BonusBlock(game).hold) hold = false;
    if (utility.totalFreeSpinsMeter == game.Stage->spinsPlayed() && game.CurrentAct().awards.empty())
        utility.winMeter += utility.parseAwards->ComputeWin();
}

void Load(Game& game) {
    const Ref<CollectIncrement> state = game.Make<CollectIncrement>("collectIncrement");
    state->exec = Frame;
    state->OnStateStart = Start;
    state->OnStateEnd = End;
    // The steps call these three through the state, so a replacement set here reaches each of
    // their calls, whereas Frame calls the step functions directly.
    state->DrawBurstMovie = DrawBurstMovie;
    state->FlyUpCalculator = FlyUpCalculator;
    state->Slam = SlamFrame;
    // The bonus animate state and the jackpot pop-up name this key as their next state.
    game.BonusStates["collectIncrement"] = state;
}

const Module module{"BonusStates/BonusCollectIncrement", Load};

}  // namespace
}  // namespace rw
