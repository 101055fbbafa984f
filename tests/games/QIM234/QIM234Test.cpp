// The game QIM234 on the development host: the movie cells, their anticipation and slam, the upgrade transformation and the
// roll-up that waits for it, the cluster order, the screen settings, the idle wilds, the banners and the spin sound.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "games/QIM234/QIM234.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int HP1 = 2, HP2 = 3, HP1S = 11, HP2S = 12;

struct QIM234 : Play {
    explicit QIM234(std::string_view platform = "PROTOTYPE/VRX", const std::string& extra = {})
        : Play(PackConfig("game-QIM234", extra), platform) {}

    StageUtility& main() { return *game().MainUtility; }
    CellSpinner& cells() { return CellSpinnerOf(game()); }
    // Plays until the state is current and has had its first frame: its start has run.
    bool Reach(std::string_view state, int frames = 20000) {
        if (!Until(state, frames)) return false;
        session.Step();
        return true;
    }
    // Plays until the reels of the spin begun by the gaffe have stopped and the next state has begun.
    void Land(std::string_view gaffe) {
        Start(gaffe);
        ASSERT_TRUE(Reach("Main:spin"));
        while (session.StateName() == "Main:spin") session.Step();
        session.Step();
    }
    // The trace lines from the frame on that hold every one of the texts.
    std::vector<std::string> From(int frame, std::initializer_list<std::string_view> texts) const {
        std::vector<std::string> found = Lines(texts);
        std::erase_if(found, [frame](const std::string& line) { return std::stoi(line) < frame; });
        return found;
    }
    // The frame at which the first such line comes; -1 when none does.
    int First(std::initializer_list<std::string_view> texts, int from = 0) const {
        const std::vector<std::string> found = From(from, texts);
        return found.empty() ? -1 : std::stoi(found.front());
    }
    // " x y " of a display cell's top-left corner, as draw lines give it.
    std::string At(int reel, int segment) {
        const CellPoint& cell = ActiveSettings(game()).Cell(reel, segment);
        return fmt::format(" {} {} ", cell.x, cell.y);
    }
};

// The record lists three reel offsets for five reels; the calculation completes the list, so the last two lower nothing.
TEST(QIM234Test, FiveReelsTakeTheirCellsFromThreeOffsetsAndThePanelFromTheLegacyModuleOnce) {
    QIM234 play;
    Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(&settings, play.game().Settings_Definition.get());
    EXPECT_THAT(settings.reelOffsets, SizeIs(5));
    ASSERT_THAT(settings.reel, SizeIs(5));
    EXPECT_EQ(settings.Cell(5, 3).y, settings.Cell(1, 3).y);
    EXPECT_EQ(settings.spinsMeter->x, 0);
    EXPECT_EQ(settings.creditMeter->y, 780);
    EXPECT_THAT(play.Lines({"load legacy file"}), SizeIs(1));

    // A second calculation builds the cells afresh and leaves what the legacy module wrote.
    settings.spinsMeter->x = 12;
    settings.reelStripStart = {100, 50};
    settings.symbolWidth = 200;
    settings.symbolHeight = 150;
    settings.dividerWidth = 10;
    settings.dividerHeight = 5;
    settings.reelOffsets = List<Point>::Filled(3);
    settings.reelOffsets[2].y = 7;
    settings.CalculateSettings(List<int>::Filled(5, 3), "Main");
    EXPECT_EQ(settings.Cell(2, 3).x, 310);
    EXPECT_EQ(settings.Cell(2, 3).y, 367);
    EXPECT_EQ(settings.Cell(5, 3).y, 360);
    EXPECT_THAT(settings.dividerX, ElementsAre(90, 300, 510, 720, 930));
    EXPECT_THAT(settings.dividerY, ElementsAre(45, 200, 355));
    EXPECT_EQ(settings.spinsMeter->x, 12);
    EXPECT_EQ(settings.horizontalSymbolScale, 200.0 / 256);
    EXPECT_EQ(settings.scale->For("Bonus").x, 1440.0 / 1536);
}

// Cells land in the order of their delays; the two scatters sound in landing order, the second with anticipation, and every
// later cell blurs before its intro while a third scatter can still come.
TEST(QIM234Test, ScattersSoundInTurnAndTheCellsAfterTheThresholdBlur) {
    QIM234 play;
    play.Land("anticipation");
    const IndependentSpinner& spinner = IndependentSpinnerOf(play.game());
    EXPECT_EQ(spinner.runningBonusCount, 2);
    const int first = play.First({"PlaySound \"BonusStop1\""}), second = play.First({"PlaySound \"BonusStop2\""});
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_THAT(play.Lines({"PlaySound \"BonusStop3\""}), IsEmpty());
    EXPECT_EQ(play.First({"PlaySound \"Anticipation\""}), second);
    // Cell 7 is reel 3's top cell; cell 8 below it blurs, and so does reel 5's last cell, but no cell before cell 8.
    for (const auto& [reel, segment, blurs] :
         {std::tuple{3, 2, true}, std::tuple{5, 3, true}, std::tuple{3, 1, false}, std::tuple{1, 1, false}, std::tuple{2, 3, false}})
        EXPECT_EQ(play.Lines({"draw Slot.movie \"SpinBlur1\"", play.At(reel, segment)}).empty(), !blurs) << reel << "," << segment;
    EXPECT_THAT(play.Lines({"draw Slot.movie \"F5Intro", play.At(2, 3)}), Not(IsEmpty()));
}

// Once no later cell can bring the bonus, the smart loops stop as the next middle-row cell begins its intro.
TEST(QIM234Test, SmartLoopsStopOnceTheBonusIsOutOfReach) {
    QIM234 play("PROTOTYPE/VRX", R"(
[layout.SPINNER.INDEPENDENT_REELS.SMART_SOUNDS]
SYMBOL_BY_REEL = "111111111111100"
[layout.SPINNER.START_DELAY]
REEL5 = "-1"
)");
    play.Land("anticipation");
    EXPECT_TRUE(play.cells().stopSmart);
    // Cell 14, reel 5's middle cell, is the first from which no bonus can come.
    const int stop = play.First({"draw Slot.movie \"", "Intro", play.At(5, 2)});
    const std::vector<std::string> loops = play.Lines({"draw Main.movie \"B1SmartLoop\"", play.At(1, 3)});
    ASSERT_THAT(loops, SizeIs(testing::Gt(10)));
    EXPECT_LE(std::stoi(loops.back()), stop);
}

// A cell spin time that is no number, or lasts beyond an hour, would hold the spin for ever: it is refused when the game
// boots, naming the phase.
TEST(QIM234Test, ACellSpinTimeThatWouldNeverEndIsRefusedAtBoot) {
    for (const std::string_view time : {"1e308", "inf", "nan"}) {
        try {
            QIM234 play("PROTOTYPE/VRX", Cat("[layout.GAME_FEATURE.SPINTIME]\nBlur = \"", time, "\"\n"));
            ADD_FAILURE() << time << ": the game booted";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("FEATURE.SPINTIME.Blur")) << time;
        }
    }
}

// Before any cell has started: every cell lands in one frame, each reel's bottom cell sounds its stop, panned by the reel
// count, the smart cells sound in turn and the anticipation stops.
TEST(QIM234Test, ASlamLandsEveryCellAtOnce) {
    QIM234 play;
    play.Start("anticipation");
    ASSERT_TRUE(play.Reach("Main:spin"));
    play.trace.clear();
    (*play.main().ReelSpinner->Slam)();
    for (const auto& [reel, pan] :
         {std::pair{1, "-1"}, std::pair{2, "-0.6"}, std::pair{3, "-0.2"}, std::pair{4, "0.2"}, std::pair{5, "0.6"}})
        EXPECT_THAT(play.Lines({Cat("PlaySound \"ReelStop", reel, "\" pan=", pan)}), SizeIs(1)) << reel;
    EXPECT_THAT(play.Lines({"PlaySound \"BonusStop2\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"StopSound \"Anticipation\""}), SizeIs(1));
    EXPECT_TRUE((*play.main().ReelSpinner->Update)());
    EXPECT_EQ(play.main().VisibleSymbols[3][1], 1);
}

// With INTRO_ONLY a cell shows nothing until its delay has passed, and then plays its intro at once, with no outro.
TEST(QIM234Test, IntroOnlyCellsShowNothingUntilTheirIntro) {
    QIM234 play("PROTOTYPE/VRX", "[layout.GAME_FEATURE]\nINTRO_ONLY = \"TRUE\"\n");
    play.Land("no-win");
    EXPECT_THAT(play.Lines({"draw Slot.movie \"SpinOutro"}), IsEmpty());
    const int spin = play.FrameOf("state Main:spin"), intro = play.First({"draw Slot.movie \"", "Intro", play.At(5, 3)});
    EXPECT_GT(intro, spin + 20);
    std::vector<std::string> waiting = play.From(spin + 1, {"draw Main.sprite", play.At(5, 3)});
    std::erase_if(waiting, [intro](const std::string& line) { return std::stoi(line) >= intro; });
    EXPECT_THAT(waiting, IsEmpty());
}

// A refresh while cells move waits for the spin's end; the rebuilt records rest until a start gives them their stops.
TEST(QIM234Test, ARefreshWaitsForTheCellsAndTheRebuiltOnesRest) {
    QIM234 play;
    play.Start("no-win");
    ASSERT_TRUE(play.Reach("Main:spin"));
    const Ref<SpinRecord> before = play.game().SpinnerState[1]->cells[1];
    play.game().Event->Trigger("RefreshLayout");
    EXPECT_TRUE(IndependentSpinnerOf(play.game()).RefreshLayout);
    EXPECT_EQ(play.game().SpinnerState[1]->cells[1], before);
    ASSERT_TRUE(play.Until("Main:idle"));
    EXPECT_NE(play.game().SpinnerState[1]->cells[1], before);
    for (const Ref<SpinRecord>& column : play.game().SpinnerState)
        for (const Ref<SpinRecord>& cell : column->cells) EXPECT_EQ(cell->state, "Done");
    EXPECT_TRUE((*play.main().ReelSpinner->Update)());
}

// A place of SYMBOL_BY_REEL that is missing or no digit is a cell that shows no bonus symbol.
TEST(QIM234Test, AShortOrForeignBonusCountReadsAsNone) {
    QIM234 play("PROTOTYPE/VRX", "[layout.SPINNER.INDEPENDENT_REELS.SMART_SOUNDS]\nSYMBOL_BY_REEL = \"12x\"\n");
    play.Land("anticipation");
    const List<std::string>& digits = play.game().AnticipationHandler->symbolByReel;
    ASSERT_THAT(digits, SizeIs(15));
    EXPECT_EQ(digits[2], "2");
    EXPECT_EQ(digits[3], "0");
    EXPECT_EQ(digits[15], "0");
    // Cell 3's scatter can no longer lead to a bonus, so it does not sound.
    EXPECT_THAT(play.Lines({"PlaySound \"BonusStop"}), IsEmpty());
}

// The split cell lands as its plain major, upgrades under the major's movie, and only then does the roll-up start and the
// win cycle follow.
TEST(QIM234Test, TheSplitCellUpgradesBeforeTheWinRollsUp) {
    QIM234 play;
    play.Land("upgrade");
    EXPECT_THAT(play.cells().UpgradeMatrix, ElementsAre(4));
    EXPECT_THAT(play.Lines({"draw Slot.movie \"HP1Intro", play.At(2, 1)}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Slot.movie \"HP1SIntro"}), IsEmpty());
    EXPECT_EQ(play.session.StateName(), "Main:UpgradeTransformation");
    EXPECT_EQ(play.main().VisibleSymbols[2][1], HP1S);
    EXPECT_EQ(play.main().SymbolAttr()[2][1].name, "HP1S");
    const int upgrade = play.FrameOf("event MainUpgradeTransformation:Start");
    EXPECT_THAT(play.Lines({"PlaySound \"Rollup"}), IsEmpty());
    ASSERT_TRUE(play.Reach("Main:winCycle"));
    const int end = play.FrameOf("event MainUpgradeTransformation:End");
    EXPECT_THAT(play.Lines({"PlaySound \"UpgradeTrans\""}), SizeIs(1));
    EXPECT_EQ(play.First({"draw Main.movie \"HP1Upgrade\"", play.At(2, 1)}), upgrade);
    EXPECT_EQ(play.First({"draw Main.sprite \"HP1S\"", play.At(2, 1)}, upgrade), upgrade);
    EXPECT_FALSE(play.main().Ext<UpgradeRollup>().pendingRollup);
    // The roll-up starts as the state ends, and the upgrade's sound is cut.
    EXPECT_EQ(play.First({"PlaySound \"Rollup"}), end);
    EXPECT_EQ(play.First({"StopSound \"UpgradeTrans\""}), end);
    // The cluster's cells come to the win cycle by display reel, then segment.
    EXPECT_THAT(play.game().CurrentAct().awards[1].involved,
                ElementsAre(host::Cell{0, 0}, host::Cell{0, 1}, host::Cell{1, 0}, host::Cell{1, 1}));
}

// Both majors upgrade at once; the later cell's movie ends the state; the win above the bet animates with no roll-up waiting.
TEST(QIM234Test, TwoMajorsUpgradeTogetherAndTheLaterCellsMovieEndsTheState) {
    QIM234 play("PROTOTYPE/VRX", "[assets.movies]\nHP2Upgrade = [224, 224, 2]\n");
    play.Land("upgrade-big");
    EXPECT_THAT(play.cells().UpgradeMatrix, SizeIs(2));
    UpgradeState& state = play.game().MainStates.Find("UpgradeTransformation")->As<UpgradeState>();
    EXPECT_EQ(state.movieName, "HP2Upgrade");
    ASSERT_TRUE(play.Reach("Main:animate"));
    EXPECT_FALSE(play.main().Ext<UpgradeRollup>().pendingRollup);
    const int upgrade = play.FrameOf("event MainUpgradeTransformation:Start"), end = play.FrameOf("event MainUpgradeTransformation:End");
    EXPECT_EQ(play.First({"draw Main.movie \"HP1Upgrade\""}), upgrade);
    EXPECT_EQ(play.First({"draw Main.movie \"HP2Upgrade\""}), upgrade);
    // HP2's movie, the later cell's, lasts 2 s: HP1's, of 1.2 s, is drawn with it until it ends.
    const int last = std::stoi(play.From(upgrade, {"draw Main.movie \"HP1Upgrade\""}).back());
    EXPECT_EQ(last, std::stoi(play.From(upgrade, {"draw Main.movie \"HP2Upgrade\""}).back()));
    EXPECT_GT(last - upgrade, 100);
    EXPECT_LT(last, end);
    EXPECT_EQ(play.main().VisibleSymbols[4][2], HP2S);
}

// An upgrade movie that is missing counts as played: the state ends at once and the win cycle rolls the win up.
TEST(QIM234Test, AMissingUpgradeMovieDoesNotHoldTheGame) {
    QIM234 play;
    SymbolSurface(play.game()).MovieExists = [](Surface&, std::string_view name) { return name != "HP1Upgrade"; };
    play.Land("upgrade");
    ASSERT_TRUE(play.Reach("Main:winCycle", 2));
    EXPECT_THAT(play.Lines({"PlaySound \"Rollup"}), Not(IsEmpty()));
    EXPECT_EQ(play.main().VisibleSymbols[2][1], HP1S);
}

// A movie that the host never reports finished holds the state for its length and half a second, or for half a second
// when the host knows no length either.
TEST(QIM234Test, AnUpgradeMovieNeverFinishedEndsAfterItsLength) {
    for (const auto& [known, wait] : {std::pair{true, 1.7}, std::pair{false, 0.5}}) {
        SCOPED_TRACE(known);
        QIM234 play;
        Surface& surface = SymbolSurface(play.game());
        surface.MovieIsDone.Wrap([](Previous<&Surface::MovieIsDone> previous, Surface& self, std::string_view name) {
            return name != "HP1Upgrade" && previous(self, name);
        });
        if (!known) surface.GetMovieDuration = [](Surface&, std::string_view) { return 0.0; };
        play.Land("upgrade");
        ASSERT_EQ(play.session.StateName(), "Main:UpgradeTransformation");
        const double start = play.game().Now();
        ASSERT_TRUE(play.Reach("Main:winCycle", 600));
        EXPECT_NEAR(play.game().Now() - start, wait, 0.05);
        EXPECT_THAT(play.Lines({"PlaySound \"Rollup"}), Not(IsEmpty()));
    }
}

// Without the chance no cell is marked: the split cell lands as it is and the win cycle follows the spin at once.
TEST(QIM234Test, WithoutTheChanceNoCellUpgrades) {
    QIM234 play("PROTOTYPE/VRX", "[layout.GAME_FEATURE.UPGRADE]\nPOSSIBILITY = \"0\"\n");
    play.Land("upgrade");
    EXPECT_THAT(play.cells().UpgradeMatrix, IsEmpty());
    EXPECT_EQ(play.main().VisibleSymbols[2][1], HP1S);
    EXPECT_EQ(play.session.StateName(), "Main:winCycle");
    EXPECT_THAT(play.Lines({"PlaySound \"Rollup"}), Not(IsEmpty()));
}

// A royal award freezes the logo with no count; the HP2 award after it shows its banner; the next spin cycles from the logo.
TEST(QIM234Test, RoyalWinsShowTheLogoAndTheNextSpinTakesDownAWinBanner) {
    QIM234 play;
    play.Land("royal");
    BannerManager& banners = *play.game().BannerManager;
    WinCycle& winCycle = *play.game().MainStates.winCycle;
    host::Award royal, high;
    royal.type = 8;
    high.type = HP2;
    high.involved = {{2, 2}, {3, 1}, {3, 2}, {4, 1}};
    winCycle.CycleWinBanner(&royal);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    EXPECT_TRUE(banners.frozen);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
    winCycle.CycleWinBanner(&high);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "HP2WinBanner");
    EXPECT_EQ(banners.WIN_BANNER_QTY, 4);
    EXPECT_EQ(play.main().newBet->StartSpin(), "spin");
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    EXPECT_FALSE(banners.frozen);
}

// A resting wild loops its idle movie on the wild layer in place of its sprite; other cells keep their sprites.
TEST(QIM234Test, AWildIdlesOnTheWildLayer) {
    QIM234 play;
    play.Land("wild");
    const int rest = play.FrameOf("state Main:winCycle") + 1;
    play.Round("");
    const std::string layer = fmt::format(" {} ", play.game().Layer("WildWin"));
    EXPECT_THAT(play.From(rest, {"draw Main.movie \"WD1Idle\"", play.At(1, 2), layer}), Not(IsEmpty()));
    EXPECT_THAT(play.From(rest, {"draw Main.sprite \"WD1\""}), IsEmpty());
    EXPECT_THAT(play.From(rest, {"draw Main.sprite \"HP3\"", play.At(1, 1)}), Not(IsEmpty()));
}

// The free spins hold a wild in the middle cell while they spin, upgrade as the main game does, and play and stop a
// spin sound of their own.
TEST(QIM234Test, TheFreeSpinsHoldTheWildCellAndUpgradeToo) {
    QIM234 play;
    play.Start("bonus");
    ASSERT_TRUE(play.Reach("Bonus:spin"));
    const int spin = play.FrameOf("state Bonus:spin");
    ASSERT_TRUE(play.Reach("Bonus:UpgradeTransformation"));
    EXPECT_THAT(play.From(spin, {"draw Bonus.movie \"WD1Idle\"", play.At(3, 2)}), Not(IsEmpty()));
    EXPECT_THAT(play.From(spin, {"draw Slot.movie \"SpinOutro", play.At(3, 2)}), IsEmpty());
    EXPECT_THAT(play.From(spin, {"Bonus.PlaySound \"ReelSpin"}), Not(IsEmpty()));
    ASSERT_TRUE(play.Reach("Bonus:winCycle"));
    EXPECT_EQ(play.game().BonusUtility->VisibleSymbols[2][1], HP1S);
}

// A slammed free spin fades its spin sound out when the layout asks for it: the bonus spin state's slam is the one told.
TEST(QIM234Test, ASlammedFreeSpinFadesItsSpinSound) {
    QIM234 play("PROTOTYPE/VRX", "[layout.SOUND.SPIN_SOUND]\nTRAIL = \"FALSE\"\nFADE_ON_SLAM = \"TRUE\"\nFADE_ON_SLAM_TIME = \"0.5\"\n");
    play.Start("bonus");
    ASSERT_TRUE(play.Reach("Bonus:spin"));
    play.Start("");
    const int slam = play.session.frame;
    ASSERT_TRUE(play.Until("Bonus:idle"));
    const std::vector<std::string> volumes = play.From(slam, {"Bonus.SetSoundVolume \"ReelSpin"});
    EXPECT_TRUE(std::ranges::any_of(volumes, [](const std::string& line) { return !line.ends_with(" 1"); }));
}

// On the phone every banner starts off, the bet widget shows group pays and a cluster's message names its payout.
TEST(QIM234Test, ThePhoneShowsClusters) {
    QIM234 play("SMARTPHONE/VRX");
    for (const Banner& banner : play.game().BannerManager->MainBanners) EXPECT_FALSE(banner.enabled) << banner.tag;
    EXPECT_EQ(play.game().Platform->BetWidgetGameType, BetWidgetFormat::GameType::GroupPays);
    play.Round("upgrade");
    EXPECT_TRUE(play.session.host.Screen("Main").variables().contains("CLUSTER_PAYOUT"));
    EXPECT_THAT(play.Lines({"InGame.WinClustertallex"}), Not(IsEmpty()));
    // A win that animates names no lines but its clusters.
    play.Land("upgrade-big");
    ASSERT_TRUE(play.Reach("Main:animate"));
    EXPECT_EQ(play.main().messages.left.text, "InGame.WinClustertallexNoPayout");
}

}  // namespace
}  // namespace rw::test
