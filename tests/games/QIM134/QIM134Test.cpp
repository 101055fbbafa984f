#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/RollupPlayer.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "tests/common/LayerTest.h"
#include "tests/common/Presentation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

struct QIM134 : LayerGame {
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        testHost.rows = 4;
        testHost.SetScene({{"GAME_BG/X", "3"},
                           {"GAME_BG/Y", "-20"},
                           {"GAME_BG/WIDTH", "1440"},
                           {"GAME_BG/HEIGHT", "940"},
                           {"SYMBOL_ANIM/XOFFSET", "-8"},
                           {"SYMBOL_ANIM/YOFFSET", "-6"},
                           {"SYMBOL_ANIM/XSCALE", "1.1"},
                           {"SYMBOL_ANIM/YSCALE", "1.2"},
                           {"SCATTER_OFFSET/X", "2"},
                           {"SCATTER_OFFSET/Y", "10"},
                           {"SCATTER_TEXT/SCALE", "0.8"}});
        testHost.main.sounds.insert("Rollup2");
        testHost.main.sounds.insert("Rollup4");
        testHost.main.soundDurations["Rollup2"] = 2;
        testHost.main.soundDurations["Rollup4"] = 6;
        return Boot({{"games/QIM134"}}, "16X10_4X5_SETTINGS");
    }
};

TEST(QIM134Settings, TheBackgroundFollowsItsOwnTagInBothStagesOverTheFamilysPanel) {
    QIM134 test;
    const Settings& settings = *test.game.Settings2;
    for (const std::string_view stage : {"Main", "Bonus"}) {
        EXPECT_EQ(settings.backgroundDimensions.at(std::string(stage)).Height, 940) << stage;
        EXPECT_EQ(settings.backgroundOffsets->at(std::string(stage)), (Point{3, -20})) << stage;
    }
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-8, -6}));
    EXPECT_EQ(settings.symbolAnimationScale, (Point{1.1, 1.2}));
    EXPECT_TRUE(settings.symbolOffsets.empty());
    EXPECT_FALSE(settings.doubleUpButton->width);
    EXPECT_EQ(settings.denomButton->x, 1304);
    EXPECT_EQ(settings.FeatureIndicators, 1);
    const ScatterTallexSettings& scatter = *settings.FindExt<ScatterTallexSettings>();
    EXPECT_EQ(std::tuple(scatter.scale, scatter.offsetX, scatter.offsetY), std::tuple(0.8, 2.0, 10.0));
}

// Which count-ups loop their sound: every celebration and every "QEP" one, besides the synchronised ones.
TEST(QIM134Rollup, CelebrationsAndQEPCountUpsLoopTheirSound) {
    struct Case {
        std::string type;
        bool sync;
        int win;
        std::string sound;
    };
    for (const Case& c : std::vector<Case>{{"STANDARD", false, 300, "Main.PlaySound Rollup2"},
                                           {"STANDARD", true, 300, "Main.PlaySound Rollup2 loop"},
                                           {"STANDARD", false, 1500, "Main.PlaySound Rollup4 loop"},
                                           {"QEP", false, 300, "Main.PlaySound Rollup2 loop"}}) {
        QIM134 test;
        Game& game = test.game;
        GiveRollupTiers(game);
        test.testHost.scene["ROLLUP/TYPE"] = c.type;
        game.LYT.Set("ROLLUP.Main.SYNC", c.sync);
        game.LYT.Set("ROLLUP.SPEED.NUM_SPEED", 0);
        test.testHost.log.clear();
        game.RollupPlayer->Start(c.win, 100);
        EXPECT_THAT(test.testHost.log.Starting("Main.PlaySound Rollup"), testing::ElementsAre(c.sound))
            << c.type << " " << c.sync << " " << c.win;
    }
}

// Under "QEP" the main stage's first tier ends without its term unless the layout asks for it, and its sound loops here,
// so the end stops the loop; with the term asked for, the term plays as usual. The second tier always has its term.
TEST(QIM134Rollup, AQEPFirstTiersLoopStopsAtItsEndWithOrWithoutTheTerm) {
    struct Case {
        int win;
        bool slamTerm;
        bool slam;
        std::vector<std::string> sounds;
    };
    for (const Case& c : std::vector<Case>{{50, false, true, {"Main.StopSound Rollup1"}},
                                           {50, false, false, {"Main.StopSound Rollup1"}},
                                           {50, true, true, {"Main.PlaySound RollupTerm1", "Main.StopSound Rollup1"}},
                                           {300, false, true, {"Main.PlaySound RollupTerm2", "Main.StopSound Rollup2"}}}) {
        QIM134 test;
        Game& game = test.game;
        GiveRollupTiers(game);
        test.testHost.scene["ROLLUP/TYPE"] = "QEP";
        game.LYT.Set("ROLLUP.Main.SLAM_ROLLUP_1", c.slamTerm);
        game.LYT.Set("ROLLUP.SPEED.NUM_SPEED", 0);
        game.RollupPlayer->Start(c.win, 100);
        test.testHost.log.clear();
        if (c.slam)
            game.RollupPlayer->Slam();
        else
            game.RollupPlayer->Update();
        EXPECT_THAT(test.testHost.log.Starting("Main."), testing::ElementsAreArray(c.sounds))
            << c.win << " " << c.slamTerm << " " << c.slam;
    }
}

// With the layout mapping both the roll-up and the celebration to the music's beat, one pending beat check per name lets
// the roll-up's take the place of the celebration's: the roll-up sound starts, looping, on the next beat, and the
// celebration's loop does not. Without a tempo the celebration's own check starts its loop at once, before it is replaced.
TEST(QIM134Rollup, OnTheBeatTheRollupsWaitTakesTheCelebrationsPlace) {
    struct Case {
        std::string_view tempo;
        int times;
        std::string sound;
        bool celebration;
    };
    for (const Case& c :
         {Case{"120", 10, "\"Rollup3\" loop", false}, Case{"0", 10, "\"Rollup3\" loop", true}, Case{"120", 2, "\"Rollup2\" ", false}}) {
        Play play(PackConfig("game-QIM134", Cat("[layout.SOUND]\nBEAT_MAPPING_ROLLUP = \"TRUE\"\nBEAT_MAPPING_CELEBRATION = \"TRUE\"\n",
                                                "UNDERSCORE_BASE_BPM = \"", c.tempo, "\"\n[assets.sounds]\nCelebration = 3\n")));
        ASSERT_TRUE(play.Until("Main:idle"));
        Game& game = play.game();
        RollupPlayer& player = *game.RollupPlayer;
        game.MainUtility->UnderscoreVoice = game.Stage->PlaySound("BaseUnderscore", "loop");
        player.UnderscoreName = "BaseUnderscore";
        const Money bet = game.MainUtility->GetBet();
        play.trace.clear();
        player.Start(bet * c.times, bet, std::nullopt);
        const bool onBeat = c.tempo != "0";
        EXPECT_EQ(play.Lines({"PlaySound \"Rollup"}).empty(), onBeat) << c.tempo << " " << c.times << ": not before the beat";
        for (int frame = 0; frame < 60; ++frame) play.session.Step();
        EXPECT_THAT(play.Lines({"Main.PlaySound \"Rollup"}), testing::ElementsAre(testing::EndsWith(c.sound))) << c.tempo << " " << c.times;
        EXPECT_EQ(play.Lines({"PlaySound \"Celebration\""}).size(), c.celebration ? 1u : 0u) << c.tempo << " " << c.times;
    }
}

}  // namespace
}  // namespace rw::test
