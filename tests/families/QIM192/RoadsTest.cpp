#include <fmt/format.h>
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM192/QIM192.h"
#include "families/QIM192/UnderscorePlayer.h"
#include "features/SCATTERTALLEX/CreditValueReels.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

int Count(const Play& play, std::string_view text) {
    return play.Lines({text}).size();
}

void Frames(Play& play, int frames) {
    for (int frame = 0; frame < frames; ++frame) play.session.Step();
}

// The low loop fades in as the interface comes up; a win asks for the high loop, which starts on a beat of 1, 4, 7 ...,
// and five quiet seconds later the transition sound leads back to the low loop.
TEST(QIM192Roads, TheMusicSwapsToTheHighLoopAfterAWinAndBack) {
    Play play(PackConfig("family-QIM192"), "TABLET/VRX");
    Frames(play, 150);
    UnderscorePlayer& music = UnderscorePlayerOf(play.game());
    EXPECT_EQ(music.currentState, "LowImpact");
    EXPECT_EQ(Count(play, "PlaySound \"LowImpactUnderscore\" loop"), 1);

    play.Round("big-win");
    EXPECT_GT(Count(play, "PlaySound \"HighImpactUnderscore\" loop"), 0);
    EXPECT_GT(Count(play, "PlaySound \"RollupHigh"), 0) << "the swap lands on the first beat, before the roll-up";
    for (int frame = 0; frame < 60 * 40 && music.currentState != "LowImpact"; ++frame) play.session.Step();
    EXPECT_EQ(music.currentState, "LowImpact");
    EXPECT_EQ(Count(play, "PlaySound \"HighLowImpactTrans\""), 1);
    EXPECT_EQ(Count(play, "PlaySound \"LowImpactUnderscore\" loop"), 2);
}

// A layout without a tempo has one endless beat, the first: the swaps it allows land at once, and the music does not stay
// on the low loop waiting for a beat that never comes.
TEST(QIM192Roads, WithoutATempoTheSwapsLandAtOnce) {
    Play play(PackConfig("family-QIM192"), "TABLET/VRX");
    UnderscorePlayer& music = UnderscorePlayerOf(play.game());
    music.beatLength = 0;
    Frames(play, 150);
    ASSERT_EQ(music.currentState, "LowImpact");
    music.swapToHighImpact();
    Frames(play, 3);
    EXPECT_EQ(music.currentState, "HighImpact");
    EXPECT_EQ(music.beatCount, 1);
    for (int frame = 0; frame < 60 * 20 && music.currentState != "LowImpact"; ++frame) play.session.Step();
    EXPECT_EQ(music.currentState, "LowImpact");
}

// Two abrupt stops before a start resume at the position that the first kept; a start outside "Off" sets full volume.
TEST(QIM192Roads, AnAbruptStopKeepsTheFirstPosition) {
    Play play(PackConfig("family-QIM192"), "TABLET/VRX");
    Frames(play, 200);
    UnderscorePlayer& music = UnderscorePlayerOf(play.game());
    music.stopUnderscoreAbrupt();
    ASSERT_TRUE(music.underscoreSoundPosition);
    const double kept = *music.underscoreSoundPosition;
    EXPECT_GT(kept, 0);
    Frames(play, 60);
    music.stopUnderscoreAbrupt();
    EXPECT_EQ(*music.underscoreSoundPosition, kept);
    music.startMainUnderscore();
    EXPECT_EQ(music.currentState, "FadingIn");
    EXPECT_FALSE(music.underscoreSoundPosition);
    EXPECT_THAT(play.Lines({"SetSoundPosition \"LowImpactUnderscore\""}), testing::Not(testing::IsEmpty()));
}

// Reels 1 to 3 full of M1: one record of width 3, free games on reels 1 to 3, the banner of three reels held, the music
// silent under the superstack's sound; after the free games the trigger's award carries their win.
TEST(QIM192Roads, ASuperstackWinsTheFreeGamesOnItsReels) {
    Play play(PackConfig("family-QIM192"), "TABLET/VRX");
    Frames(play, 10);
    play.Start("superstack");
    ASSERT_TRUE(play.Until("Main:animate"));
    Game& game = play.game();
    ASSERT_TRUE(game.MainUtility->stackMovies);
    ASSERT_EQ(game.MainUtility->stackMovies->size(), 1);
    EXPECT_EQ(game.MainUtility->stackMovies->front().startReel, 1);
    EXPECT_EQ(game.MainUtility->stackMovies->front().width, 3);
    EXPECT_EQ(RangeOf(*game.BonusUtility).startReel, 1);
    EXPECT_EQ(RangeOf(*game.BonusUtility).endReel, 3);
    EXPECT_TRUE(TriggerOf(game).mainWinRollupPending);
    Frames(play, 3);
    EXPECT_EQ(game.BannerManager->Current()[game.BannerManager->currentBanner].tag, "SpinsAwardedBanner3");
    EXPECT_EQ(UnderscorePlayerOf(game).masterVolume, 0);
    EXPECT_EQ(Count(play, "PlaySound \"M1SuperStack\""), 1);
    ASSERT_TRUE(play.Until("Bonus:spin"));
    EXPECT_EQ(Count(play, "state Main:winCycle"), 0) << "straight from the animation to the free games";
    EXPECT_EQ(UnderscorePlayerOf(game).currentState, "Off") << "the intro stops the main game's music";
    EXPECT_TRUE(UnderscorePlayerOf(game).underscoreSoundPosition) << "where it was, for the return to resume";
    Frames(play, 5);
    EXPECT_THAT(play.Lines({"Slot.movie \"Bezel3\" 122"}), testing::Not(testing::IsEmpty())) << "the bezel effect over reels 1 to 3";
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 60000));
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle"));
    play.session.Step();
    const host::Award& trigger = game.CurrentAct().awards[1];
    EXPECT_EQ(trigger.type, -1);
    EXPECT_TRUE(trigger.bonusexplicit);
    EXPECT_FALSE(TriggerOf(game).mainWinRollupPending);
}

// The return left for the pay table puts nothing on the awards or the meters: it does so once, as it is left for good.
TEST(QIM192Roads, AVisitToThePayTableFromTheReturnCountsTheFreeGamesOnce) {
    Play play(PackConfig("family-QIM192"), "TABLET/VRX");
    Frames(play, 10);
    play.Start("superstack");
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 80000));
    play.session.Step();
    Game& game = play.game();
    const Money shown = game.MainUtility->winMeter;
    const List<host::Award> awards = game.CurrentAct().awards;
    game.MainStates.returnFromBonus->OnStateEnd(game.MainStates.Find("paytable").get());
    EXPECT_EQ(game.MainUtility->winMeter, shown);
    EXPECT_EQ(game.CurrentAct().awards.size(), awards.size());
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle"));
    play.session.Step();
    const dev::SpinRecord& spin = play.session.host.spins().back();
    EXPECT_EQ(game.MainUtility->winMeter, spin.main.win + spin.bonusPaid + spin.besideActs);
    EXPECT_EQ(std::count_if(game.CurrentAct().awards.begin(), game.CurrentAct().awards.end(),
                            [](const host::Award& award) { return award.bonusexplicit; }),
              1);
}

// Spin pressed through the return from the free games, on the platform whose return takes idle input. The trigger's win is
// paid once, also when the host has not answered the next spin by the time the return ends; the next spin's win is paid
// once, also when it has; and a next spin that triggers the free games again reaches them rather than stick in its animation
// behind a roll-up that no win cycle advances.
TEST(QIM192Roads, ASpinPressedAtTheReturnPaysEachSpinOnce) {
    struct Case {
        dev::Network network;
        const char* next;
        bool freeGames;
    };
    for (const Case& test : {Case{dev::Network::Slow, "no-win", false}, Case{dev::Network::Instant, "small-win", false},
                             Case{dev::Network::Instant, "superstack-paying", true}}) {
        SCOPED_TRACE(test.next);
        Play play(PackConfig("family-QIM192"), "PROTOTYPE/VRX");
        Frames(play, 10);
        play.Start("superstack-paying");
        ASSERT_TRUE(play.Until("Main:returnFromBonus", 80000));
        play.session.host.network = test.network;
        play.session.host.ArmGaffe(test.next);
        const dev::SpinLog& spins = play.session.host.spins();
        Game& game = play.game();
        const auto over = [&] {
            if (spins.size() < 2) return false;
            if (test.freeGames) return play.session.StateName() == "Bonus:spin";
            return play.session.AtRest() || play.session.AtRestInWinCycle();
        };
        for (int frame = 0; frame < 40000 && !over(); ++frame) {
            const std::string& state = play.session.StateName();
            if (spins.size() == 1 && (state == "Main:returnFromBonus" || state == "Main:returnFromBonusWinCycle")) play.Press();
            play.session.Step();
        }
        ASSERT_TRUE(over()) << "stuck in " << play.session.StateName();
        if (test.freeGames) continue;
        EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
        EXPECT_EQ(game.MainUtility->winMeter, spins.back().main.win);
    }
}

// Under a layout that rolls the free games' win up after them, the credits start the return from the host's balance less
// all that is still to be paid: the free games' win and the paying trigger's own, which its award pays as the return ends.
TEST(QIM192Roads, AfterTheFreeGamesRolledUpAsAWholeTheCreditsEndOnTheHostsBalance) {
    for (const char* platform : {"PROTOTYPE/VRX", "TABLET/VRX"})
        for (const char* gaffe : {"superstack", "superstack-paying"}) {
            SCOPED_TRACE(Cat(platform, " ", gaffe));
            Play play(PackConfig("family-QIM192-postroll"), platform);
            Frames(play, 10);
            play.Start(gaffe);
            ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle", 80000));
            Game& game = play.game();
            const dev::SpinRecord& spin = play.session.host.spins().back();
            for (int frame = 0; frame < 4000 && !play.session.AtRestInWinCycle(); ++frame) play.session.Step();
            ASSERT_TRUE(play.session.AtRestInWinCycle());
            EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
            EXPECT_EQ(game.MainUtility->winMeter, spin.main.win + spin.bonusPaid + spin.besideActs);
        }
}

// Full reels of one major make a run; a run is recorded from three reels when it ends, and sets the free games' reels.
TEST(QIM192Roads, TheStackCheckRecordsRunsOfThreeMajorReelsOrMore) {
    using Stack = std::tuple<int, int, std::string>;
    struct Case {
        std::vector<std::string_view> reels;
        std::vector<Stack> stacks;
        std::pair<int, int> bonusReels;
    };
    const std::vector<Case> cases{
        {{"M1", "M1", "M1", "M2", "M2"}, {{1, 3, "M1"}}, {1, 3}},
        {{"F5", "F6", "M3", "M3", "M3"}, {{3, 3, "M3"}}, {3, 5}},
        {{"M2", "M2", "M2", "M2", "M2"}, {{1, 5, "M2"}}, {1, 5}},
        // No run of three: the free games' reels stay as the last superstack left them.
        {{"M1", "M1", "M2", "", ""}, {}, {1, 5}},
        {{"F5", "F5", "F5", "F6", "F7"}, {}, {1, 5}},
    };
    Play play(PackConfig("family-QIM192"), "TABLET/VRX");
    Game& game = play.game();
    StageUtility& main = *game.MainUtility;
    for (const Case& c : cases) {
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= main.VisibleSymbols[reel].size(); ++segment)
                main.VisibleSymbols[reel][segment] =
                    play.config.maths.SymbolIndex(c.reels[reel - 1].empty() ? (segment == 2 ? "F8" : "F9") : c.reels[reel - 1]);
        EXPECT_EQ(main.StackCheck(), static_cast<int>(c.stacks.size())) << c.reels[0] << c.reels[2];
        std::vector<Stack> found;
        for (const SuperStack& stack : *main.stackMovies) found.emplace_back(stack.startReel, stack.width, stack.symbolName);
        EXPECT_EQ(found, c.stacks);
        const StackReels& bonus = RangeOf(*game.BonusUtility);
        EXPECT_EQ(std::pair(bonus.startReel.value_or(0), bonus.endReel.value_or(0)), c.bonusReels);
    }
}

// The values that leave a spinning free game's window pass under strips of the background: on a phone the phone's own
// background unless the stage's game background is used on it, and on a phone either way the strips keep a divider's width
// off the window.
TEST(QIM192Roads, TheMasksOverTheValuesKeepADividerOffTheWindowOnAPhone) {
    struct Case {
        std::string_view platform, layout, drawing;
        bool inset;
    };
    const Case cases[] = {
        {"SMARTPHONE/VRX", "", "Slot.sprite \"PhoneBackground\"", true},
        {"SMARTPHONE/VRX", "[layout.GAME_BG.Bonus]\nUSETHIS = \"TRUE\"\n", "Bonus.sprite \"GameBackground\"", true},
        {"TABLET/VRX", "", "Bonus.sprite \"GameBackground\"", false},
    };
    const std::string masks =
        "[layout.DIVIDER]\nWIDTH = \"8\"\n[layout.GAME_BG]\nX = \"0\"\nY = \"0\"\nWIDTH = \"1440\"\nHEIGHT = \"900\"\n"
        "[layout.GLOBAL_BG]\nX = \"0\"\nY = \"0\"\nWIDTH = \"1440\"\nHEIGHT = \"900\"\n"
        "[assets.sprites]\nGameBackground = [1440, 900]\nPhoneBackground = [1440, 900]\n";
    for (const Case& c : cases) {
        Play play(PackConfig("family-QIM192", Cat(masks, c.layout)), c.platform);
        Frames(play, 10);
        play.Start("superstack");
        ASSERT_TRUE(play.Until("Bonus:spin", 60000)) << c.platform;
        Frames(play, 3);
        const Area& area = play.game().Platform->Settings->reelArea;
        const double inset = c.inset ? 8 : 0;
        EXPECT_THAT(play.Lines({fmt::format("{} {} 0 3 ", c.drawing, area.x)}), testing::Not(testing::IsEmpty())) << c.platform << c.layout;
        EXPECT_THAT(play.Lines({fmt::format("{} {} {} 3 ", c.drawing, area.x, area.y + area.height + inset)}),
                    testing::Not(testing::IsEmpty()))
            << c.platform << c.layout;
    }
}

// A superstack that lands in the free games is recorded, but the free games keep the reels that they began on: reels 4 and 5
// stand disabled, and a range that took them in would start reels that never move.
TEST(QIM192Roads, ASuperstackInTheFreeGamesKeepsTheirReels) {
    Play play(PackConfig("family-QIM192"), "TABLET/VRX");
    Frames(play, 10);
    play.Start("superstack");
    ASSERT_TRUE(play.Until("Bonus:spin", 60000));
    Game& game = play.game();
    for (List<int>& reel : game.BonusUtility->VisibleSymbols) reel = List<int>::Filled(reel.size(), play.config.maths.SymbolIndex("M1"));
    EXPECT_EQ(game.MainUtility->StackCheck(), 1);
    EXPECT_EQ(game.BonusUtility->stackMovies->front().width, 5);
    const StackReels& bonus = RangeOf(*game.BonusUtility);
    EXPECT_EQ(std::pair(bonus.startReel.value_or(0), bonus.endReel.value_or(0)), std::pair(1, 3));
}

// An asynchronous experience update at the same level changes nothing; one with a new level queues a level-up.
TEST(QIM192Roads, AnAsynchronousUpdateOnlyRaisesLevelUps) {
    Play play(PackConfig("family-QIM192"), "TABLET/VRX");
    Frames(play, 10);
    Game& game = play.game();
    MetaGame& meta = *game.MetaGame;
    const std::optional<Money> shown = meta.XP_PACKET.game.currentXP;
    const int level = meta.Metagame.Game.Level;
    game.ASynchGameXPUp(level, Money(123456), Money(0), Money(1000000));
    EXPECT_EQ(meta.XP_PACKET.game.currentXP, shown);
    EXPECT_TRUE(meta.XP_PACKET.game.levelUps.empty());
    game.ASynchGameXPUp(level + 1, Money(123456), Money(0), Money(1000000));
    EXPECT_EQ(meta.XP_PACKET.game.levelUps.size(), 1);
}

// A superstack on reels 2 to 5: reel 1 stands dimmed with the trigger's symbols; the act's stop i drives bonus reel i, which
// starts with reel i's delay; every landed cell carries the act's value of its strip position, and F8 spins in M1's frame.
// With a stop delay on reel 1 the spins keep their length from one free game to the next; the free games' start leaves the
// bonus total as it was.
TEST(QIM192Roads, TheFreeGamesSpinTheSuperstacksReelsWithTheirValues) {
    Play play(PackConfig("family-QIM192", "[layout.SPINNER.STOP_DELAY_COUNT]\nREEL1 = \"2\"\n"), "SMARTPHONE/VRX");
    Frames(play, 10);
    play.Start("superstack-wide");
    ASSERT_TRUE(play.Until("Main:Transition4"));
    Game& game = play.game();
    const List<int> trigger = game.MainUtility->VisibleSymbols[1];
    game.BonusUtility->totalBonusWin = 777;
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    Frames(play, 2);
    EXPECT_EQ(game.BonusUtility->totalBonusWin, 777) << "unlike the common start, the family's does not reset it";
    EXPECT_THAT(play.Lines({"Slot.movie \"4ReelIntro\""}), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[1], trigger) << "the standing reel keeps the trigger's symbols";
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[3], List<int>::Filled(3, 10));
    std::vector<int> counts;
    for (int spin = 1; spin <= 2; ++spin) {
        ASSERT_TRUE(play.Until("Bonus:spin"));
        play.session.Step();
        const host::Act& act = game.CurrentAct();
        ASSERT_EQ(act.stops.size(), 4);
        EXPECT_TRUE(game.SpinnerState[1]->isDisabled);
        EXPECT_EQ(game.SpinnerState[1]->state, "Done");
        for (int reel = 2; reel <= 5; ++reel) {
            const SpinRecord& record = *game.SpinnerState[reel];
            EXPECT_FALSE(record.isDisabled);
            EXPECT_EQ(record.targetStop, act.stops[reel - 1]) << reel;
            EXPECT_THAT(record.advanceReelStrip, testing::Not(testing::Contains(9))) << "F8 spins as FM1";
            for (int segment = 1; segment <= 3; ++segment)
                EXPECT_EQ(game.AnticipationHandler->ReelPicture[reel][segment],
                          game.Stage->GetReelPicture(game.Utility().CurrentAct, reel - 1, segment))
                    << "the anticipation reads bonus reel " << reel - 1 << " of the act";
        }
        EXPECT_EQ(game.AnticipationHandler->ReelPicture[1], List<int>::Filled(3, -1)) << "and nothing on the standing reel";
        counts.push_back(game.SpinnerState[5]->currentAdvanceCount);
        ASSERT_TRUE(play.Until("Bonus:idle") || play.Until("Bonus:animate"));
        for (int reel = 2; reel <= 5; ++reel) {
            const int stops = game.Stage->GetStopCount(reel);
            for (int segment = 1; segment <= 3; ++segment)
                EXPECT_EQ(CreditValues(game).record.values[reel][segment],
                          CellValue(act, reel - 1, (act.stops[reel - 1] + segment - 1) % stops + 1))
                    << reel << "," << segment;
        }
        EXPECT_EQ(CreditValues(game).record.values[1], List<Money>::Filled(3, Money(0)));
    }
    EXPECT_EQ(counts[0], counts[1]) << "the spins do not grow";
    EXPECT_EQ(CreditValues(game).creditFont, "Credit2");
    EXPECT_EQ(CreditValues(game).formatCredits(Money(0)), "");
}

// The family's start sets the reels off at the layout's speed on the stage's own strips, whatever the spinner's speed and
// strip queries say, and keeps reel 1's count as the records were built: only a stop delay on reel 1 would lengthen it.
TEST(QIM192Roads, TheStartKeepsTheCountAndSpinsAtTheLayoutsSpeedOnTheStagesStrips) {
    Play play(PackConfig("family-QIM192"), "TABLET/VRX");
    Frames(play, 10);
    Game& game = play.game();
    StandardStart& start = game.StandardSpinner->start();
    start.GetSpeed = [](StandardStart&) { return 3.0; };
    start.GetSymbolFromReel = [](StandardStart&, int, int) { return 99; };
    std::vector<int> counts;
    for (const double duration : {1.2, 4.0}) {
        game.LYT.Set("SPINNER.DURATION", duration);
        play.Start("no-win");
        ASSERT_TRUE(play.Until("Main:spin"));
        play.session.Step();
        for (int reel = 1; reel <= 5; ++reel) {
            const SpinRecord& record = *game.SpinnerState[reel];
            EXPECT_DOUBLE_EQ(record.speed, game.LYT.Number("SPINNER.SPEED")) << reel;
            EXPECT_THAT(record.advanceReelStrip, testing::Not(testing::Contains(99))) << reel;
        }
        counts.push_back(game.SpinnerState[1]->currentAdvanceCount);
        ASSERT_TRUE(play.Until("Main:idle"));
    }
    EXPECT_EQ(counts[0], counts[1]);
}

// A swipe starts a free game's reels at once, the superstack's reels alone: the standing reels stay at rest, the head starts
// count from the stage's last reel (so the last reel of the superstack still stops last), and the spin ends.
TEST(QIM192Roads, ASwipedFreeGameSpinsTheSuperstacksReelsAndEnds) {
    Play play(PackConfig("family-QIM192"), "TABLET/VRX");
    Frames(play, 10);
    play.Start("superstack");
    ASSERT_TRUE(play.Until("Bonus:wait", 60000));
    Game& game = play.game();
    game.Platform->SWIPE_TO_SPIN = true;
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    std::vector<std::string> states;
    std::vector<int> advances;
    for (const Ref<SpinRecord>& record : game.SpinnerState) {
        states.push_back(record->state);
        if (record->state != "Done") advances.push_back(record->advances);
    }
    EXPECT_THAT(states, testing::ElementsAre("Advance", "Advance", "Advance", "Done", "Done"));
    EXPECT_THAT(advances, testing::ElementsAre(4, 3, 2));
    for (int frame = 0; frame < 60 * 20 && play.session.StateName() == "Bonus:spin"; ++frame) play.session.Step();
    EXPECT_NE(play.session.StateName(), "Bonus:spin");
}

// A retrigger goes from its animation straight to the retrigger's transition, past the win cycle that would have put its
// win on the meters: the free games' meter holds it all the same, and the return shows the whole round's win. The dim of the
// standing reels is off during the animation and back as it ends.
TEST(QIM192Roads, ARetriggersWinReachesTheMeters) {
    Play play(PackConfig("family-QIM192"), "PROTOTYPE/VRX");
    Frames(play, 10);
    play.Start("retrigger");
    ASSERT_TRUE(play.Until("Bonus:animate"));
    Game& game = play.game();
    const Money retriggerWin = game.CurrentAct().win;
    ASSERT_GT(retriggerWin, 0);
    const Money before = game.BonusUtility->winMeter;
    Frames(play, 1);
    EXPECT_FALSE(DimOf(game).showDim) << "the dim is off while a free game animates";
    ASSERT_TRUE(play.Until("Bonus:Branch"));
    EXPECT_EQ(game.BonusUtility->winMeter, before + retriggerWin);
    Frames(play, 1);
    EXPECT_TRUE(DimOf(game).showDim) << "and back once its animation has ended";
    for (int frame = 0; frame < 40000 && !(play.session.AtRest() && game.StageName() == "Main"); ++frame) play.session.Step();
    const dev::SpinRecord& spin = play.session.host.spins().back();
    EXPECT_EQ(game.MainUtility->winMeter, spin.main.win + spin.bonusPaid);
    EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits());
}

}  // namespace
}  // namespace rw::test
