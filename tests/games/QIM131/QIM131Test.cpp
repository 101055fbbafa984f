// The game QIM131: its respin banner, eagles and fires over the fade-in respins, which it keeps advancing in both stages,
// the fire pieces over winning edge cells, and the phone's logo banner and stage background.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/RESPINS/Respins.h"
#include "games/QIM131/QIM131.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using QIM131::FireWinCycle;
using QIM131::RespinBannerState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Reels of 200-pixel cells from (100, 50); the red fire 100 by 400 pixels at scale 2 from the left edge and the right
// edge of a 1440-pixel screen.
struct QIM131Game : LayerGame {
    // The reference is bound by booting the game in the initializer list, so BootGame may use the
    // base's testHost and Boot but not the member game, which has nothing to refer to yet.
    explicit QIM131Game(std::string_view platform = "PROTOTYPE") : game(BootGame(platform)) {}
    Game& game;

    Game& BootGame(std::string_view platform) {
        // The default platform keeps the host's own settings; another name also selects the
        // "Mobile" subdirectory. Both must be in place before Boot.
        if (platform != "PROTOTYPE") {
            testHost.platform = std::string(platform);
            testHost.subDirectory = "Mobile";
        }
        // These numbers feed the expectations below: a fade limit of 0.5 s puts a fade halfway
        // after 0.25 s, and RESPIN_BANNER has no Y, so its message is expected at y 0.
        testHost.SetScene({{"GAME_FEATURE.RESPINS/IMPLEMENTATION", "FadeIn"},
                           {"SYMBOL/WIDTH", "200"},
                           {"SYMBOL/HEIGHT", "200"},
                           {"REELS_TOP_LEFT/X", "100"},
                           {"REELS_TOP_LEFT/Y", "50"},
                           {"GAME_BEZEL/X", "30"},
                           {"GAME_BEZEL/Y", "40"},
                           {"GAME_BEZEL/WIDTH", "1440"},
                           {"GAME_BEZEL/HEIGHT", "900"},
                           {"FADE_LIMIT/SECONDS", "0.5"},
                           {"RESPIN_POSITION/Z", "65"},
                           {"RESPIN_BANNER/X", "500"},
                           {"RESPIN_BANNER/Z", "75"},
                           {"RESPIN_FONT/X", "700"},
                           {"RESPIN_PULSE/X", "600"},
                           {"EAGLE.LEFT/X", "20"},
                           {"EAGLE.RIGHT/X", "1420"},
                           {"FIRE.RED/SCALE", "2"},
                           {"FIRE.RED.IMAGE_SIZE/WIDTH", "100"},
                           {"FIRE.RED.IMAGE_SIZE/HEIGHT", "400"},
                           {"FIRE.RED.RIGHT/X", "1440"},
                           {"FIRE.RED.LEFT/Z", "64"},
                           {"FIRE.BLUE/SCALE", "1"},
                           {"FIRE.BLUE.IMAGE_SIZE/WIDTH", "300"},
                           {"FIRE.BLUE.IMAGE_SIZE/HEIGHT", "900"},
                           {"FIRE.BLUE.RIGHT/X", "1440"}});
        testHost.slot.movies.insert("B1");
        // Both stages get the same art and sounds, so a test can run on either one by switching
        // game.Stage.
        for (TestScreen* screen : {&testHost.main, &testHost.bonus}) {
            for (const char* movie : {"RespinEagle", "RespinFire", "Fire", "RespinPulse"}) screen->movies.insert(movie);
            for (const char* sprite : {"RespinLoop", "ReSpinMsg", "ReSpinsMsg", "LastReSpinMsg", "LogoBanner", "GameBezel", "Background"})
                screen->sprites.insert(sprite);
            for (const char* sound : {"RespinIntro", "RespinLoop", "RespinOutro", "RespinFX"}) screen->sounds.insert(sound);
        }
        Game& booted = Boot({{"features/RESPINS"}, {"families/QIM115"}, {"games/QIM131"}});
        // The layout belongs to the booted game, so the layers are set after Boot. The 70 comes
        // back as the last number of the phone's logo banner draw.
        for (const char* layer : {"LAYERS.Banners", "LAYERS.Max", "LAYERS.XPMeter", "LAYERS.TransitionFromBonus"})
            booted.LYT.Set(layer, 70);
        booted.GameResults["Main"].acts = {host::Act{}};
        // Lists count from 1, so acts[1] is the single act just added. Its award of 2 is set
        // before the bonus result takes over the list, so both stages start with two respins
        // awarded.
        booted.GameResults["Main"].acts[1].Ext<RespinAct>().RespinsAwarded = 2;
        booted.GameResults["Bonus"].acts = booted.GameResults["Main"].acts;
        return booted;
    }

    // Tests that don't call this stay on the main stage, and Drawn then looks for "Main." entries.
    void InBonus() { game.Stage = game.BonusStage; }
    // The rw:: is needed: inside this struct the plain name finds this member, which takes no
    // argument, and hides the free function.
    RespinStage& Respins() { return rw::Respins(game); }
    void Render() {
        // Clearing first limits Drawn to a single frame. The movieDrawn maps are separate from the
        // log and keep the last draw of each movie, so a movie's absence is checked through the
        // log.
        testHost.log.clear();
        game.Utility().CommonRender();
    }
    // Matches log entries by prefix, starting with the current stage's name. "DrawMovie Fire"
    // therefore doesn't pick up "DrawMovie RespinFire", and draws on the other stage don't count.
    std::vector<std::string> Drawn(std::string_view what) { return testHost.log.Starting(Cat(game.StageName(), ".", what)); }
};
// TEST_F builds its fixture without arguments, which gives the default platform; the phone and
// tablet tests construct QIM131Game themselves to name another.
struct QIM131Test : testing::Test, QIM131Game {};

TEST_F(QIM131Test, TheLoopShowsTheRespinsLeftAndTheirMessage) {
    // Writing the state through the returned reference enters the loop directly, without playing
    // the intro.
    RespinBannerState(*game.MainUtility) = "loop";
    // Two left takes the plural message, one the singular, and none the last-respin message
    // without a number.
    const struct {
        int left;
        const char* message;
        bool number;
    } cases[] = {{2, "ReSpinsMsg", true}, {1, "ReSpinMsg", true}, {0, "LastReSpinMsg", false}};
    for (const auto& c : cases) {
        Respins().TotalRespins = c.left;
        Render();
        EXPECT_THAT(Drawn("DrawSprite"), Contains(Cat("Main.DrawSprite ", c.message, " 500 0 75"))) << c.left;
        EXPECT_EQ(Drawn("DrawString RespinFont").empty(), !c.number) << c.left;
        // The main stage shows no fire.
        EXPECT_THAT(Drawn("DrawMovie Fire"), IsEmpty());
        EXPECT_THAT(Drawn("DrawMovie RespinFire"), IsEmpty());
        // One eagle for each side.
        EXPECT_THAT(Drawn("DrawMovie RespinEagle"), testing::SizeIs(2));
    }
}

TEST_F(QIM131Test, TheRenderMovesTheFadesOnAndTheFreeGamesFiresCrossFade) {
    InBonus();
    Respins().RespinState = "intro";
    // FadeTimer holds the time at which the fade began, so moving the clock on by 0.25 s of the
    // 0.5 s limit puts both fires at alpha 0.5, one on its way in and the other on its way out.
    Respins().FadeTimer = testHost.now;
    testHost.now += 0.25;
    Render();
    EXPECT_EQ(testHost.bonus.movieDrawn["RespinFire"].color->alpha, 0.5);
    EXPECT_EQ(testHost.bonus.movieDrawn["Fire"].color->alpha, 0.5);
    // Both eagles share one movie name and movieDrawn keeps the later draw, so this sees the right
    // one. The same goes for the right fire below.
    EXPECT_EQ(testHost.bonus.movieDrawn["RespinEagle"].scaleX, -1) << "the right eagle is mirrored";
    // The second quarter second reaches the limit. The render itself then switches to the loop and
    // takes the count from the act.
    testHost.now += 0.25;
    Render();
    EXPECT_EQ(Respins().RespinState, "loop");
    EXPECT_EQ(Respins().TotalRespins, 2) << "the act's award";
    // The loop's drawing is checked on the frame after the switch. A draw without a colour is one
    // with no fade applied.
    Render();
    EXPECT_THAT(Drawn("DrawMovie Fire"), IsEmpty()) << "the blue fire alone";
    EXPECT_FALSE(testHost.bonus.movieDrawn["RespinFire"].color);

    Respins().TotalRespins = 0;
    Respins().RespinState = "outro";
    Respins().FadeTimer = testHost.now;
    // One step over the whole limit is enough: a single render ends the outro and plays its sound.
    testHost.now += 0.5;
    Render();
    EXPECT_EQ(Respins().RespinState, "inactive");
    EXPECT_THAT(Drawn("PlaySound RespinOutro"), Not(IsEmpty()));
    Render();
    EXPECT_THAT(Drawn("DrawMovie RespinFire"), IsEmpty());
    EXPECT_FALSE(testHost.bonus.movieDrawn["Fire"].color) << "the red fire alone, whole";
    // The red fire's scale of 2 with its sign turned.
    EXPECT_EQ(testHost.bonus.movieDrawn["Fire"].scaleX, -2) << "the right fire is mirrored at its scale";
}

TEST_F(QIM131Test, AFurtherAwardPulsesWithItsSoundAndRaisesTheCountOnlyWhenThePulseEnds) {
    RespinBannerState(*game.MainUtility) = "loop";
    Respins().TotalRespins = 1;
    // Marks a further award as waiting to be shown, while the count still stands at 1.
    Respins().RespinMessage = true;
    game.RollupPlayer->celebration = true;
    Render();
    EXPECT_THAT(Drawn("PlaySound RespinFX"), IsEmpty()) << "not over a celebration";
    game.RollupPlayer->celebration = false;
    // Puts the pulse at its first frame before it is drawn for the award.
    game.Stage->RewindMovie("RespinPulse");
    Render();
    EXPECT_THAT(Drawn("PlaySound RespinFX"), testing::SizeIs(1));
    EXPECT_THAT(Drawn("DrawMovie RespinPulse"), testing::SizeIs(1));
    EXPECT_EQ(Respins().TotalRespins, 1);
    Render();
    EXPECT_THAT(Drawn("PlaySound RespinFX"), IsEmpty()) << "while it plays";
    // Taking the sound out of the playing set is how it ends here. The next render finds it silent
    // and starts it again, and that same render completes the pulse, so the count goes from 1 to 1
    // + 2 = 3.
    testHost.main.playing.erase("RespinFX");
    Render();
    EXPECT_THAT(Drawn("PlaySound RespinFX"), testing::SizeIs(1)) << "started again once it had ended";
    EXPECT_FALSE(Respins().RespinMessage);
    EXPECT_EQ(Respins().TotalRespins, 3) << "the pulse has played: the act's two join the count";
}

TEST(QIM131Phone, TheLogoBannerStandsForTheStripWhileNoRespinBannerShows) {
    QIM131Game phone("SMARTPHONE");
    phone.Render();
    EXPECT_THAT(phone.Drawn("DrawSprite LogoBanner"), testing::ElementsAre("Main.DrawSprite LogoBanner 0 0 70"));
}

TEST(QIM131Tablet, AMovieBackgroundStandsWhereTheLayoutPutsItAndLoopsASpriteAtTheOrigin) {
    QIM131Game tablet("TABLET");
    PlatformUI& ui = *tablet.game.Platform->UI;
    // Called directly rather than through Render, so the log isn't cleared and the counts below
    // run over the whole test.
    ui.DrawAppBackground();
    EXPECT_THAT(tablet.Drawn("DrawSprite Background"), ElementsAre("Main.DrawSprite Background 0 0 5"));
    // The same name now exists as a movie and no longer as a sprite, which makes the background
    // take the movie's path.
    tablet.testHost.main.sprites.erase("Background");
    tablet.testHost.main.movies.insert("Background");
    for (int frame = 0; frame < 3; ++frame) ui.DrawAppBackground();
    const host::MovieDraw& movie = tablet.testHost.main.movieDrawn["Background"];
    // The position is GAME_BEZEL's X and Y from the scene, where the sprite was drawn at 0, 0.
    EXPECT_EQ(std::tuple(movie.x, movie.y, movie.scaleX), std::tuple(30, 40, 1));
    EXPECT_THAT(tablet.Drawn("RewindMovie Background"), SizeIs(1)) << "it loops";
    // One call with the sprite and three with the movie make four.
    EXPECT_THAT(tablet.Drawn("DrawSprite Bezel"), SizeIs(4));
}

// The red fire spans x 0 to 200 on the left and 1240 to 1440 on the right, y 0 to 800; the cells of reel 1 span x 100 to 300
// and those of reel 5 x 900 to 1100.
TEST_F(QIM131Test, TheBannerListsAndTheMathScreensFixedTextFade) {
    std::vector<std::string> main, bonus;
    // A disabled banner keeps its place in the list and is marked " off" here, so order and
    // enabling are compared together.
    for (const Banner& entry : game.BannerManager->MainBanners) main.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    for (const Banner& entry : game.BannerManager->BonusBanners) bonus.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    EXPECT_THAT(main, ElementsAre("LogoBanner", "BiggerWins", "3InitiatesBanner", "FGAwardedBanner off"));
    EXPECT_THAT(bonus, ElementsAre("LogoBanner", "FGBanner", "BiggerWins"));
    // In from 1.6 s to 2.3 s, out from 4.1 s to 4.9 s, whatever the layout's outro times.
    game.LYT.Set("PRESENTATION.OUTRO_FONT_FADEIN", 0);
    testHost.slot.fonts.insert("TotalBonusWin");
    // Worked through: 1.5 s lies before the fade-in; 1.95 s is 0.35 s into its 0.7 s, so 0.5; 3 s
    // is between the fades; 4.5 s is 0.4 s into the 0.8 s fade-out, so 0.5 again; 4.9 s is its
    // end.
    EXPECT_THAT(TextAlphas("Mathscreen", {1.5, 1.95, 3, 4.5, 4.9}),
                ElementsAre("TotalBonusWin 0.00", "TotalBonusWin 0.50", "TotalBonusWin 1.00", "TotalBonusWin 0.50", "TotalBonusWin 0.00"));
}

TEST_F(QIM131Test, TheFireOverlapIsCutInFireImagePixels) {
    const FireWinCycle& fires = game.MainStates.winCycle->Ext<FireWinCycle>();
    const QIM131::FireSettings& red = game.Settings2->Ext<QIM131::RespinBannerSettings>().redFire;
    const host::Rect fire{0, 0, 200, 800};
    // Rectangles are left, top, right, bottom. The source is the overlap measured from the fire's
    // corner and divided by the scale of 2: in the first case x 100 to 200 and y 50 to 250 give
    // columns 50 to 100 and rows 25 to 125. An overlap without area gives no source.
    const struct {
        const char* what;
        host::Rect cell;
        std::optional<host::Rect> source;
    } cases[] = {
        {"a cell that the fire half covers", {100, 50, 300, 250}, host::Rect{50, 25, 100, 125}},
        {"a cell inside it", {20, 100, 120, 200}, host::Rect{10, 50, 60, 100}},
        {"edges that touch", {200, 50, 400, 250}, std::nullopt},
        {"below it", {100, 800, 300, 1000}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(fires.FindFireIntersection(fire, c.cell, red), c.source) << c.what;
}

TEST_F(QIM131Test, OnlyTheEdgeReelsWinningCellsTakeTheFiresPiecesTheLastMirrored) {
    InBonus();
    // With no respins awarded, the overlay is tested with the red fire alone.
    game.GameResults["Bonus"].acts[1].Ext<RespinAct>().RespinsAwarded = 0;
    const auto piece = [&](int reel) {
        testHost.log.clear();
        // movieDrawn outlives a call, so without the erase a piece from an earlier reel would pass
        // for one drawn now.
        testHost.bonus.movieDrawn.erase("Fire");
        game.BonusStates.winCycle->DrawBackgroundOverlay(reel, 1);
        return testHost.bonus.movieDrawn.contains("Fire") ? std::optional(testHost.bonus.movieDrawn["Fire"]) : std::nullopt;
    };
    for (const int reel : {2, 3, 4}) EXPECT_FALSE(piece(reel)) << reel;
    // Reel 1 from x 100: image columns 50 to 100 of the fire, at the overlap's corner.
    const std::optional<host::MovieDraw> first = piece(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->source, (host::Rect{50, 25, 100, 125}));
    // Drawn at the fire's own scale, the 50 image columns fill the 100 screen pixels of the
    // overlap.
    EXPECT_EQ(std::tuple(first->x, first->y, first->scaleX), std::tuple(100, 50, 2));
    // Reel 5's cell reaches x 1100, short of the right fire at 1240: nothing. A wider cell reaches into it.
    EXPECT_FALSE(piece(5));
    // Widening the symbol leaves the reel's stored left edge at 900, so the cell now runs to 1300
    // and overlaps the fire by 60 pixels.
    game.Settings2->symbolWidth = 400;
    const std::optional<host::MovieDraw> last = piece(5);
    ASSERT_TRUE(last);
    // Screen 1240 to 1300 of the mirrored fire is image columns 70 to 100, drawn leftwards from 1300.
    EXPECT_EQ(last->source, (host::Rect{70, 25, 100, 125}));
    EXPECT_EQ(std::tuple(last->x, last->scaleX), std::tuple(1300, -2));
    // A narrow cell inside the fire's width that reaches above its top, x 1260 to 1400 and y -20 to 180: the mirrored
    // source runs from the overlap to the image's edge, columns 20 to 100, rows 0 to 90, drawn from the cell's top-right
    // corner, not from the overlap's.
    game.Settings2->symbolWidth = 140;
    game.Settings2->reel[5][1].x = 1260;
    game.Settings2->reel[5][1].y = -20;
    const std::optional<host::MovieDraw> inner = piece(5);
    ASSERT_TRUE(inner);
    // Column 20 is (1440 - 1400) / 2. The overlap alone would end at (1440 - 1260) / 2 = 90. The
    // rows cover y 0 to 180, as the fire has nothing above its top.
    EXPECT_EQ(inner->source, (host::Rect{20, 0, 100, 90}));
    EXPECT_EQ(std::tuple(inner->x, inner->y), std::tuple(1400, -20));
    // The same on reel 1: a cell of x 120 to 260 and y -20 to 180 takes image columns 60 to 100 of the fire at 0 to 200,
    // drawn from the cell's top-left corner.
    game.Settings2->reel[1][1].x = 120;
    // The width is still the 140 set for reel 5, which is what ends this cell at x 260.
    game.Settings2->reel[1][1].y = -20;
    const std::optional<host::MovieDraw> inside = piece(1);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->source, (host::Rect{60, 0, 100, 90}));
    EXPECT_EQ(std::tuple(inside->x, inside->y), std::tuple(120, -20));
    // Each call of piece clears the log, so this looks at the last one, for reel 1.
    EXPECT_THAT(testHost.log.Starting("Bonus.DrawSprite RespinLoop"), IsEmpty()) << "no respins run";
}

TEST(QIM131Play, TheMainStagesRespinsPlayToTheEndUnderTheGamesBanner) {
    Play play(PackConfig("game-QIM131"));
    Game& game = play.game();
    // Held by reference, so it follows the state as the session steps.
    std::string& banner = RespinBannerState(*game.MainUtility);
    play.Start("respin-win");
    std::vector<std::string> phases{banner};
    // The banner starts out inactive, so the loop may stop on that state only after another phase
    // has been recorded. The frame cap turns a banner that never finishes into a failed check
    // instead of a hang.
    for (int frame = 0; frame < 20000 && !(phases.size() > 1 && banner == "inactive"); ++frame) {
        play.session.Step();
        // Records changes only, so a phase that lasts many frames appears once.
        if (banner != phases.back()) phases.push_back(banner);
    }
    EXPECT_THAT(phases, testing::ElementsAre("inactive", "intro", "loop", "outro", "inactive"));
    // The first act and two respins.
    EXPECT_EQ(game.MainUtility->CurrentAct, 3) << "both respins played";
    EXPECT_THAT(play.Lines({"draw Main.sprite \"LastReSpinMsg\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"RespinEagle\""}), Not(IsEmpty()));
}

TEST(QIM131Play, TheFreeGamesRespinsWaitForTheFadeInAndTheFiresTurnBlue) {
    Play play(PackConfig("game-QIM131"));
    Game& game = play.game();
    // Each stage's utility has its own banner state; this one belongs to the free games.
    const std::string& banner = RespinBannerState(*game.BonusUtility);
    play.Start("bonus-respins");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    int act = 1;
    bool waited = true;
    for (int frame = 0; frame < 20000 && game.BonusUtility->CurrentAct < 3; ++frame) {
        play.session.Step();
        // A new act number means a respin has just begun, and at that moment the intro must
        // already have given way to the loop. One early start leaves waited false for good.
        if (game.BonusUtility->CurrentAct != act) {
            act = game.BonusUtility->CurrentAct;
            waited = waited && banner == "loop";
        }
    }
    // Needed beside waited, which would still be true if the frames ran out before a respin
    // started.
    EXPECT_EQ(act, 3);
    EXPECT_TRUE(waited) << "each respin started in the loop";
    // Both fires must turn up over the run: the red one and the blue one of the respins.
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"Fire\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"RespinFire\""}), Not(IsEmpty()));
    // The last respin is still to finish when the act reaches 3, so the session plays on until the
    // outro has closed the banner.
    for (int frame = 0; frame < 20000 && banner != "inactive"; ++frame) play.session.Step();
    EXPECT_EQ(banner, "inactive");
}

}  // namespace
}  // namespace rw::test
