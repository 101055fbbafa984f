#include <gmock/gmock.h>

#include <set>

#include "common/Library/Spinner.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "core/Text.h"
#include "features/RANDOMWILDS/RandomWilds.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int WW = 0, B1 = 1;

RandomWildsEvent& EventOf(Game& game) {
    return game.ShadowStates.at("RandomWilds")->As<RandomWildsEvent>();
}

bool HasCarrier(const Act& act) {
    for (const Award& award : act.awards)
        if (award.outcomeType == "ScatterTallex") return true;
    return false;
}

// Plays until the stage's spin state, entered, has been left.
bool PastSpin(Play& play, std::string_view spin) {
    if (!play.Until(spin, 40000)) return false;
    for (int frame = 0; frame < 2000; ++frame) {
        if (play.session.StateName() != spin) return true;
        play.session.Step();
    }
    return false;
}

TEST(RandomWilds, TheHostsWildsFlyInWhileTheReelsSpinAndLandAsTheWild) {
    Play play(PackConfig("randomwilds"));
    Game& game = play.game();
    play.Start("wilds");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    // The carrier award is taken out of the act before anything presents it.
    RandomWilds& wilds = game.Ext<RandomWilds>();
    ASSERT_THAT(wilds.wildPositions, SizeIs(3));
    EXPECT_EQ(wilds.wildPositions[2].r, 2);
    EXPECT_EQ(wilds.wildPositions[2].s, 2);
    EXPECT_FALSE(HasCarrier(game.CurrentAct()));
    EXPECT_THAT(play.Lines({"console  <!> Random Wild found at 3 2"}), SizeIs(1));
    EXPECT_EQ(game.StandardSpinner->GetSpinDuration(), 3);
    // Each wild has a slot of its own, one interval apart after START_TIME: 0.2 + 0.15 k for k from 1 to 9.
    RandomWildsEvent& event = EventOf(game);
    EXPECT_TRUE(event.active);
    ASSERT_THAT(event.flyoutHandlers, SizeIs(3));
    std::set<int> slots;
    for (const RandomWildsEvent::Flyout& handler : event.flyoutHandlers) {
        const double k = (handler.startTime - event.StartTime - 0.2) / 0.15;
        EXPECT_NEAR(k, std::round(k), 1e-9);
        EXPECT_GE(std::round(k), 1);
        EXPECT_LE(std::round(k), 9);
        slots.insert(static_cast<int>(std::round(k)));
    }
    EXPECT_THAT(slots, SizeIs(3));
    // The overlay and its sound play, the reels dim, and the spin sound is muted.
    EXPECT_THAT(play.Lines({"PlaySound \"RandomWildsSound\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"draw Main.movie \"RandomWildsOverlay\" 0 0 -5"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"common_Dim"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"SetSoundVolume \"ReelSpin", " 0"}), Not(IsEmpty()));

    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    // The spin lasted the pack's duration; the wilds flew from the start point, growing, and came to rest on their cells'
    // corners at the full scale, over the resting symbols.
    EXPECT_GT(play.FrameOf("state Main:animate") - play.FrameOf("state Main:spin"), 3 * 60);
    const std::vector<std::string> flights = play.Lines({"draw Main.sprite \"WW\""});
    ASSERT_THAT(flights, Not(IsEmpty()));
    std::istringstream first(flights.front());
    std::string frame, time, kind, surface, name;
    double x = 0, y = 0, layer = 0, scale = 0;
    first >> frame >> time >> kind >> surface >> name >> x >> y >> layer >> scale;
    EXPECT_GT(x, 560);
    EXPECT_LT(y, 40);
    EXPECT_LT(scale, 0.2);
    for (const std::string_view corner : {"160 309 -5 1 1", "384 309 -5 1 1", "608 309 -5 1 1"})
        EXPECT_THAT(play.Lines({"draw Main.sprite \"WW\"", corner}), Not(IsEmpty())) << corner;
    for (int reel = 1; reel <= 3; ++reel) EXPECT_EQ(game.MainUtility->VisibleSymbols[reel][2], WW);
    EXPECT_EQ(game.MainUtility->SymbolAttr()[1][2].name, "WW");
    EXPECT_THAT(play.Lines({"StopSound \"RandomWildsSound\""}), SizeIs(1));
}

// A slam stops the reels before every wild has flown: one whose slot had not come is never drawn as a sprite; its cell shows
// the wild through the stage's own symbols.
TEST(RandomWilds, ASlammedSpinDrawsNoWildBeforeItsSlot) {
    Play play(PackConfig("randomwilds"));
    Game& game = play.game();
    play.Start("wilds");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    play.Press();
    ASSERT_TRUE(PastSpin(play, "Main:spin"));
    const double ended = game.Now();
    const RandomWilds& wilds = game.Ext<RandomWilds>();
    int late = 0;
    for (const RandomWildsEvent::Flyout& handler : EventOf(game).flyoutHandlers) {
        if (handler.startTime <= ended) continue;
        ++late;
        const RandomWilds::Position& cell = wilds.wildPositions[handler.index];
        const std::string corner = Cat(" ", 160 + 224 * (cell.r - 1), " ", 85 + 224 * (cell.s - 1), " ");
        EXPECT_THAT(play.Lines({"draw Main.sprite \"WW\"", corner}), IsEmpty()) << corner;
        EXPECT_EQ(game.MainUtility->VisibleSymbols[cell.r][cell.s], WW);
    }
    ASSERT_GT(late, 0) << "the slam came after every slot";
}

// As many wilds as slots: every slot is used once, the first one interval after START_TIME, the last at the ninth.
TEST(RandomWilds, AsManyWildsAsSlotsUseEverySlot) {
    Play play(PackConfig("randomwilds"));
    Game& game = play.game();
    play.Start("wilds");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    List<RandomWilds::Position>& positions = game.Ext<RandomWilds>().wildPositions;
    positions.clear();
    for (int reel = 2; reel <= 4; ++reel)
        for (int segment = 1; segment <= 3; ++segment) positions.push_back({reel, segment});
    RandomWildsEvent& event = EventOf(game);
    const double now = game.Now();
    event.SetupFlyouts();
    std::set<long> slots;
    for (const RandomWildsEvent::Flyout& handler : event.flyoutHandlers) slots.insert(std::lround((handler.startTime - now - 0.2) / 0.15));
    EXPECT_EQ(slots, (std::set<long>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The spin state's start and the spinner's update that the pack replaced stay reachable under its names: the earlier update
// lands the reels without turning the cells wild, the pack's turns them.
TEST(RandomWilds, TheEarlierStartAndUpdateStayReachable) {
    Play play(PackConfig("randomwilds"));
    Game& game = play.game();
    EXPECT_TRUE(static_cast<State&>(*game.MainStates.spin).Ext<RandomWildsSpin>().RandomWilds_OnStateStart);
    play.Start("wilds");
    ASSERT_TRUE(play.Until("Main:animate"));
    const RandomWilds::Position cell = game.Ext<RandomWilds>().wildPositions[1];
    ASSERT_EQ(game.MainUtility->VisibleSymbols[cell.r][cell.s], WW);
    game.Ext<RandomWilds>().wildPositions = {cell};
    game.MainUtility->VisibleSymbols[cell.r][cell.s] = B1 + 1;
    SpinnerUpdate& update = *game.StandardSpinner->Update;
    EXPECT_TRUE(update.Ext<RandomWildsUpdate>().RandomWilds_Update(update));
    EXPECT_EQ(game.MainUtility->VisibleSymbols[cell.r][cell.s], B1 + 1);
    EXPECT_TRUE(update());
    EXPECT_EQ(game.MainUtility->VisibleSymbols[cell.r][cell.s], WW);
}

// The slots are drawn from a generator seeded by the clock, so draws made before them do not move them.
TEST(RandomWilds, TheSlotsFollowTheClockOnly) {
    Play play(PackConfig("randomwilds"));
    Game& game = play.game();
    play.Start("wilds");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    RandomWildsEvent& event = EventOf(game);
    const auto starts = [&event] {
        List<double> times;
        for (const RandomWildsEvent::Flyout& handler : event.flyoutHandlers) times.push_back(handler.startTime);
        return times;
    };
    event.SetupFlyouts();
    const List<double> first = starts();
    ASSERT_THAT(first, SizeIs(3));
    for (int draw = 0; draw < 7; ++draw) game.Random();
    event.SetupFlyouts();
    EXPECT_EQ(starts(), first);
}

TEST(RandomWilds, ABonusSymbolOfATriggerKeepsItsPlace) {
    Play play(PackConfig("randomwilds"));
    Game& game = play.game();
    play.Start("bonus-trigger-wilds");
    ASSERT_TRUE(PastSpin(play, "Main:spin"));
    EXPECT_EQ(game.MainUtility->VisibleSymbols[1][2], B1);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[4][1], WW);
}

// Only an act that leads to another stage keeps its bonus symbol.
TEST(RandomWilds, ABonusSymbolOfAnActThatStaysTurnsWild) {
    Play play(PackConfig("randomwilds"));
    Game& game = play.game();
    play.Start("bonus-trigger-wilds");
    ASSERT_TRUE(play.Until("Main:spin"));
    game.CurrentAct().nextStageKey.reset();
    ASSERT_TRUE(PastSpin(play, "Main:spin"));
    EXPECT_EQ(game.MainUtility->VisibleSymbols[1][2], WW);
}

// The volumes that the underscore is set to.
struct SetVolumes {
    std::vector<double> volumes;
};

void RecordVolume(Previous<&UnderscoreMusic::SetUnderscoreVolume> previous, UnderscoreMusic& self, double volume,
                  std::optional<std::string_view> stage) {
    self.game.Ext<SetVolumes>().volumes.push_back(volume);
    previous(self, volume, stage);
}

// The underscore is ducked only below full volume; the spin sound is muted on every active spin.
TEST(RandomWilds, TheUnderscoreDucksOnlyBelowFullVolume) {
    for (const auto& [ducking, expected] : {std::pair{"0.4", std::vector<double>{0.4}}, std::pair{"1", std::vector<double>{}}}) {
        Play play(PackConfig("randomwilds",
                             Cat("[layout.GAME_FEATURE.RANDOM_WILDS_CONFIG]\nUNDERSCORE_DUCKING_RANDOM_WILDS = \"", ducking, "\"\n")));
        Game& game = play.game();
        play.Start("wilds");
        ASSERT_TRUE(play.Until("Main:spin"));
        play.session.Step();
        EXPECT_THAT(play.Lines({"SetSoundVolume \"ReelSpin", " 0"}), Not(IsEmpty())) << ducking;
        // The layout plays no underscore; a voice stands for one.
        game.MainUtility->UnderscoreVoice = {.id = 1};
        game.UnderscoreMusic->SetUnderscoreVolume.Wrap(RecordVolume);
        EventOf(game).HandleSounds();
        EXPECT_EQ(game.Ext<SetVolumes>().volumes, expected) << ducking;
    }
}

// Mended: the check ran in the main spin only, so a free spin drew the last main spin's wilds again.
TEST(RandomWilds, EveryFreeSpinChecksItsOwnAct) {
    Play play(PackConfig("randomwilds"));
    Game& game = play.game();
    play.Start("bonus-trigger-wilds");
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    play.session.Step();
    EXPECT_THAT(game.Ext<RandomWilds>().wildPositions, IsEmpty());
    EXPECT_FALSE(EventOf(game).active);
    ASSERT_TRUE(play.Until("Bonus:idle"));
    EXPECT_NE(game.BonusUtility->VisibleSymbols[4][1], WW);

    Play wild(PackConfig("randomwilds"));
    wild.Start("bonus-wilds");
    ASSERT_TRUE(wild.Until("Bonus:spin", 40000));
    wild.session.Step();
    EXPECT_THAT(wild.game().Ext<RandomWilds>().wildPositions, SizeIs(3));
    ASSERT_TRUE(PastSpin(wild, "Bonus:spin"));
    EXPECT_EQ(wild.game().BonusUtility->VisibleSymbols[3][3], WW);
}

// Only the first zero-win "ScatterTallex" award carries wilds; one that pays is an ordinary award.
TEST(RandomWilds, TheCheckTakesTheFirstZeroWinCarrierOnly) {
    Play play(PackConfig("randomwilds"));
    Game& game = play.game();
    play.Round("no-win");
    const auto award = [](std::string outcome, int win, int reel) {
        Award made;
        made.outcomeType = std::move(outcome);
        made.win = Money(win);
        made.involved.push_back({.reel = reel, .segment = 0});
        return made;
    };
    Act& act = game.CurrentAct();
    act.awards = {award("ScatterTallex", 500, 0), award("", 0, 1), award("ScatterTallex", 0, 2), award("ScatterTallex", 0, 3)};
    RandomWilds& wilds = game.Ext<RandomWilds>();
    EXPECT_TRUE(wilds.Check());
    ASSERT_THAT(wilds.wildPositions, SizeIs(1));
    EXPECT_EQ(wilds.wildPositions[1].r, 3);
    ASSERT_THAT(act.awards, SizeIs(3));
    EXPECT_EQ(act.awards[1].win, Money(500));
    EXPECT_EQ(act.awards[3].involved[1].reel, 3);

    // With the stage's layout key off, nothing is taken.
    game.LYT.Set("FEATURE.RANDOM_WILDS_CONFIG.MAIN", false);
    EXPECT_FALSE(wilds.Check());
    EXPECT_THAT(act.awards, SizeIs(3));
    EXPECT_THAT(wilds.wildPositions, IsEmpty());
}

TEST(RandomWilds, ASpinWithoutWildsIsOrdinary) {
    Play play(PackConfig("randomwilds"));
    Game& game = play.game();
    play.Round("small-win");
    EXPECT_FALSE(EventOf(game).active);
    EXPECT_THAT(play.Lines({"RandomWildsSound"}), IsEmpty());
    EXPECT_THAT(play.Lines({"RandomWildsOverlay"}), IsEmpty());
    EXPECT_THAT(play.Lines({"SetSoundVolume \"ReelSpin", " 0"}), IsEmpty());
    EXPECT_EQ(game.StandardSpinner->GetSpinDuration(), game.LYT.Number("SPINNER.DURATION"));
}

}  // namespace
}  // namespace rw::test
