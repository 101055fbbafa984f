#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/Transition/ChoiceChain.h"
#include "families/QIM098/SmartReelOverlays.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(QIM110, TheSettingsReadTheLayoutScaleEachStageAndCarryFourChoiceAreas) {
    Play play(PackConfig("game-QIM110"));
    Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolImageHeight), std::pair(224.0, 168.0));
    EXPECT_EQ(std::pair(settings.symbolAnimationOffset.x, settings.symbolAnimationOffset.y), std::pair(-4.0, -6.0));
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_EQ(settings.transitionOffset.x, 0);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    // Both stages take the game bezel, each its own scale pair.
    EXPECT_EQ(settings.backgroundDimensions.at("Bonus").Width, settings.backgroundDimensions.at("Main").Width);
    ASSERT_TRUE(settings.scale);
    EXPECT_FALSE(settings.scale->pair);
    EXPECT_EQ(settings.scale->stages.size(), 2u);
    // The outer reels sit half a cell lower.
    EXPECT_EQ(settings.Cell(1, 1).y, settings.Cell(2, 1).y + settings.symbolHeight / 2);
    const List<ChoiceArea>& areas = settings.Ext<ChoiceSettings>().PickActivator;
    ASSERT_EQ(areas.size(), 4);
    EXPECT_EQ(std::tuple(areas[4].left, areas[4].right, areas[4].alpha), std::tuple(1050.0, 1320.0, std::optional(1.0)));
}

struct QIM110Sounds : testing::Test {
    Play play{PackConfig("game-QIM110")};
    Game& game = play.game();

    // The player's choice, as the family's pick announces it.
    void Choose(int choice) {
        game.MainUtility->pickChoice = choice;
        game.Event->Trigger("PickChoiceSelected");
    }
    std::vector<std::string> Played(std::string_view sound) { return play.Lines({"PlaySound", Cat("\"", sound, "\"")}); }
    // The overlay of a win of this symbol in which these symbols took part.
    void Overlay(ParseAwards& parse, int highest, std::set<std::string, std::less<>> names) {
        game.Utility().highestWin = highest;
        parse.winSymbols = std::move(names);
        ParseAwards::Awards awards;
        parse.PlayOverlaySound("M1", awards);
    }
};

constexpr int M1 = 2, F9 = 10;

// With choice 3 the wilds rank 19, 18, 17: 18 plays the middle sound, 21 the symbol's own.
TEST_F(QIM110Sounds, TheChoiceRanksTheBonusWildsSounds) {
    ParseAwards& bonus = *game.BonusUtility->parseAwards;
    EXPECT_THAT(bonus.WildListForSound, ElementsAre(0, 11, 12, 13, 14)) << "before any choice, the main list's copy";
    Choose(3);
    EXPECT_THAT(bonus.WildListForSound, ElementsAre(19, 18, 17));
    EXPECT_THAT(game.MainUtility->parseAwards->WildListForSound, ElementsAre(0, 11, 12, 13, 14));
    for (const auto& [highest, sound] : {std::pair(18, "WWMid"), {19, "WWHigh"}, {17, "WWLow"}, {21, "W21"}, {F9, "F9"}}) {
        game.Utility().highestWin = highest;
        EXPECT_EQ(bonus.GetWinSoundForSymbolType(highest), sound) << highest;
    }
    Choose(1);
    game.Utility().highestWin = 21;
    EXPECT_EQ(bonus.GetWinSoundForSymbolType(21), "WWHigh");
}

// A major's win plays the first ranked wild's overlay among those that took part; another symbol's plays none.
TEST_F(QIM110Sounds, AMajorsBonusWinPlaysOneOverlayOfTheHighestRankedWild) {
    ParseAwards& bonus = *game.BonusUtility->parseAwards;
    Choose(3);
    Overlay(bonus, M1, {"M1", "W19", "W17"});
    Overlay(bonus, M1, {"M1", "W17"});
    Overlay(bonus, F9, {"F9", "W19"});
    Overlay(bonus, M1, {"M1", "W21"});
    EXPECT_EQ(Played("WWHighOverlay").size(), 1u);
    EXPECT_EQ(Played("WWLowOverlay").size(), 1u);
    EXPECT_THAT(Played("WWMidOverlay"), IsEmpty());
    Overlay(bonus, M1, {"M1", "W18", "W17"});
    EXPECT_EQ(Played("WWMidOverlay").size(), 1u);
    EXPECT_EQ(Played("WWLowOverlay").size(), 1u);
}

// The main game's overlay starts once for each listed wild that took part; without a major, not at all.
TEST_F(QIM110Sounds, AMajorsMainWinPlaysTheWildOverlayOncePerListedWild) {
    ParseAwards& main = *game.MainUtility->parseAwards;
    Overlay(main, M1, {"M1", "WW", "W3"});
    EXPECT_EQ(Played("WWOverlay").size(), 2u);
    Overlay(main, M1, {"M1", "W3"});
    EXPECT_EQ(Played("WWOverlay").size(), 3u);
    Overlay(main, F9, {"F9", "WW"});
    Overlay(main, M1, {"M1", "F8"});
    EXPECT_EQ(Played("WWOverlay").size(), 3u);
}

// The first frame that draws the movie, and the last; -1 for none.
std::pair<int, int> FramesOf(const Play& play, std::string_view movie) {
    const std::vector<std::string> lines = play.Lines({Cat("movie \"", movie, "\"")});
    if (lines.empty()) return {-1, -1};
    return {std::stoi(lines.front()), std::stoi(lines.back())};
}

int FrameEntering(const Play& play, std::string_view state) {
    return play.FrameOf(Cat("state ", state));
}

// Two smart reels: overlays 1 and 2 in the order they land, each looping after its intro, gone with the spin state; the
// anticipation loop starts once and stops there too.
TEST(QIM110Overlays, TwoSmartReelsShowTwoNumberedOverlaysUntilTheSpinEnds) {
    Play play(PackConfig("game-QIM110"));
    play.Round("two-smart");
    // At rest, the spin state has named the next; it ends with the next frame.
    for (int frame = 0; frame < 3; ++frame) play.session.Step();
    const auto [first, firstLast] = FramesOf(play, "SmartReelIntroOverlay1");
    const auto [second, secondLast] = FramesOf(play, "SmartReelIntroOverlay2");
    ASSERT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GT(FramesOf(play, "SmartReelLoopOverlay1").first, first);
    EXPECT_THAT(FramesOf(play, "SmartReelIntroOverlay3").first, -1);
    int spinEnd = -1;
    for (const std::string& line : play.trace)
        if (line.find("state Main:") != std::string::npos && line.find("Main:spin") == std::string::npos && std::stoi(line) > first) {
            spinEnd = std::stoi(line);
            break;
        }
    ASSERT_GT(spinEnd, 0);
    EXPECT_LE(firstLast, spinEnd + 1);
    EXPECT_LE(secondLast, spinEnd + 1);
    EXPECT_EQ(FramesOf(play, "SmartReelLoopOverlay1").second, firstLast);
    EXPECT_EQ(play.Lines({"PlaySound \"AnticipationLoop\""}).size(), 1u);
    EXPECT_GE(play.FrameOf("StopSound \"AnticipationLoop\""), play.FrameOf("PlaySound \"AnticipationLoop\""));
    EXPECT_TRUE(play.game().Ext<SmartReelOverlays>().keysPlaying.empty());
}

// Three smart reels trigger the bonus: the overlays stay through bell and animate, and go as the transition starts.
TEST(QIM110Overlays, ThreeSmartReelsKeepTheirOverlaysUntilTheTransitionStarts) {
    Play play(PackConfig("game-QIM110"), "TABLET/VRX");
    play.Start("choice");
    ASSERT_TRUE(play.Until("Main:TransitionIntro"));
    play.session.Step();
    const int animate = FrameEntering(play, "Main:animate"), intro = FrameEntering(play, "Main:TransitionIntro");
    ASSERT_GT(animate, 0);
    for (const std::string_view movie : {"SmartReelIntroOverlay1", "SmartReelIntroOverlay2", "SmartReelIntroOverlay3"}) {
        const auto [from, to] = FramesOf(play, movie);
        EXPECT_GT(to, animate) << movie;
        EXPECT_LE(to, intro) << movie;
    }
    EXPECT_TRUE(play.game().Ext<SmartReelOverlays>().keysPlaying.empty());
}

// Overlays that no event took off (three smart reels in a free spin, which no transition into the bonus follows) go with the
// spin's end in the bonus, and any left over go as the next spin starts.
TEST(QIM110Overlays, NoOverlayOutlivesItsSpin) {
    Play play(PackConfig("game-QIM110"));
    Game& game = play.game();
    play.session.Step();
    SmartReelOverlays& overlays = game.Ext<SmartReelOverlays>();
    const Ref<SmartReelOverlay> left = game.Make<SmartReelOverlay>();
    game.specialFunction->AddSpecialFunction(left);
    overlays.keysPlaying.push_back(left);
    overlays.BonusSymbolCount = 3;
    game.Event->Trigger("ReelSpinnerStart");
    EXPECT_FALSE(game.specialFunction->GetspecialFunctionTable().Contains(Ref<SpecialFunction>(left)));
    EXPECT_EQ(overlays.BonusSymbolCount, 0);

    play.Start("retrigger");
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:spin"));
    for (int frame = 0; frame < 20000 && play.session.StateName() == "Bonus:spin"; ++frame) play.session.Step();
    play.session.Step();
    EXPECT_EQ(overlays.BonusSymbolCount, 3) << "the free spin that retriggers";
    EXPECT_TRUE(overlays.keysPlaying.empty());
}

}  // namespace
}  // namespace rw::test
