// The game QIM139: the door pick that takes the place of the free games, and the Vorpel movie of the highest bet level.
#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/SystemText.h"
#include "families/QIM033/QIM033.h"
#include "games/QIM139/QIM139.h"
#include "host/Entry.h"
#include "tests/families/QIM032/PickPlay.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

const std::vector<std::string_view> PickStates = {"Main:spin",
                                                  "Main:PickIntro",
                                                  "Main:PickLoop",
                                                  "Main:PickRevealIntro",
                                                  "Main:PickRollup",
                                                  "Main:PickRevealOutro",
                                                  "Main:PickOutro",
                                                  "Main:returnFromBonus",
                                                  "Main:returnFromBonusWinCycle"};

int DanceOf(Play& play) {
    const std::vector<std::string> played = play.Lines({"PlaySound \"PBCharacterAnim"});
    if (played.size() != 1) return 0;
    return played[0][played[0].find("PBCharacterAnim") + 15] - '0';
}

void SayInTrace(Previous<&SystemText::SetMessage> previous, SystemText& self, std::string_view text, std::string_view area,
                const Tint& color) {
    self.game.Print("message {} {}", area, text);
    previous(self, text, area, color);
}

// The act that leads to the bonus goes into the pick with neither the bell nor animate, announced on the left, and pays
// once. The character dances by the size of the win: ten times the bet, exactly, is a big win.
TEST(QIM139Pick, ATriggerGoesIntoThePickAndTheWinChoosesTheDance) {
    struct Case {
        std::string_view gaffe;
        std::set<int> dances;
        std::string_view total;
    };
    for (const Case& test : {Case{"pick", {1, 2, 3}, "Pick Bonus Pays 100.00"}, Case{"pick-big", {4, 5}, "Pick Bonus Pays 500.00"},
                             Case{"pick-nothing", {1, 2, 3}, "Pick Bonus Complete"}}) {
        Play play(PackConfig("game-QIM139"));
        play.game().SystemText->SetMessage.Wrap(SayInTrace);
        PlayPick(play, test.gaffe);
        const int announced = play.FrameOf("message left PICK BONUS AWARDED!");
        EXPECT_GE(announced, 0) << test.gaffe;
        EXPECT_LE(announced, play.FrameOf("state Main:PickIntro")) << test.gaffe;
        EXPECT_GE(play.FrameOf(Cat("message left ", test.total)), play.FrameOf("state Main:PickRollup")) << test.gaffe;
        ASSERT_TRUE(Settled(play)) << test.gaffe;
        EXPECT_TRUE(InOrder(play.States(), PickStates)) << test.gaffe;
        for (const std::string_view skipped : {"Main:bell", "Main:animate", "Main:PickReveal"})
            EXPECT_THAT(play.States(), Not(testing::Contains(skipped))) << test.gaffe;
        EXPECT_TRUE(test.dances.contains(DanceOf(play))) << test.gaffe << " " << DanceOf(play);
        EXPECT_EQ(CreditsGap(play), Money()) << test.gaffe;
    }
}

// The picked door shows the win, the others in reel order the second and third options, each times the bet.
TEST(QIM139Pick, ThePickedDoorShowsTheWinAndTheOthersTheLaterOptions) {
    Play play(PackConfig("game-QIM139"));
    PlayPick(play, "pick", 2);
    EXPECT_EQ(PickOf(play.game()).pick, 5);
    EXPECT_THAT(play.Lines({"\"PickFont\" \"100.00\" 1182"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"PickFont\" \"500.00\" 262"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"PickFont\" \"250.00\" 722"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"sprite \"DoorDim\""}), Not(IsEmpty()));
}

// A press alone picks nothing; the release does, and where two touch areas hold the point, both doors open in that frame
// with a reveal sound each, and the later reel is the pick.
TEST(QIM139Pick, TheReleasePicksAndTheLaterOfTwoDoorsWins) {
    Play play(PackConfig("game-QIM139", "[layout.BONUS.REEL3_SEGMENT3.TOUCH_AREA]\nWIDTH = \"800\"\n"));
    ASSERT_TRUE(play.Enter("pick", "Main:PickLoop"));
    const std::vector<Area> targets = play.game().PickTargets();
    ASSERT_THAT(targets, SizeIs(3));
    const Area& fifth = targets[2];
    play.session.host.MoveMouse({fifth.x + fifth.width / 2, fifth.y + fifth.height / 2});
    play.session.host.PressButton(MOUSE_LEFT);
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:PickLoop");
    play.session.host.ReleaseButton(MOUSE_LEFT);
    play.session.Step();
    play.session.Step();
    EXPECT_EQ(play.session.StateName(), "Main:PickRevealIntro");
    EXPECT_EQ(PickOf(play.game()).pick, 5);
    EXPECT_THAT(play.Lines({"PlaySound \"PBCreditReveal\""}), SizeIs(2));
}

// A bonus symbol on reel 2 gets no door: the doors stand on reels 1, 3 and 5 only. A pick whose odd reels have never shown
// the bonus symbol has no door to wait for: it goes on, and pays.
TEST(QIM139Pick, OnlyOddReelsHaveDoorsAndAPickWithoutDoorsPays) {
    const std::string evenToo = "[gaffes.pick-even]\nstops = [12, 26, 12, 0, 26]\noptions = [2, 10, 5]\npicked = [0]\nbonus_key = true\n";
    {
        Play play(PackConfig("game-QIM139", evenToo));
        PlayPick(play, "pick-even");
        ASSERT_TRUE(Settled(play));
        Game& game = play.game();
        ASSERT_TRUE(PickOf(game).scatterPos.contains(2));
        std::set<int> doors;
        for (const std::string& line : play.Lines({"movie \"DoorPulse\" "})) {
            const std::size_t x = line.find("\"DoorPulse\" ") + 12;
            doors.insert(std::stoi(line.substr(x)));
        }
        const Settings& settings = *game.Settings2;
        const auto doorOf = [&](int reel) {
            return static_cast<int>(settings.Cell(reel, PickOf(game).scatterPos.at(reel)).x +
                                    PickSettingsOf(game).bonus.at(reel).at(1).door.offsetX);
        };
        EXPECT_EQ(doors, (std::set<int>{doorOf(1), doorOf(3), doorOf(5)}));
        EXPECT_FALSE(doors.contains(static_cast<int>(settings.Cell(2, 1).x)));
    }
    Play play(PackConfig("game-QIM139"));
    PlayPick(play, "door-pick-no-doors");
    ASSERT_TRUE(Settled(play));
    EXPECT_TRUE(InOrder(play.States(), {"Main:PickLoop", "Main:PickRevealIntro", "Main:PickRollup", "Main:returnFromBonusWinCycle"}));
    EXPECT_EQ(PickOf(play.game()).pick, 0);
    EXPECT_EQ(PickOf(play.game()).PickWin, Money::FromNumber(2) * play.game().MainUtility->GetBet());
    EXPECT_EQ(CreditsGap(play), Money());
}

// The count-up shows no pop-up over the doors, even where the layout asks for one. The spin button slams it, and the
// roll-up state ends in that frame with its credit frame's sound.
TEST(QIM139Pick, TheSpinButtonSlamsTheRollUpAndEndsTheState) {
    Play play(PackConfig("game-QIM139", "[layout.PRESENTATION]\nROLLUP_POPUP = \"TRUE\"\n"));
    ASSERT_TRUE(play.Enter("pick", "Main:PickLoop"));
    const Area door = play.game().PickTargets().at(0);
    play.Tap({door.x + door.width / 2, door.y + door.height / 2});
    ASSERT_TRUE(play.Until("Main:PickRollup"));
    play.session.Step();
    ASSERT_TRUE(play.game().RollupPlayer->IsRollingUp());
    EXPECT_FALSE(play.game().RollupPlayer->drawRollupPopUp);
    const Area& spin = play.game().Platform->Settings->Ext<PrototypeSettings>().spinButton;
    play.Tap({spin.x + spin.width / 2, spin.y + spin.height / 2});
    EXPECT_EQ(play.session.StateName(), "Main:PickRevealOutro");
    EXPECT_EQ(play.FrameOf("StopSound \"PBCredit_Frame"), play.FrameOf("state Main:PickRevealOutro"));
}

// After the outro the banners cycle again from the logo, the bonus logo is off, the layout's banner switch is back and the
// character idles. The underscore is stopped as its handle is dropped, so that its restart plays alone.
TEST(QIM139Pick, TheOutroGivesTheScreenBackAndStopsTheUnderscore) {
    Play play(PackConfig("game-QIM139"));
    play.Start("pick");
    Game& game = play.game();
    host::Voice underscore;
    for (int frame = 0; frame < 6000 && play.session.StateName() != "Main:returnFromBonus"; ++frame) {
        const std::string state = play.session.StateName();
        if (state == "Main:PickLoop" && !game.PickTargets().empty()) {
            const Area door = game.PickTargets()[1];
            play.Tap({door.x + door.width / 2, door.y + door.height / 2});
            EXPECT_FALSE(game.LYT.IsTrue("PRESENTATION.DRAW_BANNERS"));
        }
        if (state == "Main:PickOutro" && !underscore)
            underscore = game.MainUtility->UnderscoreVoice = game.Stage->PlaySound("BaseUnderscore", "loop");
        play.session.Step();
    }
    ASSERT_EQ(play.session.StateName(), "Main:returnFromBonus");
    play.session.Step();
    ASSERT_TRUE(underscore);
    EXPECT_THAT(play.Lines({Cat("StopVoice ", underscore.id)}), SizeIs(1));
    EXPECT_FALSE(game.MainUtility->UnderscoreVoice);
    EXPECT_TRUE(game.LYT.IsTrue("PRESENTATION.DRAW_BANNERS"));
    EXPECT_FALSE(LootFlagsOf(game).IsCharacterAnimating);
    EXPECT_FALSE(PickOf(game).inPick);
    BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    for (const Banner& banner : banners.Current()) {
        if (banner.tag == "BonusLogo") {
            EXPECT_FALSE(banner.enabled);
        }
    }
}

// The host's opening change of bet level, at start-up, plays nothing, even to the highest; a later change to it replays the
// movie from its start with its sound, resumed from its first pause, but not while the sound still plays.
TEST(QIM139Vorpel, ALaterMoveToTheHighestLevelReplaysTheMovie) {
    // The host opens at the highest level.
    Play play(PackConfig("game-QIM139", "[wallet]\nbet_level = 1\n"), "SMARTPHONE/VRX");
    Game& game = play.game();
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    const VorpelMovie& movie = game.Platform->UI->Ext<VorpelMovie>();
    EXPECT_TRUE(movie.VorpelInit && movie.VorpelPaused);
    EXPECT_THAT(play.Lines({"movie \"GristvaleVorpel\" 0 0 84 "}), Not(IsEmpty()));
    const auto plays = [&] { return play.Lines({"PlaySound \"GristvaleVorpel\""}).size(); };
    EXPECT_EQ(plays(), 0u) << "the opening change";
    host::OnBetLevelChange(game, 1);
    EXPECT_EQ(plays(), 1u);
    EXPECT_FALSE(movie.VorpelPaused);
    host::OnBetLevelChange(game, 1);
    EXPECT_EQ(plays(), 1u) << "while the sound plays";
}

// The settings hold a door-pick record for each cell of reels 1, 3 and 5, and ten character animations.
TEST(QIM139Settings, DoorsOnTheOddReelsAndTenAnimations) {
    Play play(PackConfig("game-QIM139"));
    Game& game = play.game();
    const std::map<int, std::map<int, DoorPlace>>& bonus = PickSettingsOf(game).bonus;
    EXPECT_THAT(bonus, SizeIs(3));
    for (const int reel : {1, 3, 5}) EXPECT_THAT(bonus.at(reel), SizeIs(3)) << reel;
    EXPECT_EQ(LootSettingsOf(game).zantorDance.size(), 10);
    EXPECT_EQ(game.Settings2->symbolImageWidth, 212);
    EXPECT_EQ(game.Settings2->symbolAnimationHeight, 144);
}

}  // namespace
}  // namespace rw::test
