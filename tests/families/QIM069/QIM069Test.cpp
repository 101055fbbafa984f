// The respin family on the development host, where the respins pack makes the respin acts.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

struct RespinPlay : Play {
    explicit RespinPlay(std::string_view platform = "PROTOTYPE/VRX", const std::string& extra = {})
        : Play(PackConfig("family-QIM069", extra), platform) {}
    RespinStage& main() { return MainRespins(game()); }
    bool InRespin() { return RespinsOf(game()).InRespin; }
    // Plays into the state, one frame past its start, pressing spin wherever the game has waited three seconds for the player.
    bool Reach(std::string_view state, int frames = 40000) {
        for (int frame = 0; frame < frames; ++frame) {
            session.host.ReleaseKey(dev::KeySpace);
            if (session.StateName() == state) {
                session.Step();
                return true;
            }
            if (session.host.Time() - session.StateSince() > 3) session.host.PressKey(dev::KeySpace);
            session.Step();
        }
        return false;
    }
};

TEST(QIM069Test, TheSettingsTakeTheImageSizeFromTheLayoutAndADividerRowForEveryCell) {
    RespinPlay play;
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolAnimationWidth), std::pair(256.0, 256.0));
    EXPECT_EQ(std::pair(settings.creditDisplay->x, settings.betMeter->x), std::pair(412.0, 888.0));
    EXPECT_EQ(std::pair(settings.messageArea->right.x, settings.messageArea->right.y), std::pair(1287.0, 750.0));
    EXPECT_FALSE(settings.doubleUpButton->width);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_TRUE(settings.symbolOffsets.empty());
    ASSERT_EQ(settings.dividerY.size(), 15);
    EXPECT_EQ(settings.dividerY[4], settings.Cell(2, 1).y - settings.dividerHeight);
}

// The intro switches the respin on at its swap time, with its back movie behind the symbols, and the roll-up follows the
// respin underscore's beat until the outro gives it back.
TEST(QIM069Test, TheRespinsRunOnTheirUnderscoreBetweenTheIntroAndTheOutrosSwapTimes) {
    RespinPlay play;
    Game& game = play.game();
    play.Start("respin-win");
    ASSERT_TRUE(play.Until("Main:RespinIntro"));
    play.session.Step();
    EXPECT_FALSE(play.InRespin()) << "before its swap time";
    EXPECT_EQ(game.RollupPlayer->UnderscoreName, "RSUnderscore");
    EXPECT_TRUE(RollupSetting(game, "Main", "SYNC").IsTrue()) << "where the roll-up reads it";
    while (play.session.StateName() == "Main:RespinIntro" && !play.InRespin()) play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:RespinIntro") << "on, though the layout swaps no symbols";
    EXPECT_FALSE(play.Lines({"movie \"RespinIntroBack\"", Cat(" ", game.Layer("SymbolStatic") - 1, " ")}).empty());
    ASSERT_TRUE(play.Reach("Main:RespinPause"));
    EXPECT_EQ(game.UnderscoreMusic->Name, "RSUnderscore");
    EXPECT_EQ(play.Lines({"PlaySound \"RSUnderscore\" loop"}).size(), 1);
    play.trace.clear();
    ASSERT_TRUE(play.Reach("Main:RespinOutro"));
    EXPECT_FALSE(play.Lines({"state Main:spin"}).empty());
    EXPECT_TRUE(play.Lines({"PlaySound \"ReelSpin"}).empty()) << "the respins spin silently";
    EXPECT_EQ(game.RollupPlayer->UnderscoreName, "Underscore");
    EXPECT_FALSE(RollupSetting(game, "Main", "SYNC").IsSet());
    EXPECT_EQ(game.UnderscoreMusic->Name, "Underscore");
    while (play.session.StateName() == "Main:RespinOutro" && play.InRespin()) play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:RespinOutro") << "off at its swap time";
}

// The respin that awards one more shows the pop-up in its win cycle with a pulse, and the counter takes the respin once.
TEST(QIM069Test, ARetriggerShowsThroughTheWinCycleAndAddsItsRespinsOnce) {
    RespinPlay play;
    Game& game = play.game();
    play.Start("respin-retrigger-win");
    ASSERT_TRUE(play.Reach("Main:RespinPause"));
    ASSERT_TRUE(play.Reach("Main:animate"));
    const int frame = play.session.frame;
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_EQ(play.main().NumberRespins, 2) << "the animate state adds none";
    int before = 0;
    for (const std::string& line : play.Lines({"movie \"Retrigger\""})) before += std::stoi(line) < play.session.frame;
    EXPECT_EQ(before, 0) << "the animate state shows no pop-up" << frame;
    play.session.Step();
    EXPECT_EQ(play.Lines({"PlaySound \"RespinRetriggerPulse\""}).size(), 1);
    while (play.session.StateName() == "Main:winCycle" && play.main().NumberRespins == 2) play.session.Step();
    EXPECT_EQ(play.main().NumberRespins, 3);
    EXPECT_FALSE(play.Lines({"movie \"Retrigger\"", Cat(" ", game.Layer("Banners") + 1, " ")}).empty());
    ASSERT_TRUE(play.Reach("Main:RespinOutro"));
    EXPECT_EQ(play.main().NumberRespins, 3) << "once";
}

// A retrigger whose awards are the respin symbols' alone leaves its animation without a win cycle: its respins still count.
TEST(QIM069Test, ARetriggerWithoutAWinCycleStillCounts) {
    RespinPlay play;
    play.Start("respin-retrigger");
    ASSERT_TRUE(play.Reach("Main:RespinPause"));
    ASSERT_TRUE(play.Reach("Main:animate"));
    ASSERT_TRUE(play.Reach("Main:spin"));
    EXPECT_EQ(play.main().NumberRespins, 3);
}

TEST(QIM069Test, AMajorWinAnimatesDuringRespinsAlone) {
    RespinPlay play;
    Game& game = play.game();
    ParseAwards& parse = *game.MainUtility->parseAwards;
    List<host::Award> awards{{.win = 1, .type = game.Stage->GetSymbolAtAttr("Major", std::nullopt), .paylines = {1}}};
    game.GameResults["Main"].acts.push_back({.win = 1});
    game.MainUtility->CurrentAct = 1;
    game.MainUtility->CurrentAward = 1;
    EXPECT_FALSE(parse.ShouldGoToAnimate(awards));
    RespinsOf(game).InRespin = true;
    EXPECT_TRUE(parse.ShouldGoToAnimate(awards));
    awards[1].type = -1;
    EXPECT_FALSE(parse.ShouldGoToAnimate(awards)) << "an award of no symbol";
}

TEST(QIM069Test, RespinsOfTheFreeGamesSpinUpwardsAndEveryOtherSpinDownwards) {
    RespinPlay play;
    Game& game = play.game();
    for (const auto& [bonus, respin, direction] :
         {std::tuple{false, false, "Down"}, {false, true, "Down"}, {true, false, "Down"}, {true, true, "Up"}}) {
        game.Stage = bonus ? game.BonusStage : game.MainStage;
        RespinsOf(game).InRespin = respin;
        game.GameResults[bonus ? "Bonus" : "Main"].acts = {{.stops = {0, 0, 0, 0, 0}}};
        game.Utility().CurrentAct = 1;
        (*game.StandardSpinner->Start)(nullptr);
        for (const Ref<SpinRecord>& record : game.SpinnerState) EXPECT_EQ(record->direction, direction) << bonus << respin;
    }
}

// Reels 1 and 2 show the bonus symbol, on the top row of reel 1 and the bottom row of reel 2, which no payline joins.
TEST(QIM069Test, BonusSymbolsOffThePlayedLinesEndTheAnticipation) {
    RespinPlay play;
    Game& game = play.game();
    AnticipationHandler& record = MakeAnticipationHandler(game, 1);
    const int bonus = game.Stage->GetBonusSymbol();
    record.threshold = 2;
    record.symbol = bonus;
    record.symbolByReel = {"1", "1", "1", "1", "1"};
    record.ReelPicture = {{bonus, 3, 4}, {5, 6, bonus}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}};
    record.smartSound.clear();
    record.antiTrigger.clear();
    game.IntelliSymbols->ProcessBySymbol(record);
    EXPECT_TRUE(record.smartSound.ValueOr(1, false));
    EXPECT_FALSE(record.smartSound.ValueOr(2, false));
    EXPECT_FALSE(record.antiTrigger.ValueOr(2, false));
    // Both on the top row, which the first line runs along.
    record.ReelPicture = {{bonus, 3, 4}, {bonus, 6, 7}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}};
    record.smartSound.clear();
    record.antiTrigger.clear();
    game.IntelliSymbols->ProcessBySymbol(record);
    EXPECT_TRUE(record.smartSound.ValueOr(2, false));
    EXPECT_TRUE(record.antiTrigger.ValueOr(2, false));
    // Reel 1's lower bonus symbol and reel 2's lie on the bottom line, though reel 1's upper one joins none with reel 2's.
    record.ReelPicture = {{bonus, 3, bonus}, {5, 6, bonus}, {3, 4, 5}, {3, 4, 5}, {3, 4, 5}};
    record.smartSound.clear();
    record.antiTrigger.clear();
    game.IntelliSymbols->ProcessBySymbol(record);
    EXPECT_TRUE(record.smartSound.ValueOr(2, false));
    EXPECT_TRUE(record.antiTrigger.ValueOr(2, false));
}

TEST(QIM069Test, AFreeGameThatEndsTheBonusDuringARespinKeepsItsWayBack) {
    RespinPlay play;
    Game& game = play.game();
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts = {{}};
    game.BonusUtility->CurrentAct = 1;
    for (const bool respin : {false, true}) {
        RespinsOf(game).InRespin = respin;
        game.CurrentAct().nextStageKey = "Main";
        EXPECT_EQ(game.BonusUtility->finishAct->HandleTransition("BonusComplete"), "BonusComplete");
        EXPECT_EQ(game.CurrentAct().nextStageKey, respin ? std::optional<std::string>("Main") : std::nullopt) << respin;
    }
}

// The fade after a respin's roll-up rises from silence, whatever volume the underscore had, and needs its start and length.
TEST(QIM069Test, TheRespinUnderscoreFadesInFromSilence) {
    RespinPlay play;
    Game& game = play.game();
    const Voice voice = game.MainUtility->UnderscoreVoice = game.MainStage->PlaySound("RSUnderscore", "loop");
    game.UnderscoreMusic->CurrentVolume["Main"] = 0.8;
    play.trace.clear();
    game.Event->Trigger("UnderScoreMusic:FadeIn");
    EXPECT_TRUE(play.Lines({"SetVoiceVolume"}).empty()) << "without a start and a length";
    game.Event->Trigger("UnderScoreMusic:FadeIn", game.Now() - 0.1, 0.5);
    EXPECT_EQ(play.Lines({Cat("SetVoiceVolume ", voice.id, " 0.2")}).size(), 1);
}

TEST(QIM069Phone, TheCounterShowsTheRespinsLeftAndTheBackgroundHasItsFront) {
    RespinPlay play("SMARTPHONE/VRX");
    Game& game = play.game();
    play.Start("respin-win");
    ASSERT_TRUE(play.Reach("Main:RespinPause"));
    EXPECT_FALSE(play.Lines({"console Setting background function for RespinLoop: MainRespinIntro:End"}).empty());
    play.trace.clear();
    play.session.Step();
    EXPECT_FALSE(play.Lines({"sprite \"ReSpins\""}).empty());
    EXPECT_FALSE(play.Lines({"\"RespinFont2\"", "\"2\""}).empty());
    EXPECT_FALSE(play.Lines({"movie \"RespinLoopFront\""}).empty());
    EXPECT_EQ(rw::Respins(game).remainingSpins, 2);
}

}  // namespace
}  // namespace rw::test
