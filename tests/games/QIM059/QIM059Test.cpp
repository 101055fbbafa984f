#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

double TimeOf(const std::string& line) {
    return std::stod(line.substr(line.find(' ') + 1));
}

// The trigger's win sound "B1" lasts 4.5 s, the scatters' animation 1.5 s.
TEST(QIM059FinishAct, TheTransitionWaitsForTheBonusSymbolsSound) {
    Play play(PackConfig("game-QIM059"));
    play.Start("bonus-sound");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    const std::vector<std::string> sound = play.Lines({"Main.PlaySound \"B1\""});
    const std::vector<std::string> intro = play.Lines({"state Main:Transition"});
    ASSERT_FALSE(sound.empty());
    EXPECT_GE(TimeOf(intro.front()) - TimeOf(sound.front()), 4.5 - 0.05);
}

// While it waits, the right message area is cleared, whatever wrote it in the meantime.
TEST(QIM059FinishAct, TheWaitKeepsTheRightMessageAreaEmpty) {
    Play play(PackConfig("game-QIM059"));
    play.Start("bonus-sound");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    ASSERT_TRUE(game.Stage->IsSoundPlaying("B1"));
    game.SystemText->SetMessage("3 SCATTERS", SystemText::Right, {});
    EXPECT_EQ((*game.MainUtility->finishAct)(false), "invalid");
    EXPECT_EQ(game.MainUtility->messages.right.text, "");
}

// The free games end their acts with the same body: the bonus copy was taken after the game's module ran.
TEST(QIM059FinishAct, TheFreeGamesFinishTheirActsTheSameWay) {
    Play play(PackConfig("game-QIM059"));
    Game& game = play.game();
    EXPECT_EQ(game.BonusUtility->finishAct->exec.Get(), game.MainUtility->finishAct->exec.Get());
}

// The game's body has no developer's automated slam, no replay and no new bet but the player's: it waits for a press.
TEST(QIM059FinishAct, OnlyThePlayerEndsTheLastAct) {
    Play play(PackConfig("game-QIM059"));
    play.Start("two-acts");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    FinishAct& finishAct = *game.MainUtility->finishAct;
    RollupPlayer& rollup = *game.RollupPlayer;
    ASSERT_GT(rollup.index, 0);
    game.ShouldSlamEverything = game.FrameScraped = true;
    EXPECT_EQ(finishAct(false), "invalid");
    EXPECT_GT(rollup.index, 0) << "an automated slam is no press";
    game.ShouldSlamEverything = game.FrameScraped = false;

    // A roll-up that has ended but still shows its pop-up is rolling up: the press slams it.
    int slams = 0;
    finishAct.HandleUserSlam = Body<FinishAct, std::string()>::Capturing([&slams](FinishAct&) {
        ++slams;
        return std::string("spin");
    });
    rollup.index = 0;
    rollup.drawRollupPopUp = rollup.slammed = true;
    EXPECT_EQ(finishAct(true), "invalid");
    EXPECT_EQ(slams, 1);

    game.MainUtility->CurrentAct = game.CurrentResult().acts.size();
    rollup.drawRollupPopUp = false;
    game.ShouldSlamEverything = game.FrameScraped = true;
    EXPECT_EQ(finishAct(false), "invalid") << "nor does it start the next bet";
    game.ShouldSlamEverything = game.FrameScraped = false;
    bool replayed = false;
    game.MainUtility->newBet->Replay = Body<NewBet, std::string()>::Capturing([&replayed](NewBet&) {
        replayed = true;
        return std::string("replay");
    });
    game.PRESSED_BUTTON = "REPLAY";
    EXPECT_NE(finishAct(true), "replay");
    EXPECT_FALSE(replayed) << "a replay request is a press like any other";
}

TEST(QIM059FinishAct, APressDuringTheWaitCutsTheSoundAndStartsTheTransition) {
    Play play(PackConfig("game-QIM059"));
    play.Start("bonus-sound");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    ASSERT_EQ(play.session.StateName(), "Main:winCycle");
    // A first press may slam the roll-up; the next goes on.
    for (int press = 0; press < 3 && play.session.StateName() == "Main:winCycle"; ++press) {
        play.Press();
        play.session.Step();
        play.session.host.ReleaseKey(dev::KeySpace);
        play.session.Step();
    }
    EXPECT_THAT(play.session.StateName(), testing::StartsWith("Main:Transition"));
    EXPECT_FALSE(play.Lines({"Main.StopSound \"B1\""}).empty());
}

TEST(QIM059FinishAct, TheNextActOfASpinIsCountedOnce) {
    Play play(PackConfig("game-QIM059"));
    play.Round("two-acts");
    EXPECT_FALSE(play.Lines({"Next Act: 2 out of 2"}).empty());
    EXPECT_EQ(play.game().MainUtility->CurrentAct, 2);
}

// Going on to the next act stops the loop sound of the act's highest win while it plays.
TEST(QIM059FinishAct, GoingOnStopsTheHighestWinsLoopSound) {
    Play play(PackConfig("game-QIM059"));
    play.Start("two-acts");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    FinishAct& finishAct = *game.MainUtility->finishAct;
    finishAct.PlatformCanGoToNextAct = Body<FinishAct, bool()>::Capturing([](FinishAct&) { return true; });
    game.RollupPlayer->index = 0;
    game.RollupPlayer->drawRollupPopUp = false;
    constexpr int symbol = 7;
    game.Utility().highestWin = symbol;
    const std::string loop = game.MainStates.winCycle->GetLoopSoundForSymbolType(symbol);
    game.Stage->IsSoundPlaying = [](Surface&, std::string_view name) { return name.ends_with("Loop"); };
    play.trace.clear();
    EXPECT_NE(finishAct(false), "invalid");
    EXPECT_FALSE(play.Lines({Cat("Main.StopSound \"", loop, "\"")}).empty()) << loop;
}

TEST(QIM059ReturnFromBonus, TheBonusSymbolShowsItsLoop) {
    Play play(PackConfig("game-QIM059"));
    EXPECT_EQ(play.game().MainStates.Slot<ReturnFromBonus>("returnFromBonus")->BonusMovie, "B1Loop");
}

}  // namespace
}  // namespace rw::test
