#include <gmock/gmock.h>

#include "common/StageUtility.h"
#include "families/QIM244/QIM244.h"
#include "tests/families/QIM032/PickPlay.h"

namespace rw::test {
namespace {

using namespace QIM244;

// The rows whose step sounds played, in order.
std::vector<std::string> Steps(const Play& play) {
    std::vector<std::string> steps;
    for (const std::string& line : play.Lines({"sound", "PlaySound \"MultiplierFX"})) {
        const std::size_t at = line.find("MultiplierFX");
        steps.push_back(line.substr(at + 12, 1));
    }
    return steps;
}

// Each row steps once a point of its symbols' values, top row first, and a row without them is passed over: the first
// free spin shows WW in rows 1 and 3, the second W2 in row 3 and WW in row 2. The main stage's meters stay at x1.
TEST(QIM244FlyUp, EveryRowStepsByItsSymbolsValuesTopRowFirst) {
    Play play(PackConfig("family-QIM244",
                         "[gaffes.flyup]\nbonus = [[14, 3, 12], [4, 13, 5], [3, 3, 5], [3, 3, 5], [3, 3, 5], "
                         "[3, 3, 5], [3, 3, 5], [3, 3, 5]]\n"),
              "TABLET/VRX");
    play.Settle("flyup", 60000);
    EXPECT_EQ(Steps(play), std::vector<std::string>({"1", "3", "2", "3", "3"}));
    EXPECT_EQ(MultipliersOf(play.game(), "Bonus"), List<int>({2, 2, 4}));
    EXPECT_EQ(MultipliersOf(play.game(), "Main"), List<int>({1, 1, 1}));
    EXPECT_EQ(CreditsGap(play), Money(0));
    EXPECT_FALSE(play.Lines({"MultiplierValue\" \"x4\" 1200 700"}).empty());
}

// Only a fly-up's end rings the bell sound: a free spin's bell with no multiplier symbol rings none, and leaves none pending
// for a later fly-up.
TEST(QIM244FlyUp, ABellWithoutAFlyUpRingsNoneAndLeavesNonePending) {
    Play play(PackConfig("family-QIM244",
                         "[gaffes.bonus-bell]\nstops = [7, 7, 7]\nbonus = [[19, 19, 19], [3, 3, 5], [3, 3, 5], "
                         "[3, 3, 5], [3, 3, 5], [3, 3, 5], [3, 3, 5], [3, 3, 5]]\n"));
    play.Settle("bonus-bell", 60000);
    for (const char* bell : {"Bonus.PlaySound \"Bell\"", "Bonus.PlaySound \"BellWild\""}) EXPECT_TRUE(play.Lines({bell}).empty()) << bell;
    EXPECT_TRUE(Steps(play).empty());
    EXPECT_FALSE(TriggerBell(play.game()));
}

// The first free spin raises rows 1 and 3; the second retriggers, and its swap into the free spins puts every row back to
// x1. Its three bonus symbols end on the third reel's smart sound, which holds the spin for the layout's delay although no
// multiplier symbol shows and the sound itself is shorter.
TEST(QIM244FlyUp, ARetriggerStartsTheRowsAgainAndTheThirdReelsSmartSoundHoldsTheSpin) {
    Play play(PackConfig("family-QIM244",
                         "[gaffes.again]\nstops = [7, 7, 7]\nbonus = [[14, 3, 12], [7, 7, 7], [3, 3, 5], [3, 3, 5], [3, 3, 5], "
                         "[3, 3, 5], [3, 3, 5], [3, 3, 5], [3, 3, 5], [3, 3, 5], [3, 3, 5], [3, 3, 5], [3, 3, 5], [3, 3, 5], "
                         "[3, 3, 5], [3, 3, 5], [3, 3, 5]]\n"
                         "[layout.GAME_FEATURE.STEPPER_CONFIG.MULTIPLIER]\nSMARTSOUND_DELAY = \"2\"\n"));
    play.Settle("again", 60000);
    EXPECT_EQ(Steps(play), std::vector<std::string>({"1", "3"}));
    EXPECT_EQ(MultipliersOf(play.game(), "Bonus"), List<int>({1, 1, 1}));

    const std::vector<std::string> smart = play.Lines({"Bonus.PlaySound \"Smart3"});
    ASSERT_FALSE(smart.empty());
    const int sounded = std::stoi(smart.front());
    int left = -1;
    for (const std::string& line : play.Lines({"state Bonus:"}))
        if (std::stoi(line) > sounded && line.find("Bonus:spin") == std::string::npos) {
            left = std::stoi(line);
            break;
        }
    EXPECT_GE(left - sounded, 115) << "two seconds at sixty frames";
}

}  // namespace
}  // namespace rw::test
