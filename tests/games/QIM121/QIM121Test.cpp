// QIM121 on the older base: the foreground over the background off the phone, and the bonus symbol's sound stopped as the
// host's transition into the bonus starts.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Platform.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct QIM121Test : testing::Test {
    ArchiveGame archive;
    TestHost& testHost = archive.testHost;
    Game& game = archive.Boot({Layer{"games/QIM121"}}, true, true);

    std::vector<std::string> Logged(std::string_view start) { return testHost.log.Starting(start); }
};

// The game's render wraps whatever background the mobile platform draws.
TEST_F(QIM121Test, OffThePhoneTheForegroundLiesOverTheBackgroundOnItsLayer) {
    game.LYT.Set("LAYERS.Foreground", 65);
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawAppBackground = [](PlatformUI& self, std::optional<int> layer) { self.game.Print("background {}", layer.value_or(-1)); };
    game.Load("Platform/Mobile/UIRender");
    for (const std::string_view platform : {"TABLET", "SMARTPHONE"}) {
        SCOPED_TRACE(platform);
        game.PLATFORM = platform;
        testHost.log.clear();
        testHost.printed.clear();
        ui.DrawAppBackground(7);
        EXPECT_THAT(testHost.printed, ElementsAre("background 7")) << "the platform's background first, as it was asked";
        if (platform == "SMARTPHONE")
            EXPECT_THAT(Logged("Main.DrawSprite"), IsEmpty());
        else
            EXPECT_THAT(Logged("Main.DrawSprite"), ElementsAre("Main.DrawSprite Foreground 0 0 65"));
    }
}

TEST_F(QIM121Test, TheHostsTransitionIntoTheBonusStopsTheBonusSymbolsSoundFirst) {
    const Ref<State> start = game.SlotStates.Find("TransitionIntroStart");
    ASSERT_TRUE(start);
    testHost.log.clear();
    start->exec();
    const std::vector<std::string>& lines = testHost.log.lines;
    const auto stop = std::ranges::find(lines, "Main.StopSound B1");
    ASSERT_NE(stop, lines.end());
    const auto intro =
        std::ranges::find_if(lines, [](const std::string& line) { return line.find("PlaySound TransitionIntro") != line.npos; });
    ASSERT_NE(intro, lines.end()) << "the start procedure runs after";
    EXPECT_LT(stop, intro);
}

}  // namespace
}  // namespace rw::test
