/*
 * Checks how the bonus counts down its remaining wins and how the tablet screen shows that count.
 * The fixture fills a fake host with scene values, tags, movies and fonts, boots the game on it,
 * and can push one hand-made act through award parsing. The tests read the outcome from the
 * WinsRemaining state that parsing changes, or from the host's log of calls. Both carry over
 * between the steps of a test, so a step resets what it is about to measure.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM066/QIM066.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

constexpr int M1 = 1, M2 = 3;

struct QIM066 : LayerGame {
    // The initializer runs the whole boot while the fixture is being constructed, after its
    // LayerGame base, so a test body starts with a running game.
    Game& game = BootOnTablet();

    Game& BootOnTablet() {
        testHost.platform = "TABLET";
        testHost.subDirectory = "Mobile";
        // Several of these numbers come back in the expectations: the meter's 1300 and 905 in the
        // drawn string, the bezel's -60 in the bonus background offset, and 224 as the symbol
        // animation width.
        testHost.SetScene({{"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "168"},
                           {"GAME_BEZEL/WIDTH", "1440"},
                           {"GAME_BEZEL/HEIGHT", "1024"},
                           {"GAME_BEZEL/Y", "-60"},
                           {"WINS_REMAINING_METER/X", "1300"},
                           {"WINS_REMAINING_METER/Y", "905"},
                           {"WINS_REMAINING_METER/SCALE", "0.5"},
                           {"WINS_REMAINING_ANIM/SCALE", "2"},
                           {"WINS_REMAINING_STATIC/SCALE", "1"}});
        Tree feature = Tree::Table("GAME_FEATURE");
        feature.Set("TOTAL_BONUS_WINS", Tree("6"));
        testHost.tags["GAME_FEATURE"] = feature;
        Tree presentation = Tree::Table("PRESENTATION");
        // The element type of the list is deduced from the first entry, so that one has to spell
        // out std::pair while the rest can be bare braces.
        for (const auto& [key, value] : {std::pair{"TRANSITION.OUTRO_FONT_FADEIN", "0"},
                                         {"TRANSITION.OUTRO_FONT_FADEIN_DURATION", "0.5"},
                                         {"TRANSITION.OUTRO_FONT_FADEOUT", "3"},
                                         {"TRANSITION.OUTRO_FONT_FADEOUT_DURATION", "0.5"}})
            presentation.Set(key, Tree(value));
        testHost.tags["PRESENTATION"] = presentation;
        testHost.bonus.movies = {"WRMeter4to3", "AdditionalSpin"};
        testHost.bonus.sprites = {"3WinsRemaining", "4WinsRemaining"};
        testHost.slot.fonts = {"WinsRemainingFont", "FreeGamesPlayed"};
        testHost.slot.movies.insert("B1");
        return Boot({{"families/QIM066"}}, "34443_SETTINGS");
    }

    host::Award AwardOf(int symbol) {
        host::Award award;
        award.type = symbol;
        award.win = 100;
        return award;
    }

    // A bonus act with these awards, counted off a meter standing at `before`.
    WinsRemaining& Count(int before, const std::vector<int>& symbols) {
        // Parsing works on the bonus stage's current act, so the stage, the act list and
        // CurrentAct are set together. Acts count from one: 1 is the only act here.
        game.Stage = game.BonusStage;
        host::Act act;
        for (const int symbol : symbols) act.awards.push_back(AwardOf(symbol));
        game.GameResults["Bonus"].acts = {act};
        game.BonusUtility->CurrentAct = 1;
        WinsRemaining& wins = WinsOf(game);
        // Assigning the whole struct also clears a movie name left by an earlier call, which would
        // otherwise carry over into this count.
        wins = {.winsRemaining = before};
        game.BonusUtility->parseAwards->Ext<WinsCount>().updateWinsRemaining();
        return wins;
    }
};

// A new fixture is constructed for each test, so each one boots its own game and host settings do
// not have to be undone at the end.
struct QIM066Test : testing::Test, QIM066 {};

// A spin costs one win however many awards it has, and M1 gives two back once: 3 with {M1, M2} is
// 3 - 1 + 2 = 4, and 4 with {M1, M1} is 5, not 7. An act without awards leaves the count alone.
TEST_F(QIM066Test, EachWinningSpinCountsOneOffAndAnAwardOfM1PutsTwoBack) {
    struct Case {
        int before;
        std::vector<int> symbols;
        int after;
        std::optional<std::string> movie;
    };
    // In these cases a change that ends at 4 or below names a movie after both numbers, up or
    // down. Ending above 4, a rise gives AdditionalSpin and a fall gives none. There is no clamp
    // at zero: 0 goes on to -1. WRMeter3to4 is expected although the fixture registers no such
    // movie, so the name follows from the numbers alone.
    for (const Case& c : {Case{4, {M2}, 3, "WRMeter4to3"},
                          {3, {M1, M2}, 4, "WRMeter3to4"},
                          {4, {M1, M1}, 5, "AdditionalSpin"},
                          {5, {M2}, 4, "WRMeter5to4"},
                          {6, {M2}, 5, std::nullopt},
                          {1, {M2}, 0, "WRMeter1to0"},
                          {0, {M2}, -1, "WRMeter0to-1"},
                          {4, {}, 4, std::nullopt}}) {
        const WinsRemaining& wins = Count(c.before, c.symbols);
        EXPECT_EQ(wins.winsRemaining, c.after) << c.before << " with " << c.symbols.size();
        EXPECT_EQ(wins.winsRemainingMovie, c.movie) << c.before << " with " << c.symbols.size();
    }
}

// A change movie that has not finished when the next win is counted plays again from its first frame, whether or not the
// new count names a movie of its own.
TEST_F(QIM066Test, AChangeMovieStillPlayingStartsAgainAtTheNextCount) {
    WinsRemaining& wins = WinsOf(game);
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts = {host::Act{.awards = {AwardOf(M2)}}};
    game.BonusUtility->CurrentAct = 1;
    // Going from 6 to 5 names no movie, so the name that survives the count can only be the one
    // planted here.
    wins = {.winsRemaining = 6, .winsRemainingMovie = "AdditionalSpin"};
    testHost.log.clear();
    game.BonusUtility->parseAwards->Ext<WinsCount>().updateWinsRemaining();
    EXPECT_EQ(wins.winsRemaining, 5);
    EXPECT_EQ(wins.winsRemainingMovie, "AdditionalSpin");
    EXPECT_EQ(testHost.log.Starting("Bonus.RewindMovie AdditionalSpin").size(), 1u);
}

TEST_F(QIM066Test, TheBonusShowsTheMeterBesideTheMessagesUntilItsMovieHasPlayed) {
    Count(4, {M2});
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    // Four calls give three draws of the movie, so it has run out by the last one: its name is
    // cleared and the static sprite for 3 is in the log.
    for (int frame = 0; frame < 4; ++frame) ui.DrawSystemMessages();
    EXPECT_EQ(testHost.log.Starting("Bonus.DrawMovie WRMeter4to3").size(), 3u) << "three frames of it";
    EXPECT_EQ(WinsOf(game).winsRemainingMovie, std::nullopt);
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::StartsWith("Bonus.DrawSprite 3WinsRemaining 0 0 4")));
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::StartsWith("Slot.DrawString WinsRemainingFont \"3\" 1300 905")));

    testHost.log.clear();
    // 7 goes to 6, a fall that ends above 4 and so names no movie; the static sprite is there on
    // the first frame.
    Count(7, {M2});
    ui.DrawSystemMessages();
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::StartsWith("Bonus.DrawSprite 4WinsRemaining"))) << "4 for any count above";

    testHost.log.clear();
    game.Stage = game.MainStage;
    ui.DrawSystemMessages();
    EXPECT_TRUE(testHost.log.Starting("Slot.DrawString WinsRemainingFont").empty()) << "the main stage shows the lines alone";
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::StartsWith("Slot.DrawString common_MsgAreaLeft")));

    testHost.log.clear();
    game.Stage = game.BonusStage;
    testHost.tags["PRESENTATION"].Set("SHOW_FREE_GAMES_WIDGET", Tree("TRUE"));
    ui.DrawSystemMessages();
    EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains(testing::HasSubstr("ShowWidget")))) << "the meter stands in their place";
}

TEST_F(QIM066Test, TheFreeGameMessageShowsTheGamesNumberAlone) {
    testHost.spinsPlayed = 3;
    game.Stage = game.BonusStage;
    game.SystemText->Update->FGCounter();
    // The number travels as the variable FREEGAME, apart from the message, whose text is only a
    // key.
    EXPECT_THAT(testHost.log.lines, testing::Contains("Bonus.SetVarValue FREEGAME 3"));
    EXPECT_EQ(game.BonusUtility->messages.left.text, "InGame.FreeGamesNumber");
}

TEST_F(QIM066Test, TheIntroSetsTheCountAndTheSummaryShowsTheGamesPlayed) {
    // The act grants 10 spins, yet the count is set to 6, the TOTAL_BONUS_WINS of the fixture: the
    // meter counts wins, not spins.
    game.GameResults["Main"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = 10});
    game.TransitionStates.Find("TransitionIntro")->OnStateStart(nullptr);
    EXPECT_EQ(WinsOf(game).winsRemaining, 6);

    testHost.totalSpins = 14;
    TransitionState& mathscreen = *game.TransitionStates.Slot<TransitionState>("Mathscreen");
    // Starting the state copies the host's total into spinsPlayed, which the component then draws.
    // Presenting it before the start would miss the 14.
    mathscreen.OnStateStart(nullptr);
    EXPECT_EQ(WinsOf(game).spinsPlayed, 14);
    testHost.log.clear();
    // The games-played line is expected from the last component, so a component added after it
    // would break this lookup.
    mathscreen.Components.back()->Present(1, 1);
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::StartsWith("Slot.DrawString FreeGamesPlayed \"14\"")));
}

TEST_F(QIM066Test, BothStagesShareTheMainBezel) {
    const Settings& settings = *game.Settings2;
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(settings.scale->For("Bonus"), (Point{1, 1}));
    EXPECT_EQ(settings.backgroundOffsets->at("Bonus"), (Point{0, -60}));
    EXPECT_EQ(settings.symbolAnimationWidth, 224);
    EXPECT_EQ(settings.messageArea->left.y, 904);
}

}  // namespace
}  // namespace rw::test
