#include <gmock/gmock.h>

#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Seconds of the trace line's clock.
double TimeOf(const std::string& line) {
    return std::stod(line.substr(line.find(' ') + 1));
}

// The clock of the first trace line with the text; -1 for none.
double First(const Play& play, std::string_view text) {
    const std::vector<std::string> lines = play.Lines({text});
    return lines.empty() ? -1 : TimeOf(lines[0]);
}

// The intro swaps the stages at 1.5 s and adds its loop sound at 2 s and its outro sound at 3.5 s; a shorter movie ends
// it first, and the sounds that have not begun never play.
TEST(QIM077, TheIntroPlaysItsTimedSoundsWhileItsMovieLasts) {
    struct Case {
        const char* movie;
        bool loop, outro;
    };
    for (const Case& c : {Case{"4", true, true}, Case{"3", true, false}, Case{"1.8", false, false}}) {
        Play play(PackConfig("game-QIM077", Cat("[assets.movies]\nTransitionIntro = [1440, 900, ", c.movie, "]\n")));
        play.Round("bonus", 2000);
        const double start = First(play, "state Main:Transition");
        ASSERT_GT(start, 0) << c.movie;
        EXPECT_NEAR(First(play, "state Bonus:Transition") - start, std::min(1.5, std::stod(c.movie)), 0.05) << c.movie;
        EXPECT_EQ(First(play, "PlaySound \"TransitionLoop\"") >= 0, c.loop) << c.movie;
        EXPECT_EQ(First(play, "PlaySound \"TransitionOutro\"") >= 0, c.outro) << c.movie;
        if (c.loop) {
            EXPECT_NEAR(First(play, "PlaySound \"TransitionLoop\"") - start, 2, 0.05);
        }
        if (c.outro) {
            EXPECT_NEAR(First(play, "PlaySound \"TransitionOutro\"") - start, 3.5, 0.05);
        }
    }
}

// The total win shows from 0.8 s to 4.3 s of the math screen, at full strength from 1.5 s to 3.9 s; the text draws from the
// screen's first frame.
TEST(QIM077, TheMathScreenTextFadesAtFixedTimes) {
    Play play(PackConfig("game-QIM077"));
    play.Settle("bonus", 20000);
    const std::vector<std::string> texts = play.Lines({"string \"TotalBonusWin\""});
    ASSERT_FALSE(texts.empty());
    for (const std::string& line : texts) {
        const double t = TimeOf(line) - First(play, "string \"TotalBonusWin\"");
        const std::string colour = line.substr(line.find(" 1 1 ") + 5);
        const double alpha = std::stod(colour.substr(0, colour.find(',')));
        if (t < 0.75 || t > 4.35) {
            EXPECT_EQ(alpha, 0) << t;
        } else if (t > 1.55 && t < 3.85) {
            EXPECT_EQ(alpha, 1) << t;
        }
    }
}

}  // namespace
}  // namespace rw::test
