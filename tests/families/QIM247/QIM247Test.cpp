#include <gmock/gmock.h>

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "families/QIM106/QIM106.h"
#include "families/QIM247/QIM247.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using namespace QIM247;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view Config = "family-QIM247";
constexpr int Wild = 0, W2 = 11, W3 = 12, W5 = 13, W10 = 14;

void Frames(Play& play, int frames) {
    for (int frame = 0; frame < frames; ++frame) play.session.Step();
}

bool Holds(const List<int>& strip, int symbol) {
    return std::ranges::find(strip, symbol) != strip.end();
}

// The bonus trigger, a release inside the option's area, and the free games with its reveal.
void ChooseIntoTheFreeGames(Play& play, int option) {
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("bonus", "Main:PickLoop"));
    const List<Area>& areas = game.Settings2->Ext<PickButtonSettings>().PickButtons;
    ASSERT_EQ(areas.size(), Choices);
    play.Tap({areas[option].x + 10, areas[option].y + 10});
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    EXPECT_EQ(game.MainUtility->pickChoice, option);
    EXPECT_THAT(play.Lines({"draw", Cat("PickOutro", option)}), Not(IsEmpty()));
}

// The reels with a value land on its multiplier wild: every wild and multiplier wild of their strips takes it. A value
// that no multiplier wild shows, or a text that is no number, makes the reel's wilds plain, and says so; a reel without a
// value keeps what it had.
TEST(QIM247Strips, EachReelWithAValueShowsItsMultiplierWildOnly) {
    struct Case {
        std::string_view gaffe;
        int reel3;
        bool reported;
    };
    for (const Case& each : {Case{"multipliers", W3, false}, Case{"unknown-value", Wild, true}, Case{"text-value", Wild, true}}) {
        Play play(PackConfig(std::string(Config)));
        Frames(play, 5);
        play.Start(each.gaffe);
        Frames(play, 2);
        Game& game = play.game();
        const List<int>& reel3 = game.SpinnerState[3]->advanceReelStrip;
        for (const int symbol : {Wild, W2, W3, W5, W10})
            EXPECT_EQ(Holds(reel3, symbol), symbol == each.reel3) << each.gaffe << " " << symbol;
        EXPECT_TRUE(Holds(game.SpinnerState[2]->advanceReelStrip, W2)) << each.gaffe;
        EXPECT_FALSE(Holds(game.SpinnerState[2]->advanceReelStrip, Wild)) << each.gaffe;
        EXPECT_EQ(play.Lines({"has no multiplier wild"}).empty(), !each.reported) << each.gaffe;
        const auto rests = [&] { return play.session.AtRest() || play.session.AtRestInWinCycle(); };
        for (int frame = 0; frame < 20000 && !rests(); ++frame) play.session.Step();
        EXPECT_TRUE(rests()) << each.gaffe;
    }
}

TEST(QIM247Strips, EachStageReadsItsOwnLists) {
    Play play(PackConfig(std::string(Config), "[layout.GAME_FEATURE.WILD_MULTIPLIER.BONUS]\nVALUES = \"{4,6,8,10}\"\n"));
    Frames(play, 5);
    Game& game = play.game();
    EXPECT_EQ(MultiplierValueToIndex(game, 5), W5);
    EXPECT_EQ(MultiplierValueToIndex(game, 4), Wild);
    EXPECT_EQ(MultiplierValueToIndex(game, 2.5), Wild);
    ASSERT_NO_FATAL_FAILURE(ChooseIntoTheFreeGames(play, 2));
    EXPECT_EQ(MultiplierValueToIndex(game, 4), W2);
    EXPECT_EQ(MultiplierValueToIndex(game, 5), Wild);
}

// A layout's values are numbers, halves among them: a value matches the one that it equals, whole or not.
TEST(QIM247Strips, AValueWithAFractionFindsItsOwnMultiplierWild) {
    Play play(PackConfig("family-QIM247-halves"));
    Frames(play, 5);
    Game& game = play.game();
    constexpr int W1H = 11, W2 = 12, W2H = 13;
    EXPECT_EQ(MultiplierValueToIndex(game, 1.5), W1H);
    EXPECT_EQ(MultiplierValueToIndex(game, 2), W2);
    EXPECT_EQ(MultiplierValueToIndex(game, 2.5), W2H);
    EXPECT_EQ(MultiplierValueToIndex(game, 2.25), Wild);
    play.Start("halves");
    Frames(play, 2);
    EXPECT_TRUE(Holds(game.SpinnerState[2]->advanceReelStrip, W1H));
    EXPECT_TRUE(Holds(game.SpinnerState[3]->advanceReelStrip, W2H));
    const auto rests = [&] { return play.session.AtRest() || play.session.AtRestInWinCycle(); };
    for (int frame = 0; frame < 20000 && !rests(); ++frame) play.session.Step();
    ASSERT_TRUE(rests());
    EXPECT_EQ(game.MainUtility->VisibleSymbols[3][2], W2H);
}

// Without the wild-multiplier pack or another family's layer, the family's own transitions lead through the choice of three.
TEST(QIM247Choice, TheFamilyAloneLeadsThroughTheChoiceOfThree) {
    Play play(PackConfig("family-QIM247-halves"));
    Frames(play, 5);
    ChooseIntoTheFreeGames(play, 3);
}

// The development platform's rule that a click anywhere or a spin press goes on does not reach the choice: only a release
// inside an area chooses, one request is sent for it, and the results that the host rewrote while answering are put back.
TEST(QIM247Choice, OnlyAReleaseInsideAnAreaEndsTheLoopAndTheMainResultsComeBack) {
    Play play(PackConfig(std::string(Config)));
    Frames(play, 5);
    Game& game = play.game();
    ASSERT_TRUE(game.IsPrototype());
    ASSERT_TRUE(play.Enter("bonus", "Main:PickLoop"));
    const host::StageResult held = game.GameResults["Main"];
    play.Tap({20, 20});
    play.Press();
    Frames(play, 3);
    play.session.host.ReleaseKey(dev::KeySpace);
    Frames(play, 60);
    EXPECT_EQ(play.session.StateName(), "Main:PickLoop");
    EXPECT_EQ(game.MainUtility->pickChoice, 0);
    EXPECT_THAT(play.Lines({"pick "}), IsEmpty());
    const List<Area>& areas = game.Settings2->Ext<PickButtonSettings>().PickButtons;
    play.Tap({areas[1].x + 10, areas[1].y + 10});
    play.Tap({areas[3].x + 10, areas[3].y + 10});
    ASSERT_TRUE(play.Until("Main:PickReveal"));
    EXPECT_EQ(play.Lines({"pick "}).size(), 1u);
    EXPECT_EQ(game.MainUtility->pickChoice, 1);
    // The host notes the pick in the last act; the main results are the triggering spin's again.
    const List<host::Act>& acts = game.GameResults["Main"].acts;
    ASSERT_EQ(acts.size(), held.acts.size());
    EXPECT_EQ(acts[acts.size()].pickedList.size(), held.acts[held.acts.size()].pickedList.size());
}

// Three areas of one size; a layout that moves the second moves only it.
TEST(QIM247Settings, TheChoiceAreasTakeOneSizeAtTheirOwnPlaces) {
    Play play(PackConfig(std::string(Config), "[layout.PICK_BONUS.CHOICE_2]\nX = \"600\"\nY = \"200\"\n"));
    const List<Area>& areas = play.game().Settings2->Ext<PickButtonSettings>().PickButtons;
    ASSERT_EQ(areas.size(), 3);
    EXPECT_EQ(std::pair(areas[1].x, areas[1].y), std::pair(150.0, 250.0));
    EXPECT_EQ(std::pair(areas[2].x, areas[2].y), std::pair(600.0, 200.0));
    EXPECT_EQ(std::pair(areas[3].x, areas[3].y), std::pair(990.0, 250.0));
    for (const Area& area : areas) EXPECT_EQ(std::pair(area.width, area.height), std::pair(300.0, 400.0));
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(settings.transitionOffset.y, -124);
    EXPECT_FALSE(settings.denomButton || settings.creditMeter);
    EXPECT_EQ(settings.FeatureIndicators, -1);
}

// Phones draw only the multiplier banner; tablets draw the side art in the main stage.
TEST(QIM247Screens, PhonesShowOnlyTheMultiplierBannerAndTabletsTheSideArt) {
    for (const std::string_view platform : {"SMARTPHONE/VRX", "TABLET/VRX"}) {
        Play play(PackConfig(std::string(Config)), platform);
        Frames(play, 30);
        const bool phone = play.game().OnPhone();
        EXPECT_EQ(play.Lines({"draw", "Banner\""}).empty(), phone) << platform;
        EXPECT_EQ(play.Lines({"draw", "WaysLeft"}).empty(), phone) << platform;
        EXPECT_EQ(play.Lines({"draw", "WaysRight"}).empty(), phone) << platform;
        BannerManager& banners = *play.game().BannerManager;
        banners.GoTo("MultiplierBanner", true);
        play.trace.clear();
        Frames(play, 5);
        EXPECT_THAT(play.Lines({"draw", "MultiplierBanner"}), Not(IsEmpty())) << platform;
    }
}

// The side art belongs to the main stage: a tablet in the free games draws none.
TEST(QIM247Screens, TheFreeGamesOnATabletDrawNoSideArt) {
    Play play(PackConfig(std::string(Config)), "TABLET/VRX");
    Frames(play, 5);
    ChooseIntoTheFreeGames(play, 1);
    play.trace.clear();
    Frames(play, 10);
    ASSERT_EQ(play.game().StageName(), "Bonus");
    EXPECT_THAT(play.Lines({"draw", "WaysLeft"}), IsEmpty());
    EXPECT_THAT(play.Lines({"draw", "WaysRight"}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
