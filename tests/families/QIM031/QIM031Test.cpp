#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM031/QIM031.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM031 : LayerGame {
    // The call runs after the LayerGame base is built and before `game` is bound, so BootFourRows
    // may use the host and Boot but must not touch `game`.
    explicit QIM031(const std::string& platform = "PROTOTYPE") : game(BootFourRows(platform)) {}
    Game& game;

    Game& BootFourRows(const std::string& platform) {
        // The host is filled in before Boot, because the settings test reads these scene values
        // back from the booted game with no later reload.
        testHost.rows = 4;
        testHost.platform = platform;
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        testHost.tags["LAYERS"].Set("ScatterPopup", Tree("60"));
        // X and Y differ in every pair, so a swapped axis fails a test.
        testHost.SetScene({{"SYMBOL/HEIGHT", "168"},
                           {"SYMBOL_ANIM/XOFFSET", "-4"},
                           {"SYMBOL_ANIM/YOFFSET", "-6"},
                           {"SYMBOL_ANIM/XSCALE", "1.2"},
                           {"SYMBOL_ANIM/YSCALE", "1.1"},
                           {"SCATTER_OFFSET/X", "3"},
                           {"SCATTER_OFFSET/Y", "9"},
                           {"SCATTER_TEXT/SCALE", "0.8"},
                           {"REELS_TOP_LEFT/X", "160"},
                           {"REELS_TOP_LEFT/Y", "85"}});
        return Boot({{"features/SCATTERTALLEX"}, {"families/QIM031"}}, "16X10_4X5_SETTINGS");
    }

    // False means either that the banner is disabled or that no banner has the tag.
    bool Vorpel() const {
        for (const Banner& banner : game.BannerManager->Current())
            if (banner.tag == "VorpelBanner") return banner.enabled;
        return false;
    }
    // Returns a mutable reference even from a const fixture, which lets a test plant deadlines.
    ScatterPopUps& PopUps() const { return game.MainUtility->Ext<ScatterPopUps>(); }
    void ChangeTo(int level, double at) {
        testHost.now = at;
        // Clearing here limits each later log check to the calls of this one change.
        testHost.log.clear();
        host::OnBetLevelChange(game, level);
    }
};

struct QIM031Test : testing::Test, QIM031 {};

TEST_F(QIM031Test, TheSettingsPlaceTheScatterValuesAndTheFeatureMeters) {
    Settings& settings = *game.Settings2;
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-4, -6}));
    EXPECT_EQ(settings.symbolAnimationScale, (Point{1.2, 1.1}));
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_EQ(std::pair(settings.horizontalTransitionScale, settings.verticalTransitionScale), std::pair(0.8, 0.8));
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y), std::pair(0.0, -124.0));
    EXPECT_FALSE(settings.doubleUpButton->width.has_value());
    EXPECT_EQ(settings.denomButton->x, 1304);
    const ScatterTallexSettings& values = settings.Ext<ScatterTallexSettings>();
    EXPECT_EQ(std::tuple(values.scale, values.offsetX, values.offsetY), std::tuple(0.8, 3.0, 9.0));
    EXPECT_EQ(settings.FeatureIndicators, 1);
    EXPECT_TRUE(settings.symbolOffsets.empty());
    EXPECT_EQ(settings.Keys.Number("SourceRect.bottom"), 196);
}

// The first call matches the feature to the starting level, with no pop-up and no sound.
TEST_F(QIM031Test, TheFeatureIsOnAtBetLevelOneAlone) {
    ChangeTo(1, 10);
    EXPECT_EQ(testHost.log.Starting("ToggleFeature"), std::vector<std::string>{"ToggleFeature 1"});
    EXPECT_TRUE(testHost.log.Starting("Slot.PlaySound").empty());
    EXPECT_EQ(std::pair(PopUps().scatterOn, PopUps().scatterOff), std::pair(0.0, 0.0));
    EXPECT_FALSE(game.MainUtility->BetLevelChanged);
    EXPECT_FALSE(Vorpel());

    ChangeTo(2, 20);
    EXPECT_EQ(testHost.log.Starting("ToggleFeature"), std::vector<std::string>{"ToggleFeature 0"});
    // The deadline is the time of the change plus 1.5 s: 20 + 1.5 = 21.5.
    EXPECT_EQ(PopUps().scatterOff, 21.5);
    EXPECT_TRUE(game.MainUtility->BetLevelChanged && Vorpel());
    // The regex must match the whole entry, so LineSelect10, the sound for level one, would fail
    // here.
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), testing::ElementsAre(testing::MatchesRegex("Slot.PlaySound LineSelect[1-9]")));

    ChangeTo(3, 30);
    // A new pop-up at time 30 would have moved this to 31.5. The old deadline is still there
    // because nothing has been drawn since.
    EXPECT_EQ(PopUps().scatterOff, 21.5) << "no pop-up between other levels";
    ChangeTo(1, 40);
    EXPECT_EQ(PopUps().scatterOn, 41.5);
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), testing::ElementsAre("Slot.PlaySound LineSelect10"));
    EXPECT_EQ(*game.MainUtility->Ext<SeenBetLevel>().betLevel, 1);
}

TEST_F(QIM031Test, AChangeWithinAThirdOfASecondOfTheLastIsSilentUnlessToLevelOne) {
    ChangeTo(3, 10);
    ChangeTo(4, 10.2);
    EXPECT_TRUE(testHost.log.Starting("Slot.PlaySound").empty());
    // This is 0.1 s after the last change and 0.3 s after the first, inside the third of a second
    // either way, so only the level explains the sound.
    ChangeTo(1, 10.3);
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), testing::ElementsAre("Slot.PlaySound LineSelect10"));
}

TEST_F(QIM031Test, WithProgressivesTheHandlerChangesNothing) {
    game.PROGRESSIVE_ENABLED = true;
    ChangeTo(1, 10);
    ChangeTo(2, 11);
    EXPECT_TRUE(testHost.log.Starting("ToggleFeature").empty());
    // The log holds just the second change, but an empty record shows that neither call was noted.
    EXPECT_FALSE(game.MainUtility->Ext<SeenBetLevel>().betLevel.has_value());
}

TEST_F(QIM031Test, TheFreeSpinsOpenOnTheLogoBanner) {
    // The stage is assigned by hand and its start called directly, so no trigger or transition has
    // to be played first.
    game.Stage = game.BonusStage;
    game.BonusUtility->OnStageStart();
    BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    EXPECT_FALSE(banners.frozen);
}

struct QIM031Phone : testing::Test, QIM031 {
    QIM031Phone() : QIM031("SMARTPHONE") {}
};

// The later switch's pop-up shows for 1.5 s, at the reels' corner and the transitions' scale.
TEST_F(QIM031Phone, TheLaterSwitchsPopUpShowsUntilItsDeadline) {
    testHost.main.sprites = {"ScatterOn", "ScatterOff"};
    // The switch-on deadline is the later one. It draws at 11.0 and at 11.5, the deadline itself
    // being included, and by 11.6 both fields are back to zero.
    PopUps() = {.scatterOn = 11.5, .scatterOff = 11};
    for (const double t : {11.0, 11.5, 11.6}) {
        testHost.now = t;
        game.Platform->UI->DrawCustomizedUI();
    }
    // The prefix matches ScatterOff too, so exactly two ScatterOn entries also prove that the
    // earlier switch's pop-up is not drawn.
    EXPECT_THAT(testHost.log.Starting("Main.DrawSprite Scatter"),
                testing::ElementsAre(testing::StartsWith("Main.DrawSprite ScatterOn 160 85"),
                                     testing::StartsWith("Main.DrawSprite ScatterOn 160 85")));
    EXPECT_EQ(std::pair(PopUps().scatterOn, PopUps().scatterOff), std::pair(0.0, 0.0));
}

// A sprite that is missing has no size to scale by: no mask is drawn rather than one scaled without bound.
TEST_F(QIM031Phone, TheMasksRedrawTheArtAboveAndBelowTheReelsWhateverThePacksConfiguration) {
    testHost.SetScene({{"GAME_BG/WIDTH", "1440"}, {"GAME_BG/HEIGHT", "900"}, {"GAME_BEZEL/WIDTH", "1440"}, {"GAME_BEZEL/HEIGHT", "900"}});
    // The reels end at 85 + 672 = 757 of the 900 high art, leaving strips of 85 above and 143
    // below to mask.
    game.Platform->Settings->reelArea = {160, 85, 1120, 672};
    // GameBezel is left out although the scene gives it a size, which makes it the missing sprite.
    testHost.main.sprites = {"GameBackground"};
    game.Platform->UI->DrawAppBackground();
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite GameBackground").size(), 2u) << "above and below";
    EXPECT_TRUE(testHost.log.Starting("Main.DrawSprite GameBezel").empty());
}

}  // namespace
}  // namespace rw::test
