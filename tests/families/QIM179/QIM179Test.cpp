#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::Not;

// The win sounds that the round played, by symbol name.
std::vector<std::string> WinSounds(const Play& play) {
    std::vector<std::string> sounds;
    for (const std::string_view name : {"WW", "B1", "M1", "M2", "M3", "M4", "F5", "F6", "F7", "F8", "F9"})
        if (!play.Lines({"PlaySound", Cat("\"", name, "\"")}).empty()) sounds.emplace_back(name);
    return sounds;
}

// A wild award sounds as the wild; royal awards give way to the next award, and a royal win alone is silent unless a
// tagged wild completes it.
TEST(QIM179, WildAndRoyalAwardsChooseTheMainWinSound) {
    struct Case {
        std::string_view gaffe;
        std::vector<std::string> sounds;
        bool taggedWild = false;
    };
    for (const Case& road : {Case{"wild-line", {"WW"}},
                             {"royals-and-one", {"F7"}},
                             {"royal-alone", {}},
                             {"royal-with-wild", {}},
                             {"royal-with-wild", {"WW"}, true}}) {
        Play play(road.taggedWild ? PackConfig("family-QIM179", "[maths.attributes]\nWW = \"Wild, TaggedWilds\"\n")
                                  : PackConfig("family-QIM179"));
        play.Round(road.gaffe);
        EXPECT_THAT(WinSounds(play), ElementsAreArray(road.sounds)) << road.gaffe;
        EXPECT_THAT(play.States(), Not(Contains("Main:transform"))) << road.gaffe;
    }
}

// The free games keep the earlier layers' choice: a royal win alone plays the royal's sound there.
TEST(QIM179, TheFreeGamesKeepTheEarlierWinSound) {
    Play play(PackConfig("family-QIM179"));
    play.Start("royal-in-bonus");
    ASSERT_TRUE(play.Until("Bonus:winCycle", 40000));
    EXPECT_THAT(WinSounds(play), Contains("F9"));
}

// The borrowed transform state is there for the family's games, though the family leads nowhere near it.
TEST(QIM179, TheTransformStateIsLoaded) {
    Play play(PackConfig("family-QIM179"));
    EXPECT_TRUE(play.game().MainStates.Find("transform"));
}

}  // namespace
}  // namespace rw::test
