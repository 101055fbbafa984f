// The game QIM187: the credit pick on the door-pick family, its roll-up as a bonus's, the character's dance and reaction,
// the settings that place them, and the reels' sound ending with the last reel.
#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM033/QIM033.h"
#include "games/QIM187/QIM187.h"
#include "tests/families/QIM032/PickPlay.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

const std::vector<std::string_view> PickStates = {"Main:spin",       "Main:PickIntro",       "Main:PickLoop",
                                                  "Main:PickReveal", "Main:PickRollup",      "Main:PickRevealOutro",
                                                  "Main:PickOutro",  "Main:returnFromBonus", "Main:returnFromBonusWinCycle"};

void SayInTrace(Previous<&SystemText::SetMessage> previous, SystemText& self, std::string_view text, std::string_view area,
                const Tint& color) {
    self.game.Print("message {} {}", area, text);
    previous(self, text, area, color);
}

// The first frame that sets the pick's music to this volume, or -1.
int PickMusicAt(const Play& play, std::string_view volume) {
    const std::string wanted = Cat("SetSoundVolume \"PickLoop\" ", volume);
    for (const std::string& line : play.Lines({wanted}))
        if (line.ends_with(wanted)) return std::stoi(line);
    return -1;
}

int ReactionOf(Play& play) {
    const std::vector<std::string> played = play.Lines({"PlaySound \"PBZantorDance"});
    if (played.size() != 1) return 0;
    return played[0][played[0].find("PBZantorDance") + 13] - '0';
}

// A trigger goes from the spin into the pick, announced and with the pick's banner held, and pays once. The character
// reacts by the size of the win: ten times the bet, exactly, is a big win; the pick's music ends with the reaction.
TEST(QIM187Pick, ATriggerGoesStraightIntoThePickAndTheWinChoosesTheReaction) {
    for (const auto& [gaffe, reactions] : {std::pair<std::string_view, std::set<int>>{"pick", {1, 2, 3}}, {"pick-big", {4, 5}}}) {
        Play play(PackConfig("game-QIM187"));
        play.game().SystemText->SetMessage.Wrap(SayInTrace);
        PlayPick(play, gaffe);
        ASSERT_TRUE(Settled(play)) << gaffe;
        EXPECT_TRUE(InOrder(play.States(), PickStates)) << gaffe;
        for (const std::string_view skipped : {"Main:bell", "Main:animate"}) EXPECT_THAT(play.States(), Not(Contains(skipped))) << gaffe;
        const int announced = play.FrameOf("message left PICK BONUS AWARDED!");
        EXPECT_GE(announced, 0) << gaffe;
        EXPECT_LE(announced, play.FrameOf("state Main:PickIntro")) << gaffe;
        EXPECT_TRUE(reactions.contains(ReactionOf(play))) << gaffe << " " << ReactionOf(play);
        // The pick's music plays on to the end of the reaction, and not into the outro.
        EXPECT_EQ(play.FrameOf("StopSound \"PickLoop\""), play.FrameOf("PlaySound \"PickOutro\"")) << gaffe;
        EXPECT_EQ(CreditsGap(play), Money()) << gaffe;
        EXPECT_FALSE(LootFlagsOf(play.game()).IsCharacterAnimating) << gaffe;
        EXPECT_THAT(play.Lines({"movie \"ZantorReturn\""}), IsEmpty()) << gaffe;
        EXPECT_TRUE(play.game().MainUtility->UnderscoreVoice) << gaffe;
    }
}

// The banner strip's banner, and whether it is held there.
std::pair<std::string, bool> ShownBanner(Game& game) {
    BannerManager& banners = *game.BannerManager;
    return {banners.Current()[banners.currentBanner].tag, banners.frozen};
}

// Only the road from the spin holds the strip on the pick's announcement; the dance's road leaves it. The loop holds it on
// the logo, and the pick's end lets it go there.
TEST(QIM187Pick, OnlyTheRoadFromTheSpinHoldsTheStripOnThePicksAnnouncement) {
    for (const auto& [gaffe, announced] : {std::pair{"pick", true}, {"pick-loot", false}}) {
        Play play(PackConfig("game-QIM187"));
        play.Start(gaffe);
        ASSERT_TRUE(play.Until("Main:PickIntro")) << gaffe;
        play.session.Step();
        EXPECT_EQ(ShownBanner(play.game()) == std::pair(std::string("FGAwardedBanner"), true), announced) << gaffe;
        ASSERT_TRUE(play.Until("Main:PickLoop")) << gaffe;
        play.session.Step();
        EXPECT_EQ(ShownBanner(play.game()), std::pair(std::string("Logo"), true)) << gaffe;
        const std::vector<Area> cells = play.game().PickTargets();
        ASSERT_FALSE(cells.empty()) << gaffe;
        play.Tap({cells[0].x + cells[0].width / 2, cells[0].y + cells[0].height / 2});
        ASSERT_TRUE(play.Until("Main:returnFromBonus")) << gaffe;
        EXPECT_EQ(ShownBanner(play.game()), std::pair(std::string("Logo"), false)) << gaffe;
    }
}

// The picked cell shows the win; the others, left to right, the second and third options, each times the bet, whichever
// option was picked: with the second picked, its value shows on a dimmed cell too and the first on none.
TEST(QIM187Pick, TheOtherCellsShowTheOptionsAfterTheFirst) {
    struct Case {
        std::string_view gaffe;
        std::string won, left, right;
    };
    for (const Case& test : {Case{"pick", "100.00", "500.00", "250.00"}, Case{"pick-second", "500.00", "500.00", "250.00"}}) {
        Play play(PackConfig("game-QIM187"));
        PlayPick(play, test.gaffe);
        EXPECT_THAT(play.Lines({Cat("\"PBCreditValue\" \"", test.won, "\" 262 ")}), Not(IsEmpty())) << test.gaffe;
        EXPECT_THAT(play.Lines({Cat("\"PBCreditValueDim\" \"", test.left, "\" 722 ")}), Not(IsEmpty())) << test.gaffe;
        EXPECT_THAT(play.Lines({Cat("\"PBCreditValueDim\" \"", test.right, "\" 1182 ")}), Not(IsEmpty())) << test.gaffe;
        EXPECT_THAT(play.Lines({"\"PBCreditValueDim\""}), SizeIs(2 * play.Lines({"\"PBCreditValue\" "}).size())) << test.gaffe;
    }
}

// A pick whose fifth reel shows no bonus symbol is played on the two other cells; a cell from an earlier pick does not stay.
TEST(QIM187Pick, AReelWithoutTheBonusSymbolHasNoCell) {
    Play play(PackConfig("game-QIM187"));
    PlayPick(play, "pick");
    ASSERT_TRUE(PickOf(play.game()).scatterPos.contains(5));
    PlayPick(play, "pick-two-cells");
    ASSERT_TRUE(Settled(play));
    EXPECT_FALSE(PickOf(play.game()).scatterPos.contains(5));
    const int second = std::stoi(play.Lines({"state Main:PickIntro"}).at(1));
    std::set<std::string> dimmed;
    for (const std::string& line : play.Lines({"sprite \"PBCredit_FrameDim\""}))
        if (std::stoi(line) > second) dimmed.insert(line.substr(line.find("FrameDim") + 10, 4));
    EXPECT_THAT(dimmed, SizeIs(1));
    EXPECT_EQ(CreditsGap(play), Money());
}

// The pick's roll-up takes the bonus thresholds and its own sounds: two bets are the first tier there, the second in the
// main stage. A celebration silences the pick's music until it ends; no roll-up pop-up shows.
TEST(QIM187Rollup, ThePickRollsUpAsABonusAndItsCelebrationSilencesThePickMusic) {
    {
        Play play(PackConfig("game-QIM187"));
        PlayPick(play, "pick");
        EXPECT_THAT(play.Lines({"PlaySound \"PBRollup1\""}), SizeIs(1));
        EXPECT_EQ(PickMusicAt(play, "0"), -1);
        play.Round("small-win");
        EXPECT_THAT(play.Lines({"PlaySound \"Rollup"}), Not(IsEmpty()));
        EXPECT_THAT(play.Lines({"PlaySound \"PBRollup1\""}), SizeIs(1));
    }
    Play play(PackConfig("game-QIM187"));
    // A layout that shows the pop-up after a roll-up of a bet or more: the pick goes on as its roll-up ends all the same.
    Tree& layout = play.game().LYT;
    layout.Set("PRESENTATION.ROLLUP_POPUP", true);
    layout.Set("PRESENTATION.ROLLUP_POPUP_HOLD_TIME", 1.0);
    layout.Set("PRESENTATION.ROLLUP_POPUP_FADE_TIME", 0.5);
    PlayPick(play, "pick-big");
    const int silenced = PickMusicAt(play, "0");
    ASSERT_GE(silenced, 0);
    EXPECT_EQ(silenced, play.FrameOf("event CelebrationStart"));
    const int ended = play.FrameOf("event CelebrationEnd");
    EXPECT_EQ(PickMusicAt(play, "1"), ended);
    EXPECT_EQ(play.FrameOf("state Main:PickRevealOutro"), ended);
}

// On the free games' stage a roll-up's end brings back "PickLoop" in place of the underscore, whose volume it leaves alone.
TEST(QIM187Rollup, ABonusStagesRollupEndRestoresThePickMusicAndNotTheUnderscore) {
    Play play(PackConfig("game-QIM187"));
    ASSERT_TRUE(play.Enter("beckon-bonus", "Bonus:idle"));
    Game& game = play.game();
    const Voice underscore = game.BonusUtility->UnderscoreVoice;
    ASSERT_TRUE(underscore);
    RollupPlayer& player = *game.RollupPlayer;
    player.Start(Money(500), Money(100));
    ASSERT_GT(player.index, 0);
    play.trace.clear();
    player.Slam();
    EXPECT_EQ(player.index, 0);
    EXPECT_THAT(play.Lines({"SetSoundVolume \"PickLoop\" 1"}), SizeIs(1));
    EXPECT_THAT(play.Lines({Cat("SetVoiceVolume ", underscore.id, " ")}), IsEmpty());
}

// In a tournament off the prototype a "QEP" roll-up is timed by its sound, as the framework's is: the family's speed-table
// rule belongs to the family's start, which the game puts aside.
TEST(QIM187Rollup, AQepRollupInATournamentIsTimedByItsSound) {
    Play play(PackConfig("game-QIM187", "[wallet.tournament]\nspins = 5\n"), "TABLET/VRX");
    EXPECT_TRUE(play.game().RollupPlayer->QEPTimedBySound());
}

// A winning loot line with the pick: the dance, on the character's own layer, ducks the underscore that the first pick's
// outro started, announces the pick as it ends and leads straight into it with the underscore back at full volume.
TEST(QIM187Dance, TheDanceDucksTheUnderscoreAndLeadsIntoThePickAnnouncedAsItEnds) {
    Play play(PackConfig("game-QIM187"));
    play.game().SystemText->SetMessage.Wrap(SayInTrace);
    PlayPick(play, "pick");
    const Voice underscore = play.game().MainUtility->UnderscoreVoice;
    ASSERT_TRUE(underscore);
    play.trace.clear();
    PlayPick(play, "pick-loot");
    ASSERT_TRUE(Settled(play));
    const std::vector<std::string> states = play.States();
    const auto dance = std::find(states.begin(), states.end(), "Main:VardleLineDance");
    ASSERT_NE(dance, states.end());
    EXPECT_EQ(*std::next(dance), "Main:PickIntro");
    const int intro = play.FrameOf("state Main:PickIntro");
    EXPECT_EQ(play.FrameOf("message left PICK BONUS AWARDED!"), intro + 1);
    EXPECT_THAT(play.Lines({"draw Main.movie \"ZantorDance", " 52 "}), Not(IsEmpty()));
    // The underscore's volume as each frame that sets it leaves it.
    std::map<int, std::string> volumes;
    for (const std::string& line : play.Lines({Cat("SetVoiceVolume ", underscore.id, " ")}))
        volumes[std::stoi(line)] = line.substr(line.rfind(' ') + 1);
    const int danced = play.FrameOf("state Main:VardleLineDance") + 1;
    // The dance's first and last frames are those after its state and the pick's are chosen.
    EXPECT_EQ(volumes[danced], "0.4");
    const auto restored = volumes.upper_bound(danced);
    ASSERT_NE(restored, volumes.end());
    EXPECT_EQ(restored->first, intro + 1);
    EXPECT_EQ(restored->second, "1");
    EXPECT_EQ(CreditsGap(play), Money());
}

// An act that leads to the bonus without the pick's data is the free games' trigger: the bell, then the free games. The
// bell's beckoning character stands as the first character animation does, at the anchor, whole size, with one sound.
TEST(QIM187Dance, ABonusActWithoutAPickRingsTheBellForTheFreeGames) {
    Play play(PackConfig("game-QIM187"));
    play.Settle("beckon-bonus", 60000);
    EXPECT_TRUE(InOrder(play.States(), {"Main:bell", "Main:animate", "Bonus:freeSpinMeterRollup"}));
    EXPECT_THAT(play.States(), Not(Contains("Main:PickIntro")));
    const Point zantor = LootSettingsOf(play.game()).zantor;
    const std::string beckon = "movie \"ZantorPick\" ";
    const std::vector<std::string> drawn = play.Lines({beckon});
    ASSERT_THAT(drawn, Not(IsEmpty()));
    const std::string placed = Cat(beckon, NumberText(zantor.x), " ", NumberText(zantor.y), " ");
    for (const std::string& line : drawn) {
        EXPECT_NE(line.find(placed), std::string::npos) << line;
        EXPECT_NE(line.find(" 1 1 "), std::string::npos) << line;
    }
    EXPECT_THAT(play.Lines({"PlaySound \"ZantorPick"}), Contains(testing::HasSubstr("\"ZantorPick1\"")));
    EXPECT_THAT(play.Lines({"PlaySound \"ZantorPick2\""}), IsEmpty());
}

// A loot symbol that lands on a reel of the bonus's chain plays its landing movie over the overlay, scaled as the symbol
// movies are rather than by the layout's animation scale; the panel's border does not cycle with it.
TEST(QIM187Reels, ALootLandingScalesAsTheSymbolMoviesAndLeavesTheBorderStill) {
    Play play(PackConfig("game-QIM187"));
    play.Start("loot-bonus");
    ASSERT_TRUE(play.Until("Main:spin"));
    for (int frame = 0; frame < 2000 && play.session.StateName() == "Main:spin"; ++frame) play.session.Step();
    Game& game = play.game();
    const Settings& settings = *game.Settings2;
    ASSERT_NE(settings.horizontalAnimationScale, settings.symbolAnimationScale.x);
    const std::vector<std::string> landings = play.Lines({"draw Main.movie \"FGSmartIntro", Cat(" ", game.Layer("SymbolStatic") + 1, " ")});
    ASSERT_THAT(landings, Not(IsEmpty()));
    const std::string scales =
        Cat(" ", NumberText(settings.horizontalAnimationScale), " ", NumberText(settings.verticalAnimationScale), " ");
    EXPECT_EQ(
        std::count_if(landings.begin(), landings.end(), [&](const std::string& line) { return line.find(scales) == std::string::npos; }),
        0);
    EXPECT_THAT(play.Lines({"LootLineColorCycle"}), IsEmpty());
}

// Each pick cell is touched over its whole symbol; the animations have a scale for each side.
TEST(QIM187Settings, CellsAreTouchedWholeAndAnimationsScaleBySide) {
    Play play(PackConfig("game-QIM187"));
    Game& game = play.game();
    const Settings& settings = *game.Settings2;
    const std::map<int, std::map<int, DoorPlace>>& bonus = PickSettingsOf(game).bonus;
    ASSERT_THAT(bonus, SizeIs(3));
    for (const auto& [reel, cells] : bonus)
        for (const auto& [segment, place] : cells) {
            const CellPoint& cell = settings.reel[reel][segment];
            EXPECT_EQ(place.touch_area.x, cell.x);
            EXPECT_EQ(place.touch_area.y, cell.y);
            EXPECT_EQ(place.touch_area.width, settings.symbolWidth);
            EXPECT_EQ(place.touch_area.height, settings.symbolHeight);
        }
    const List<DanceMovie>& dances = LootSettingsOf(game).zantorDance;
    ASSERT_EQ(dances.size(), 10);
    EXPECT_EQ(dances[3].scale, 1.2);
    EXPECT_EQ(dances[3].scaleY, 1.1);
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_EQ(settings.horizontalAnimationScale, settings.symbolWidth / settings.symbolImageWidth);
}

// A slammed spin's sound ends as the last reel rests, not only as the spin state ends.
TEST(QIM187SpinSound, ASlammedSpinsSoundEndsWithTheLastReel) {
    Play play(PackConfig("game-QIM187"));
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    for (int frame = 0; frame < 20; ++frame) play.session.Step();
    play.Press();
    for (int frame = 0; frame < 600 && play.session.StateName() == "Main:spin"; ++frame) play.session.Step();
    play.session.Step();
    const std::vector<std::string> landings = play.Lines({"event ReelSpinnerDone"});
    ASSERT_THAT(landings, SizeIs(5));
    const int stopped = play.FrameOf("StopSound \"ReelSpin");
    EXPECT_EQ(stopped, std::stoi(landings[4]));
    EXPECT_LT(stopped, play.FrameOf("event Mainspin:End"));
}

// The game's member on the bus, called as a reel lands in a slammed spin: a reel before the last leaves the spin sound, the
// last one stops it.
TEST(QIM187SpinSound, OnlyTheLastReelsLandingEndsTheSound) {
    Play play(PackConfig("game-QIM187"));
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    for (int frame = 0; frame < 20; ++frame) play.session.Step();
    play.Press();
    play.session.Step();
    Game& game = play.game();
    ASSERT_EQ(play.session.StateName(), "Main:spin");
    ASSERT_THAT(play.Lines({"StopSound \"ReelSpin"}), IsEmpty());
    LastReelSpinEnd& end = game.ReelSpinSound->Ext<LastReelSpinEnd>();
    end.StopReelSpinOnSlam({.name = "ReelSpinnerDone", .p1 = 4});
    EXPECT_THAT(play.Lines({"StopSound \"ReelSpin"}), IsEmpty());
    end.StopReelSpinOnSlam({.name = "ReelSpinnerDone", .p1 = 5});
    EXPECT_THAT(play.Lines({"StopSound \"ReelSpin"}), Not(IsEmpty()));
}

}  // namespace
}  // namespace rw::test
