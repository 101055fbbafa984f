// The development host's reels may each have rows of their own, as a 3-4-5-4-3 window needs.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "devhost/Config.h"
#include "devhost/Evaluate.h"
#include "devhost/Session.h"

namespace rw::dev {
namespace {

namespace fs = std::filesystem;

TEST(ReelRows, EachReelHasItsOwnRowsAndTheShorterReelsSitWithinTheTallest) {
    const Config config = LoadConfig("game-QIM161", DefaultConfigFolder());
    const StageMaths& reels = config.maths.Stage("Main");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    Game& game = *session.game;
    const Picture picture = PictureOf(reels, std::vector<int>(5, 0));
    const Settings& settings = *game.Settings2;
    const double height = settings.symbolHeight;
    // Cell counts rows from 1, so the reel's size names its last row, and one symbol height more
    // reaches that row's lower edge.
    const auto bottom = [&](int reel) { return settings.Cell(reel, settings.reel[reel].size()).y + height; };
    for (const auto& [reel, rows] : {std::pair{1, 3}, {2, 4}, {3, 5}, {4, 4}, {5, 3}}) {
        SCOPED_TRACE(reel);
        EXPECT_EQ(session.host.GetSegmentCount("Main", reel), rows);
        // The picture counts reels from 0, whereas the host, VisibleSymbols and the settings count
        // them from 1.
        EXPECT_EQ(static_cast<int>(picture[reel - 1].size()), rows);
        EXPECT_EQ(game.MainUtility->VisibleSymbols[reel].size(), rows);
        ASSERT_EQ(settings.reel[reel].size(), rows);
        // Half the rows that it lacks above it, and as many below.
        EXPECT_DOUBLE_EQ(settings.Cell(reel, 1).y - settings.Cell(3, 1).y, (5 - rows) / 2.0 * height);
        // Reel 2 has 4 rows, so it ends (5 - 4) / 2.0 = 0.5 of a symbol above reel 3; whole-number
        // division would make that 0. Reel 3 is compared with itself and gives 0.
        EXPECT_DOUBLE_EQ(bottom(3) - bottom(reel), (5 - rows) / 2.0 * height);
    }
}

TEST(ReelRows, APaylineBelowAReelsRowsOrAListOfTheWrongLengthIsAnError) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("reelwright-rows-{}", ::getpid());
    fs::create_directories(folder);
    // The file written below extends "standard", so its base has to lie in the same folder.
    for (const auto& entry : fs::directory_iterator(DefaultConfigFolder())) fs::copy_file(entry.path(), folder / entry.path().filename());
    // Row 4 exists on reel 3 but not on reel 1, which has 3 rows, so a payline is held to the rows
    // of each reel it crosses.
    for (const auto& [maths, message] : {std::pair{"rows = [3, 4, 5, 4, 3]\npaylines = [[4, 2, 2, 2, 2]]", "rows count from 1"},
                                         {"rows = [3, 4, 5]", "needs the rows of every reel"}}) {
        // The stream is a temporary, closed at the end of this statement, so the text is on file
        // before LoadConfig reads it; each case overwrites the one before.
        std::ofstream(folder / "rows.toml") << fmt::format("extends = \"standard\"\n[maths.Main]\n{}\n", maths);
        EXPECT_THAT([&] { LoadConfig("rows", folder); }, testing::ThrowsMessage<ConfigError>(testing::HasSubstr(message))) << maths;
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace rw::dev
