#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Paytable.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM080/QIM080.h"
#include "families/QIM095/QIM095.h"
#include "families/QIM145/QIM145.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"
#include "features/STACKS/Stacks.h"
#include "features/SUPERSELECT/SuperSelect.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

void Touch(Play& play, const SelectChoice& choice) {
    play.Tap({(choice.left + choice.right) / 2, (choice.top + choice.bottom) / 2});
}

// Touches the first choices, each once the loop waits for it.
bool TouchTheFirst(Play& play, int picks) {
    for (int pick = 1; pick <= picks; ++pick) {
        if (!play.Until("Main:PickLoop")) return false;
        Touch(play, PickListOf(play.game()).choices[pick]);
    }
    return true;
}

Money CollectionAward(Game& game) {
    return game.BonusUtility->Ext<StackCollectionAward>().collectionAward;
}

// Plays the return from the bonus to its end, tapping on touch screens, and gives the main win meter once the roll-up after
// it has started.
void PlayTheReturn(Play& play) {
    for (int frame = 0; play.session.StateName() == "Main:returnFromBonus" && frame < 4000; ++frame) {
        play.Press();
        play.session.Step();
        play.session.host.ReleaseKey(dev::KeySpace);
    }
    play.session.Step();
}

// A pick that paid credits and led into the free games: the pick's credits are paid once, by the pick. The roll-up after
// the return is the trigger's win less those credits, with the collection award that the last free spin moved into the main
// act; the mathscreen shows the free games' win, the stack win and their total.
TEST(QIM145, ThePickCreditsArePaidOnceAndTheCollectionAwardAfterTheReturn) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        Play play(PackConfig("family-QIM145"), platform);
        Game& game = play.game();
        play.Start("pick-stacks");
        ASSERT_TRUE(TouchTheFirst(play, 3)) << platform;
        ASSERT_TRUE(play.Until(Cat("Main:", game.TransitionStates.Find("TransitionIntro")->Name))) << platform;
        const Money act = game.CurrentAct().win, pick = SuperSelectOf(*game.MainUtility).pickWinAmount;
        EXPECT_EQ(pick, game.Stage->GetBet() * Money(12)) << platform;
        play.session.Step();
        EXPECT_EQ(SuperSelectOf(*game.MainUtility).pickWinAmount, 0) << "the intro clears it for the bonus";
        EXPECT_THAT(play.Lines({"\"TransitionIntroM1\""}), Not(IsEmpty())) << platform;

        ASSERT_TRUE(play.Until("Bonus:FeatureMathScreen")) << platform;
        const Money stack = CollectionAward(game);
        EXPECT_EQ(stack, game.Stage->GetBet() * Money(20)) << platform;
        // The bonus win meter never held the collection award.
        const Money meter = game.BonusUtility->winMeter;
        for (int frame = 0; frame < 60; ++frame) play.session.Step();
        // On the social publisher's touch builds the pick's math-screen text is the bonus win meter, whatever amount it is given.
        const bool meterOnly = platform == "TABLET/VRX";
        const std::string money = game.MONETARY_FORMAT(meter, false);
        const std::string stackText = meterOnly ? money : game.MONETARY_FORMAT(stack, false);
        const std::string total = meterOnly ? money : game.MONETARY_FORMAT(meter + stack, false);
        EXPECT_THAT(play.Lines({"\"BonusWin\"", Cat("\"", money, "\"")}), Not(IsEmpty())) << platform;
        EXPECT_THAT(play.Lines({"\"StackWin\"", Cat("\"", stackText, "\"")}), Not(IsEmpty())) << platform;
        EXPECT_THAT(play.Lines({"\"TotalWin\"", Cat("\"", total, "\"")}), Not(IsEmpty())) << platform;

        ASSERT_TRUE(play.Until("Main:returnFromBonus")) << platform;
        const Money before = game.MainUtility->winMeter;
        PlayTheReturn(play);
        EXPECT_TRUE(game.RollupPlayer->IsRollingUp()) << platform;
        EXPECT_EQ(game.MainUtility->winMeter, before + act - pick + stack) << platform;
    }
}

// The roll-up of a free spin leaves the collection award out; a main act's leaves the pick's credits out and adds it.
TEST(QIM145, ComputeWinKeepsTheCollectionAwardForTheMainGame) {
    Play play(PackConfig("family-QIM145"));
    Game& game = play.game();
    play.Start("pick-stacks");
    ASSERT_TRUE(TouchTheFirst(play, 3));
    ASSERT_TRUE(play.Until("Bonus:FeatureMathScreen"));
    ParseAwards& parse = *game.MainUtility->parseAwards;
    const Money stack = CollectionAward(game);
    ASSERT_GT(stack, 0);
    EXPECT_EQ(parse.ComputeWin(), game.CurrentAct().win - stack);
    ASSERT_TRUE(play.Until("Main:returnFromBonus"));
    EXPECT_EQ(parse.ComputeWin(), game.CurrentAct().win - SuperSelectOf(*game.MainUtility).pickWinAmount + stack);
}

// A bonus without a collection award shows a stack win of nothing, and a total equal to the free games' win.
TEST(QIM145, WithoutACollectionAwardTheStackWinIsNothing) {
    Play play(PackConfig("family-QIM145"));
    Game& game = play.game();
    play.Start("pick-stacks");
    ASSERT_TRUE(TouchTheFirst(play, 3));
    ASSERT_TRUE(play.Until("Bonus:FeatureMathScreen"));
    game.BonusUtility->Ext<StackCollectionAward>().collectionAward = 0;
    const std::size_t lines = play.trace.size();
    play.session.Step();
    const std::vector<std::string> frame(play.trace.begin() + lines, play.trace.end());
    const std::string meter = Cat("\"", game.MONETARY_FORMAT(game.BonusUtility->winMeter, false), "\"");
    EXPECT_THAT(frame, Contains(HasSubstr(Cat("\"StackWin\" \"", game.MONETARY_FORMAT(Money(), false), "\""))));
    EXPECT_THAT(frame, Contains(HasSubstr(Cat("\"TotalWin\" ", meter))));
    EXPECT_THAT(frame, Contains(HasSubstr(Cat("\"BonusWin\" ", meter))));
}

// The finish-act step of the bonus chooses the screen by the spin state's multiplier flag.
TEST(QIM145, TheMathscreenIsTheFeatureOneUnlessTheBonusHadAMultiplierAward) {
    Play play(PackConfig("family-QIM145"));
    Game& game = play.game();
    PickAMajor& caller = game.Ext<PickAMajor>();
    ASSERT_TRUE(caller.DetermineMathscreenTransition);
    caller.DetermineMathscreenTransition();
    EXPECT_EQ(game.TransitionStates.Find("Mathscreen")->Name, "FeatureMathScreen");
    HasMultiplierAward(game) = true;
    caller.DetermineMathscreenTransition();
    EXPECT_EQ(game.TransitionStates.Find("Mathscreen")->Name, "StandardMathScreen");
}

// On touch screens the collection award, moved into the main act, says the stack collection paid it; elsewhere the common
// scatter text stays.
TEST(QIM145, OnTouchScreensTheCollectionAwardIsAStackCollectionWin) {
    for (const std::string_view platform : {"TABLET/VRX", "PROTOTYPE/VRX"}) {
        Play play(PackConfig("family-QIM145"), platform);
        Game& game = play.game();
        play.Start("pick-stacks");
        ASSERT_TRUE(TouchTheFirst(play, 3)) << platform;
        ASSERT_TRUE(play.Until("Main:returnFromBonus")) << platform;
        const List<host::Award>& awards = game.GameResults.at("Main").acts[1].awards;
        const host::Award& collection = awards[awards.size()];
        ASSERT_EQ(collection.type, -1) << platform;
        const std::string text = (*game.MainUtility->DescribeAward)(collection, 1);
        if (platform == "TABLET/VRX") {
            EXPECT_EQ(text, "InGame.WinCycleStackCollection");
            const auto& variables = play.session.host.Screen("Main").variables();
            const auto payout = variables.find("STACK_COLLECTION_PAYOUT");
            ASSERT_NE(payout, variables.end());
            EXPECT_THAT(payout->second, HasSubstr("1,000"));
        } else {
            EXPECT_NE(text, "InGame.WinCycleStackCollection");
        }
    }
}

// Once the reels stop the spin decides at once: an act without awards before another goes through finish act back to the
// spin, for the next act's reels; the last one rests, with the game-over text.
TEST(QIM145, ASpinWithoutAwardsGoesOnToTheNextActOrRests) {
    Play play(PackConfig("family-QIM145"));
    Game& game = play.game();
    play.Round("");
    host::StageResult& result = game.GameResults["Main"];
    host::Act quiet = result.acts[1];
    quiet.awards = {};
    quiet.nextStageKey.reset();
    result.acts = {};
    result.acts.push_back(quiet);
    result.acts.push_back(quiet);
    game.MainUtility->CurrentAct = 1;
    Spin& spin = *game.MainStates.spin;
    EXPECT_EQ(spin.DetermineNextState(), "spin");
    EXPECT_EQ(game.MainUtility->CurrentAct, 2);
    game.MainUtility->messages.right.text = "";
    game.Autoplay->TimeOfLastSpin = 0;
    EXPECT_EQ(spin.DetermineNextState(), "idle");
    EXPECT_EQ(game.MainUtility->messages.right.text, "Game Over");
    EXPECT_DOUBLE_EQ(game.Autoplay->TimeOfLastSpin, game.Now());
}

// The family's art size, looping movies and the single places of the pick; the banner lists with "NoBanner" off in both.
TEST(QIM145, TheSettingsAndTheBannerLists) {
    Play play(
        PackConfig("family-QIM145", "[layout.PICK_TEXT]\nOFFSETX = \"112\"\nOFFSETY = \"100\"\nSCALEX = \"0.5\"\nSCALEY = \"0.7\"\n"));
    Game& game = play.game();
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(
        std::tuple(settings.symbolImageWidth, settings.symbolImageHeight, settings.symbolAnimationWidth, settings.symbolAnimationHeight),
        std::tuple(240, 192, 240, 192));
    EXPECT_TRUE(settings.animationsLoop);
    const Tree& keys = settings.Keys;
    EXPECT_EQ(std::tuple(keys.Number("pickCreditsString.1.x"), keys.Number("pickCreditsString.1.y"),
                         keys.Number("pickCreditsString.1.scaleX"), keys.Number("pickCreditsString.1.scaleY")),
              std::tuple(112, 100, 0.5, 0.7));
    for (const std::string_view list : {"pickRevealAnim", "bonusRevealAnim", "pickBonusStatic", "pickCreditsStatic"})
        EXPECT_TRUE(keys.Has(Cat(list, ".1.scaleY"))) << list;
    const BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.InitMainBanners, (BannerList{{"FGStarts"}, {"MorePicks"}, {"PickBonus"}, {"NoBanner", false}}));
    EXPECT_EQ(banners.InitBonusBanners,
              (BannerList{{"LogoBanner"}, {"FGBanner"}, {"GameFeatureBanner"}, {"FGAwardedBanner", false}, {"NoBanner", false}}));
}

// The main game's background draws the left banner on layer 3, and the pick's board while the pick is up.
TEST(QIM145Background, TheMainBackgroundDrawsTheLeftBannerAndThePickBoard) {
    Play play(PackConfig("family-QIM145"), "TABLET/VRX");
    const auto frame = [&play] {
        play.session.Step();
        const dev::DrawList& draws = play.session.host.recorder.draws;
        std::vector<dev::DrawCall> calls;
        for (std::size_t call = 0; call < draws.size(); ++call) calls.push_back(draws[call]);
        return calls;
    };
    const auto layerOf = [](const std::vector<dev::DrawCall>& draws, std::string_view name) {
        for (const dev::DrawCall& draw : draws)
            if (draw.name == name) return draw.place.layer;
        return -1000;
    };
    EXPECT_EQ(layerOf(frame(), "LogoBanner"), 3);
    play.Start("pick-stacks");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    bool board = false;
    for (const dev::DrawCall& draw : frame()) board = board || draw.name.starts_with("PickLoop");
    EXPECT_TRUE(board) << "the pick's board";
}

// The free-games-awarded banner rises to full at half its length and falls back; then the left banner shows nothing.
TEST(QIM145Background, TheAwardedBannerFadesOnceAndLeavesNoBanner) {
    Play play(PackConfig("family-QIM145"), "TABLET/VRX");
    Game& game = play.game();
    std::string& left = SuperSelectOf(*game.MainUtility).LeftBanner;
    EXPECT_EQ(left, "LogoBanner");
    play.session.Step();
    EXPECT_THAT(play.Lines({"\"LogoBanner\""}), Not(IsEmpty()));
    SuperSelectOf(game).pList = SelectList{.FGBannerStartTime = game.Now()};
    left = "FGAwardedBanner";
    const double start = game.Now();
    while (left == "FGAwardedBanner" && game.Now() - start < 5) play.session.Step();
    EXPECT_EQ(left, "none");
    EXPECT_NEAR(game.Now() - start, 2, 0.1) << "the layout's DURATION";
    EXPECT_THAT(play.Lines({"\"FGAwardedBanner\""}), Not(IsEmpty()));
    const std::size_t lines = play.trace.size();
    play.session.Step();
    for (std::size_t line = lines; line < play.trace.size(); ++line) EXPECT_THAT(play.trace[line], Not(HasSubstr("Banner\"")));
}

bool Celebrating(RollupPlayer&) {
    return true;
}

// Off the phone the panorama moves on every frame and stands still while a win celebrates, with the tree in front of it in
// the main game; the phone shows none.
TEST(QIM145Background, ThePanoramaStandsStillWhileAWinCelebrates) {
    Play play(PackConfig("family-QIM145"), "TABLET/VRX");
    Game& game = play.game();
    Panorama& panorama = game.Platform->UI->Ext<Panorama>();
    play.session.Step();
    const double before = panorama.left;
    play.session.Step();
    EXPECT_GT(panorama.left, before);
    EXPECT_THAT(play.Lines({"\"TreeStatic\""}), IsEmpty());
    const auto celebrating = game.RollupPlayer->IsCelebrating.Get();
    game.RollupPlayer->IsCelebrating = Celebrating;
    const double still = panorama.left;
    for (int frame = 0; frame < 3; ++frame) play.session.Step();
    EXPECT_EQ(panorama.left, still);
    EXPECT_THAT(play.Lines({"\"TreeStatic\""}), Not(IsEmpty()));
    game.RollupPlayer->IsCelebrating = celebrating;
    play.session.Step();
    EXPECT_GT(panorama.left, still) << "and moves on once the celebration is over";
    // The window of 960 source pixels would pass the image's 3000: it starts again at the left edge.
    panorama.left = 2039.5;
    play.session.Step();
    EXPECT_EQ(panorama.left, 0);
    Play phone(PackConfig("family-QIM145"), "SMARTPHONE/VRX");
    phone.session.Step();
    EXPECT_THAT(phone.Lines({"\"PanoramicBackground\""}), IsEmpty());
    EXPECT_THAT(phone.Lines({"\"common_GameBG\""}), Not(IsEmpty()));
}

// The pay table's start holds "NoBanner" and marks the pay table shown; its end takes "NoBanner" out and starts the rotation
// again at "FGStarts".
TEST(QIM145Background, ThePayTableHoldsTheEmptyBannerAndRestartsTheRotation) {
    Play play(PackConfig("family-QIM145"), "TABLET/VRX");
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    const auto current = [&banners] { return banners.Current()[banners.currentBanner]; };
    banners.GoTo("PickBonus", false);
    State& paytable = *game.MainStates.paytable;
    paytable.OnStateStart(game.MainStates.Find("idle").get());
    EXPECT_TRUE(QIM095Of(game).InPayTableState);
    EXPECT_EQ(current().tag, "NoBanner");
    EXPECT_TRUE(banners.frozen);
    paytable.OnStateEnd(game.MainStates.Find("idle").get());
    EXPECT_FALSE(QIM095Of(game).InPayTableState);
    EXPECT_EQ(current().tag, "FGStarts");
    EXPECT_FALSE(banners.frozen);
    for (const Banner& banner : banners.Current())
        if (banner.tag == "NoBanner") {
            EXPECT_FALSE(banner.enabled);
        }
}

// While the pay table shows, the message lines, "Couple" and the left banner are not drawn; the free games draw their meter
// with the spins left, and show the host's widget as the layout asks.
TEST(QIM145Background, ThePayTableHidesTheMessagesAndTheFreeGamesDrawTheirMeter) {
    Play play(PackConfig("family-QIM145"), "TABLET/VRX");
    Game& game = play.game();
    const auto frame = [&play] {
        const std::size_t lines = play.trace.size();
        play.session.Step();
        return std::vector<std::string>(play.trace.begin() + lines, play.trace.end());
    };
    EXPECT_THAT(frame(), Contains(HasSubstr("\"Couple\"")));
    QIM095Of(game).InPayTableState = true;
    const std::vector<std::string> hidden = frame();
    for (const std::string_view absent : {"\"Couple\"", "\"LogoBanner\"", "common_MsgArea"})
        EXPECT_THAT(hidden, Not(Contains(HasSubstr(absent)))) << absent;
    EXPECT_THAT(hidden, Contains(HasSubstr("\"PanoramicBackground\"")));
    QIM095Of(game).InPayTableState = false;

    play.Start("pick-stacks");
    ASSERT_TRUE(TouchTheFirst(play, 3));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    const std::vector<std::string> bonus = frame();
    EXPECT_THAT(bonus, Contains(HasSubstr("\"FreeGamesMeter\"")));
    const int left = game.Stage->totalSpins() - game.Stage->spinsPlayed();
    EXPECT_THAT(bonus, Contains(HasSubstr(Cat("\"TopMeterFont\" \"", left, "\""))));
    EXPECT_THAT(bonus, Not(Contains(HasSubstr("\"Couple\""))));
}

// A super stack over every reel is cut like any other, at the reel window's scale just above the cells' movies, whatever
// the caller asks for.
TEST(QIM145Symbol, ACroppedSuperStackIgnoresTheCallersLayerAndScales) {
    Play play(PackConfig("family-QIM145"), "TABLET/VRX");
    Game& game = play.game();
    play.Round("");
    const double scale = game.Platform->Settings->reelArea.width / game.Stage->GetMovieWidth("M1_3Reels");
    ASSERT_GT(scale, 0);
    for (const int width : {3, 5}) {
        SuperStackDrawingOf(game).AnimateCroppedSuperStack({.startReel = 1, .width = width, .symbolName = "M1"}, "M1_3Reels", 99, 40.0, 2.0,
                                                           2.0, 9.0, 9.0);
        const dev::DrawCall& drawn = play.session.host.recorder.draws.back();
        EXPECT_EQ(drawn.name, "M1_3Reels");
        EXPECT_EQ(drawn.place.layer, game.Layer("SymbolAnimation") + 1) << width;
        EXPECT_DOUBLE_EQ(drawn.place.scaleX, scale) << width;
        ASSERT_TRUE(drawn.source);
        EXPECT_DOUBLE_EQ(drawn.source->left + drawn.source->right, game.Stage->GetMovieWidth("M1_3Reels")) << "centred; " << width;
    }
}

// A missing movie counts as still playing; a missing sprite draws nothing where no super symbol covers the cell.
TEST(QIM145Symbol, OnTopDrawingOfMissingArt) {
    Play play(PackConfig("family-QIM145"), "TABLET/VRX");
    Game& game = play.game();
    play.Round("");
    OnTopSymbol& onTop = game.Symbol->Ext<OnTopSymbol>();
    EXPECT_TRUE(onTop.AnimateOnTop(1, 1, "NoSuchMovie", false));
    const std::size_t lines = play.trace.size();
    onTop.DrawOnTop(1, 1, "NoSuchSprite");
    EXPECT_THAT(std::vector<std::string>(play.trace.begin() + lines, play.trace.end()), IsEmpty());
}

}  // namespace
}  // namespace rw::test
