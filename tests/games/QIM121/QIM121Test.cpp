// QIM121 on the older base, as its configuration plays on phones and tablets: the foreground over the background off the
// phone, and the bonus symbol's sound stopped as the host's transition into the bonus starts.
#include <gmock/gmock.h>

#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

TEST(QIM121, OffThePhoneTheForegroundLiesOverTheBackgroundOnItsLayer) {
    for (const std::string_view platform : {"TABLET/VRX", "SMARTPHONE/VRX"}) {
        SCOPED_TRACE(platform);
        Play play(PackConfig("game-QIM121"), platform);
        for (int frame = 0; frame < 3; ++frame) play.session.Step();
        if (platform == "SMARTPHONE/VRX") {
            EXPECT_THAT(play.Lines({"sprite \"Foreground\""}), IsEmpty());
            continue;
        }
        EXPECT_EQ(play.Lines({"sprite \"Foreground\""}).size(), 3u) << "every frame";
        const std::vector<std::string> drawn = LastDrawOf(play, "sprite", "Foreground");
        ASSERT_GE(drawn.size(), 3u);
        EXPECT_EQ(drawn[0], "0");
        EXPECT_EQ(drawn[1], "0");
        EXPECT_EQ(drawn[2], "65") << "the layout's Foreground layer";
    }
}

TEST(QIM121, TheHostsTransitionIntoTheBonusStopsTheBonusSymbolsSoundFirst) {
    Play play(PackConfig("game-QIM121"), "TABLET/VRX");
    play.Round("bonus");
    EXPECT_THAT(play.States(), Contains("Bonus:spin")) << "the free games were played";
    const int stop = play.FrameOf("Main.StopSound \"B1\""), intro = play.FrameOf("PlaySound \"TransitionIntro\"");
    ASSERT_GE(stop, 0);
    EXPECT_EQ(stop, intro) << "in the frame the transition starts";
    const auto at = [&](std::string_view text) {
        return std::ranges::find_if(play.trace, [text](const std::string& line) { return line.find(text) != line.npos; });
    };
    EXPECT_LT(at("Main.StopSound \"B1\""), at("PlaySound \"TransitionIntro\""));
}

}  // namespace
}  // namespace rw::test
