#include <gmock/gmock.h>

#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/UPGRADEONRETUMBLE/UpgradeOnRetumble.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

constexpr int WW = 0, M1 = 2, M2 = 3, M4 = 5, F5 = 6;

TEST(Upgrade, SurvivorsOfTheExplosionUpgradeAsTheirMoviesEndWithOneSoundChosenByPriority) {
    Play play(PackConfig("upgradeonretumble"));
    play.Start("cascade");
    ASSERT_TRUE(play.Until("Main:explode"));
    play.session.Step();
    Game& game = play.game();
    Explode& explode = *game.MainStates.Slot<Explode>("explode");
    Upgrades& upgrades = explode.Ext<Upgrades>();
    // A wild upgrade takes over, a lower index takes over, the first candidate takes over nothing.
    EXPECT_TRUE(upgrades.DetermineUpgradeSoundPriority(M4, std::nullopt));
    EXPECT_TRUE(upgrades.DetermineUpgradeSoundPriority(M2, M4));
    EXPECT_FALSE(upgrades.DetermineUpgradeSoundPriority(M4, M2));
    EXPECT_TRUE(upgrades.DetermineUpgradeSoundPriority(F5, M1));
    // The winners of reels 1 to 3 explode; M2, M3 and M4 survive on reels 4 and 5, and the lowest index sounds, under the
    // highest win's outro.
    const int start = play.FrameOf("state Main:explode") + 1;
    EXPECT_EQ(play.FrameOf("PlaySound \"F8UpgradeOutro\""), start);
    EXPECT_EQ(play.FrameOf("PlaySound \"M2Upgrade\""), start);
    EXPECT_FALSE(play.Lines({"draw Main.movie \"M3Upgrade\""}).empty());
    ASSERT_TRUE(play.Until("Main:spin"));
    // Each survivor that carries "Major" took its split form; no winner was upgraded.
    EXPECT_THAT(upgrades.UpgradeTable, Not(IsEmpty()));
    for (const std::string& key : upgrades.UpgradeTable) {
        const int reel = key[0] - '0', segment = key[2] - '0';
        EXPECT_GE(reel, 4) << key;
        EXPECT_GE(game.MainUtility->VisibleSymbols[reel][segment], M1 + 11) << key;
    }
}

TEST(Upgrade, AMajorSymbolTakesItsSplitFormAndAToWildSymbolTheWildOncePerExplosion) {
    Play play(PackConfig("upgradeonretumble"));
    Game& game = play.game();
    Explode& explode = *game.MainStates.Slot<Explode>("explode");
    Upgrades& upgrades = explode.Ext<Upgrades>();
    Grid<int>& visible = game.MainUtility->VisibleSymbols;
    visible[2][1] = M4;
    visible[3][2] = F5;
    upgrades.UpgradeSymbol(2, 1);
    upgrades.UpgradeSymbol(3, 2);
    EXPECT_EQ(visible[2][1], M4 + 11);
    EXPECT_EQ(game.MainUtility->SymbolAttr()[2][1].index, M4 + 11);
    EXPECT_EQ(visible[3][2], WW);
    EXPECT_EQ(upgrades.UpgradeTable, (std::set<std::string, std::less<>>{"2|1", "3|2"}));
    // The movie of a cell: its explosion when it explodes, its upgrade otherwise.
    visible[1][1] = M1;
    EXPECT_EQ(explode.GetMovieForPosition(1, 1, true), "M1Explode");
    EXPECT_EQ(explode.GetMovieForPosition(1, 1), "M1Upgrade");
}

// Each explosion's start rewinds the upgrade movies of the configured symbols, so that survivors of a later step play theirs
// again from the start instead of upgrading at once.
TEST(Upgrade, EachExplosionRewindsTheUpgradeMovies) {
    Play play(PackConfig("upgradeonretumble"));
    Game& game = play.game();
    GameStage& stage = *game.Stage;
    const List<int>& indices = MakeUpgradeOnRetumble(game).upgradeSymbolIndices;
    ASSERT_THAT(indices, Not(IsEmpty()));
    for (const int symbol : indices) {
        const std::string movie = Cat(stage.GetSymbolName(symbol), "Upgrade");
        stage.StopMovie(movie);
        ASSERT_TRUE(stage.MovieIsDone(movie)) << movie;
    }
    game.MainStates.Slot<Explode>("explode")->OnStateStart(nullptr);
    for (const int symbol : indices) {
        const std::string movie = Cat(stage.GetSymbolName(symbol), "Upgrade");
        EXPECT_FALSE(stage.MovieIsDone(movie)) << movie;
    }
}

TEST(Upgrade, AnUpgradeSlowerThanTheExplosionsIsDropped) {
    Play play(PackConfig("upgradeonretumble", "[assets.movies]\n\"{symbol}Upgrade\" = [256, 256, 3]\n"));
    play.Start("cascade");
    ASSERT_TRUE(play.Until("Main:explode"));
    Game& game = play.game();
    ASSERT_TRUE(play.Until("Main:spin"));
    EXPECT_THAT(game.MainStates.Slot<Explode>("explode")->Ext<Upgrades>().UpgradeTable, IsEmpty());
}

TEST(Upgrade, TheLayoutsOversizeSwitchMovesTheExplosionsAndUpgrades) {
    const auto firstDraws = [](const std::string& oversize) {
        Play play(PackConfig("upgradeonretumble", "[layout.PRESENTATION.EXPLODE]\nOVERSIZE = \"" + oversize + "\"\n"));
        play.Start("cascade");
        EXPECT_TRUE(play.Until("Main:spin") && play.Until("Main:explode") && play.Until("Main:spin"));
        const std::vector<std::string> explode = play.Lines({"draw Main.movie", "Explode\""});
        const std::vector<std::string> upgrade = play.Lines({"draw Main.movie", "Upgrade\""});
        // Without the frame and time that begin each line.
        const auto drawn = [](const std::vector<std::string>& lines) {
            return lines.empty() ? std::string() : lines.front().substr(lines.front().find("draw"));
        };
        return std::pair{drawn(explode), drawn(upgrade)};
    };
    const auto plain = firstDraws("FALSE"), oversized = firstDraws("TRUE");
    ASSERT_FALSE(plain.first.empty());
    ASSERT_FALSE(plain.second.empty());
    EXPECT_NE(plain.first, oversized.first);
    EXPECT_NE(plain.second, oversized.second);
}

TEST(Upgrade, AConfigurationThatAGameMadeFirstIsUsedAsItIs) {
    Play play(PackConfig("upgradeonretumble"));
    Game& game = play.game();
    EXPECT_EQ(MakeUpgradeOnRetumble(game).splitOffset, 11);
    EXPECT_EQ(MakeUpgradeOnRetumble(game).upgradeSymbolIndices, (List<int>{2, 3, 4, 5, 6}));
    game.Ext<UpgradeConfig>().table = UpgradeOnRetumble{.splitOffset = 4};
    game.LYT.Erase("FEATURE.UPGRADE_ON_RETUMBLE_CONFIG");
    EXPECT_EQ(MakeUpgradeOnRetumble(game).splitOffset, 4);
    // Without one, a missing layout value is an error that names it.
    game.Ext<UpgradeConfig>().table.reset();
    EXPECT_THROW(MakeUpgradeOnRetumble(game), Error);
}

}  // namespace
}  // namespace rw::test
