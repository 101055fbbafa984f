#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/Transition/Fade.h"
#include "features/PICKBONUS/PickBonus.h"
#include "tests/features/PICKBONUS/Picks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

int Count(const std::vector<std::string>& states, std::string_view state) {
    return static_cast<int>(std::count(states.begin(), states.end(), state));
}

// A continue ends tier 1 at its first pick and pays bet × 2; the character's passage leads to tier 2, whose continue leads to
// tier 3, whose continue ends the pick. The unpicked objects of a tier show grey, the continues' amounts included.
TEST(QIM184, ContinuesEndTiersAndTheLastTiersContinueEndsThePick) {
    Play play(PackConfig("game-QIM184"));
    Game& game = play.game();
    play.Start("pick");
    ASSERT_TRUE(PlayRoundPicking(play, "Main:PickOutro"));
    const std::vector<std::string> states = play.States();
    EXPECT_EQ(Count(states, "Main:PickTierTransition"), 2);
    EXPECT_EQ(Count(states, "Main:PickReveal"), 3);
    EXPECT_THAT(play.Lines({"PlaySound", "\"ContinueHit1\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "\"ContinueHit3\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "\"GrobbleHit"}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound", "\"PBTierTrans\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "\"PBRollup2\""}), Not(IsEmpty()));
    // No roll-up inside the pick ducks or silences the pick music.
    for (const std::string& line : play.Lines({"SetVoiceVolume"})) EXPECT_THAT(line, EndsWith(" 1"));
    // The character reacts to the picks, and its passage takes the place of its loop between tiers.
    EXPECT_THAT(play.Lines({"PlaySound", "\"CharacterHit1\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"StopSound", "\"CharacterLoop1\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"movie \"Character1Hit\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"movie \"CharacterTrans2\""}), Not(IsEmpty()));
    const Money bet = game.Stage->GetBet();
    // Tier 3: the picked credit and continue in colour, the unpicked grobble grey and without an amount.
    // The first object touched holds each tier's first pick.
    EXPECT_EQ(Object(game, 1, 1).Value, bet * 2);
    EXPECT_EQ(Object(game, 3, 2).Value, bet * 5);
    EXPECT_EQ(PickBonusOf(game).CurrentCreditValue, bet * 26);
    const std::vector<std::string> grey = play.Lines({"\"PickGrobbleLoop\"", " 1,0.4,0.4,0.4"});
    EXPECT_THAT(grey, Not(IsEmpty()));
}

// A pick trigger rings the bell under the pick's banner, frozen, with the free games' one off; the experience meters stand
// still from the intro to the end of the outro, whose total is the main win meter and the pick win: 26 bets.
TEST(QIM184, APickShowsItsBannerHoldsTheMetersStillAndTotalsTheMainMeterAndThePick) {
    Play play(PackConfig("game-QIM184"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("pick");
    ASSERT_TRUE(PlayRoundPicking(play, "Main:PickLoop"));
    const BannerManager& banners = *game.BannerManager;
    const BannerList& list = game.BannerManager->Current();
    EXPECT_EQ(list[banners.currentBanner].tag, "PBAwardedBanner");
    EXPECT_TRUE(banners.frozen);
    for (const Banner& banner : list) EXPECT_TRUE(banner.tag != "FGAwardedBanner" || !banner.enabled);
    EXPECT_TRUE(game.MetaGame->IsLocked());
    ASSERT_TRUE(PlayRoundPicking(play, "Main:returnFromBonusWinCycle"));
    play.session.Step();
    EXPECT_FALSE(game.MetaGame->IsLocked());
    const std::string total = game.MONETARY_FORMAT(game.Stage->GetBet() * 26, false);
    EXPECT_THAT(play.Lines({"draw Slot.string \"TotalBonusWin\" \"" + total + "\""}), Not(IsEmpty()));
}

// The tier movie and "PBTierTrans" begin at 80 % of the character's 1.5 s passage.
TEST(QIM184, TheTierMovieBeginsAtFourFifthsOfTheCharactersPassage) {
    Play play(PackConfig("game-QIM184"));
    play.Start("pick");
    ASSERT_TRUE(PlayRoundPicking(play, "Main:PickTierTransition"));
    const double start = play.game().Now();
    play.trace.clear();
    while (play.Lines({"PlaySound", "\"PBTierTrans\""}).empty() && play.game().Now() < start + 3) play.session.Step();
    EXPECT_NEAR(play.game().Now() - start, 1.2, 0.05);
}

// The passage ends when the tier movie is done, whether or not it has begun: one the screen lacks ends it at once.
TEST(QIM184, APassageWithoutItsTierMovieEndsAtOnce) {
    dev::Config config = PackConfig("game-QIM184");
    for (auto& [screen, assets] : config.assets) std::erase_if(assets, [](const auto& asset) { return asset.name == "1To2Transition"; });
    Play play(std::move(config));
    play.Start("pick");
    ASSERT_TRUE(PlayRoundPicking(play, "Main:PickTierTransition"));
    const double start = play.game().Now();
    while (play.game().CurrentMainState->Name == "PickTierTransition" && play.game().Now() < start + 3) play.session.Step();
    EXPECT_EQ(play.game().CurrentMainState->Name, "PickLoop");
    EXPECT_LT(play.game().Now() - start, 0.1);
}

// Inside the pick a roll-up sounds the tier's roll-up and lasts as a celebration would: tier 1's continue of 2 bets, at the
// celebration speed of 10, takes 0.2 s. The layout's roll-up pop-up is on, and the pick switches it off as the roll-up starts.
TEST(QIM184, PickRollupsPlayTheTiersSoundAndAreTimedAsCelebrations) {
    Play play(PackConfig("game-QIM184", "[layout.PRESENTATION]\nROLLUP_POPUP = \"TRUE\"\n"));
    RollupPlayer& rollup = *play.game().RollupPlayer;
    play.Start("pick");
    ASSERT_TRUE(PlayRoundPicking(play, "Main:PickRollup"));
    play.session.Step();
    EXPECT_EQ(rollup.rollupName, "PBRollup1");
    EXPECT_EQ(rollup.rollupTermName, "PBRollupTerm1");
    EXPECT_FALSE(rollup.celebration);
    EXPECT_NEAR(rollup.targetTime - rollup.startTime, 0.2, 1e-6);
    EXPECT_FALSE(rollup.drawRollupPopUp);
}

// The tier passage always shows the meter panel, which the layout leaves off over the pick: the phone's labels on phones.
TEST(QIM184, TheTierPassageShowsThePhonesMeterPanelOnPhones) {
    Play play(PackConfig("game-QIM184"), "SMARTPHONE/VRX");
    play.Start("pick");
    ASSERT_TRUE(PlayRoundPicking(play, "Main:PickTierTransition"));
    play.trace.clear();
    play.session.Step();
    EXPECT_THAT(play.Lines({"\"common_CreditMeterPHONE\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"sprite \"PickBanner1\""}), Not(IsEmpty()));
}

// A grobble ends the whole pick in its tier: no passage, and no later tier is shown.
TEST(QIM184, AGrobbleEndsThePickInItsTier) {
    Play play(PackConfig("game-QIM184"));
    play.Start("pick-grobble");
    ASSERT_TRUE(PlayRoundPicking(play, "Main:PickOutro"));
    EXPECT_EQ(Count(play.States(), "Main:PickTierTransition"), 0);
    EXPECT_THAT(play.Lines({"PlaySound", "\"GrobbleHit1\""}), Not(IsEmpty()));
    EXPECT_EQ(PickBonusOf(play.game()).CurrentTier, 1);
}

// The host's list ends before the tier's limit: the pick takes no touch past it and ends, with no tier after it.
TEST(QIM184, APickListThatEndsEarlyEndsThePick) {
    Play play(PackConfig("game-QIM184"));
    play.Start("pick-short");
    ASSERT_TRUE(PlayRoundPicking(play, "Main:PickOutro"));
    EXPECT_EQ(PickBonusOf(play.game()).CurrentPick, 2);
    EXPECT_EQ(Count(play.States(), "Main:PickTierTransition"), 0);
}

// The outro's total is invisible before its fade-in and after its fade-out, whole between; a fade of no length is a step.
TEST(QIM184, TheOutroTotalsOpacityStepsWhereAFadeHasNoLength) {
    struct Case {
        TextFade fade;
        double t, alpha;
    };
    for (const Case& c : {Case{{0.5, 1, 1.5, 1.9}, 0.4, 0}, Case{{0.5, 1, 1.5, 1.9}, 0.75, 0.5}, Case{{0.5, 1, 1.5, 1.9}, 1.2, 1},
                          Case{{0.5, 1, 1.5, 1.9}, 2, 0}, Case{{0.5, 0.5, 1.5, 1.5}, 0.5, 1}, Case{{0.5, 0.5, 1.5, 1.5}, 1.5, 0},
                          Case{{0.5, 0.4, 1.5, 1.2}, 1, 1}})
        EXPECT_DOUBLE_EQ(FadeAlpha(c.fade, c.t), c.alpha) << c.t;
}

// With a pick still possible every smart landing and the anticipation are the pick's, the scatter's landing on reel 1 too.
TEST(QIM184, PickSymbolsThatCanStillLeadToAPickSoundThePicks) {
    Play play(PackConfig("game-QIM184"));
    play.Round("pick-anticipation");
    EXPECT_THAT(play.Lines({"PlaySound", "\"PickStop1\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "\"PickStop2\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "\"PickAnticipation"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "\"BonusStop"}), IsEmpty());
}

// Scatters that trigger nothing animate with their scatter movies and win with the scatter sound.
TEST(QIM184, ScattersWithoutATriggerShowTheirScatterMovies) {
    Play play(PackConfig("game-QIM184"));
    ASSERT_TRUE(play.Enter("scatter-pay", "Main:animate"));
    EXPECT_THAT(play.Lines({"PlaySound", "\"BonusScatter\""}), Not(IsEmpty()));
    for (const std::string_view state : {"Main:animate", "Main:winCycle"}) {
        ASSERT_TRUE(play.Until(state)) << state;
        play.trace.clear();
        for (int frame = 0; frame < 5; ++frame) play.session.Step();
        EXPECT_THAT(play.Lines({"movie \"B1Scatter\""}), Not(IsEmpty())) << state;
    }
}

// The win cycle takes the scatter movie even where the art has none; the animate state then shows no movie.
TEST(QIM184, TheWinCycleTakesTheScatterMovieWithoutAskingTheArt) {
    dev::Config config = PackConfig("game-QIM184");
    for (auto& [screen, assets] : config.assets) std::erase_if(assets, [](const auto& asset) { return asset.name == "B1Scatter"; });
    Play play(std::move(config));
    ASSERT_TRUE(play.Enter("scatter-pay", "Main:winCycle"));
    Game& game = play.game();
    const int bonus = game.Stage->GetBonusSymbol();
    const VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    int scatters = 0;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (visible[reel][segment] == bonus) {
                EXPECT_EQ(game.MainStates.winCycle->GetMovieForPosition(reel, segment), "B1Scatter");
                EXPECT_EQ(game.MainStates.animate->GetMovieForPosition(reel, segment), std::nullopt);
                ++scatters;
            }
    EXPECT_EQ(scatters, 2);
}

// After the pick the pop-up measures the main win meter against the thresholds of 20 and 50 bets: the pick's 26 bets alone,
// and a pick of 1 bet beside line wins of 20, which the pick win alone would not reach.
TEST(QIM184, TheMainWinMeterAsksForThePopupAfterTheBonus) {
    for (const auto& [gaffe, bets] : {std::pair{"pick", 26}, {"pick-with-lines", 21}}) {
        Play play(PackConfig("game-QIM184"), "TABLET/VRX");
        Game& game = play.game();
        play.Start(gaffe);
        ASSERT_TRUE(PlayRoundPicking(play, "Main:PickOutro")) << gaffe;
        ASSERT_TRUE(PlayRoundPicking(play, "Main:levelUp")) << gaffe;
        const LevelUpPopup& popup = *LevelUpPopups(game);
        EXPECT_TRUE(popup.returnFromBonus) << gaffe;
        EXPECT_FALSE(popup.IsBigWin) << gaffe;
        EXPECT_EQ(popup.BigWinAmount, game.Stage->GetBet() * bets) << gaffe;
    }
}

// Every derivation of the return win cycle that finds the presentation done reports it, not only the first of a visit.
TEST(QIM184, TheReturnWinCycleReportsTheFinishedPresentationOnEveryDerivation) {
    Play play(PackConfig("game-QIM184"), "TABLET/VRX");
    play.Start("pick-grobble");
    ASSERT_TRUE(PlayRoundPicking(play, "Main:returnFromBonusWinCycle"));
    WinCycle& state = *play.game().MainStates.returnFromBonusWinCycle;
    state.IsPresentationComplete = [](WinCycle&, std::string_view) { return true; };
    std::vector<std::size_t> reports;
    for (int call = 0; call < 2; ++call) {
        play.trace.clear();
        state.DeriveNextState("idle");
        reports.push_back(play.Lines({"presentation complete"}).size());
    }
    EXPECT_GT(reports[0], 0u);
    EXPECT_EQ(reports[1], reports[0]);
}

TEST(QIM184, SettingsReadTheLayoutsPointsAndDropTheButtons) {
    Play play(PackConfig("game-QIM184"));
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(settings.backgroundY, -40);
    EXPECT_EQ(settings.transitionOffset.y, -40);
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_EQ(settings.backgroundDimensions.at("Main").SrcImageHeight, 512);
    EXPECT_FALSE(settings.scale);
    EXPECT_FALSE(settings.doubleUpButton || settings.creditsSummary);
    EXPECT_EQ(settings.Keys.Number("lineDisplay.z"), 6);
}

}  // namespace
}  // namespace rw::test
