// The reelwright command: what it does not know it names with what it most likely meant, and its summary says what it played.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/Text.h"
#include "devhost/Command.h"

namespace rw::dev {
namespace {

using testing::HasSubstr;

struct Said {
    int code = 0;
    std::string out, err;
};

Said Command(std::vector<std::string> words) {
    words.insert(words.begin(), "reelwright");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Said said;
    said.code = dev::Command(static_cast<int>(argv.size()), argv.data());
    said.out = testing::internal::GetCapturedStdout();
    said.err = testing::internal::GetCapturedStderr();
    return said;
}

TEST(Command, AWordThatItDoesNotKnowIsToldWithTheNearestOne) {
    const struct {
        std::vector<std::string> words;
        std::vector<std::string> told;
    } cases[] = {
        {{"frob"}, {"reelwright: there is no command \"frob\".", "The commands are list, play, run, keys (reelwright --help)."}},
        {{"lsit"}, {"there is no command \"lsit\". Did you mean list?"}},
        {{"run", "standard", "--spin", "5"}, {"reelwright run: there is no option --spin. Did you mean --spins?", "--gaffe"}},
        {{"run", "standard", "extra"}, {"reelwright run: \"extra\" is one word too many"}},
        {{}, {"reelwright: which command? The commands are list, play, run, keys (reelwright --help)."}},
        {{"run"}, {"reelwright run: which configuration? `reelwright list` names them"}},
        {{"keys", "--spins", "3"}, {"reelwright keys: which configuration?"}},
        {{"run", "standard", "--seed", "-1"}, {"--seed: is -1, but a seed is a whole number from 0 to 18446744073709551615"}},
        {{"run", "standard", "--seed", "18446744073709551616"}, {"--seed: is 18446744073709551616, but a seed is a whole number"}},
        {{"run", "standrad"},
         {"there is no configuration \"standrad\" among the", "did you mean \"standard\"", "`reelwright list` names them all."}},
        {{"keys", "standrad"}, {"among the", " of ", ": `reelwright list` names them all."}},
        {{"run", "standard", "--spins", "abc"}, {"reelwright: --spins is \"abc\", but it takes a whole number (reelwright run --help)."}},
        {{"keys", "standard", "--spins", "x"}, {"but it takes a whole number (reelwright keys --help)."}},
        {{"run", "standard", "--fps", "fast"}, {"--fps is \"fast\", but it takes a number"}},
    };
    for (const auto& c : cases) {
        const Said said = Command(c.words);
        SCOPED_TRACE(said.err);
        EXPECT_EQ(said.code, 2);
        for (const std::string& told : c.told) EXPECT_THAT(said.err, HasSubstr(told));
        EXPECT_THAT(said.err, testing::Not(HasSubstr("A subcommand is required")));
        EXPECT_THAT(said.err, testing::Not(HasSubstr("is required"))) << "the parser's own words";
        EXPECT_LT(said.err.size(), 600u) << "a few names, not every one";
    }
}

TEST(Command, TheSummaryGivesTheSeedThatItPlayed) {
    EXPECT_THAT(Command({"run", "standard", "--spins", "0", "--seed", "42"}).out, HasSubstr("\"seed\": 42,"));
    // The configuration's own, without --seed.
    EXPECT_THAT(Command({"run", "standard", "--spins", "0"}).out, HasSubstr("\"seed\": 1,"));
}

// What another host's layout must give the game: the keys that it read, with the configuration's values.
TEST(Command, KeysListsTheLayoutKeysThatTheGameReads) {
    const Said said = Command({"keys", "standard", "--spins", "3"});
    ASSERT_EQ(said.code, 0) << said.err;
    EXPECT_THAT(said.out, HasSubstr("SPINNER.DURATION\t"));
    EXPECT_THAT(said.out, HasSubstr("LAYERS.SymbolStatic\t"));
    EXPECT_THAT(said.out, HasSubstr("\t(absent)\n")) << "a key that the game reads and the configuration does not give";
    EXPECT_THAT(said.out, testing::Not(HasSubstr("layout."))) << "as the scenes' tags name them";
}

// A host without the art takes other roads: a winning symbol zooms where it had its movie, a roll-up's pop-up fades by time
// where its sound timed it. --all lists their keys too, as the configuration gives them: here not at all.
TEST(Command, KeysWithAllListsTheKeysOfAHostWithoutArt) {
    const Said some = Command({"keys", "game-QIM054", "--spins", "10"});
    const Said all = Command({"keys", "game-QIM054", "--spins", "10", "--all"});
    ASSERT_EQ(all.code, 0) << all.err;
    for (const char* key :
         {"PRESENTATION.ANIMATE.ZOOM.EASING_FUNCTION", "PRESENTATION.ANIMATE.ZOOM.SCALE_UP_TIMER",
          "PRESENTATION.ANIMATE.ZOOM.SCALE_DOWN_TIMER", "PRESENTATION.ROLLUP_POPUP_HOLD_TIME", "PRESENTATION.ROLLUP_POPUP_FADE_TIME"}) {
        EXPECT_THAT(all.out, HasSubstr(Cat(key, "\t(absent)\n")));
        EXPECT_THAT(some.out, testing::Not(HasSubstr(Cat(key, "\t")))) << "the development host has the movies";
    }
}

}  // namespace
}  // namespace rw::dev
