#include <gmock/gmock.h>

#include "common/Library/Reel.h"
#include "core/Error.h"
#include "features/LOOTLINE/LootLine.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

std::vector<std::string> Sounds(const Play& play, std::string_view prefix) {
    std::vector<std::string> sounds;
    for (const std::string& line : play.Lines({"PlaySound \"", prefix})) {
        const std::size_t start = line.find("PlaySound \"") + 11;
        sounds.push_back(line.substr(start, line.find('"', start) - start));
    }
    return sounds;
}

// The trace lines of the last frame that hold the text.
std::vector<std::string> LastFrame(const Play& play, std::string_view text) {
    std::vector<std::string> found;
    if (play.trace.empty()) return found;
    const int frame = std::stoi(play.trace.back());
    for (auto line = play.trace.rbegin(); line != play.trace.rend() && std::stoi(*line) == frame; ++line)
        if (line->find(text) != std::string::npos) found.push_back(*line);
    return found;
}

TEST(LootLine, AWinningChainLandsWithItsSoundsThenTheCharacterDancesBeforeTheWinIsShown) {
    Play play(PackConfig("lootline"));
    play.Start("loot-win");
    Game& game = play.game();
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_TRUE(LootFlagsOf(game).IsSpinning);
    ASSERT_TRUE(play.Until("Main:VardleLineDance"));
    EXPECT_FALSE(LootFlagsOf(game).IsSpinning);
    // Each LM2 of the chain stopped its reel with the chain's sound, and entered the panel as it landed.
    EXPECT_THAT(Sounds(play, "LootReelStop"), ElementsAre("LootReelStop1", "LootReelStop2", "LootReelStop3", "LootReelStop4"));
    EXPECT_THAT(play.Lines({"Main.sprite \"M2\" 270 4 85"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"Main.sprite \"M2\" 570 4 85"}), Not(IsEmpty()));
    // The loot symbols are their base symbols under the overlay.
    EXPECT_THAT(play.Lines({"Main.sprite \"LootOverlay\" 160 85 -10"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"LM2\""}), IsEmpty());

    play.session.Step();
    EXPECT_TRUE(LootFlagsOf(game).IsCharacterAnimating);
    const VardleLineDance& dance = DanceOf(game);
    EXPECT_EQ(dance.NumLootSymbols, 4);
    EXPECT_GE(dance.MovieNo, 1);
    EXPECT_LE(dance.MovieNo, 2);
    EXPECT_THAT(Sounds(play, "ZantorDance"), ElementsAre(dance.SoundName));
    play.session.Step();
    // While it dances the character at rest is not drawn, and the loot symbols play their highlight.
    EXPECT_THAT(LastFrame(play, "\"Zantor\""), IsEmpty());
    EXPECT_THAT(LastFrame(play, fmt::format("Main.movie \"ZantorDance{}\" 20 4 51", dance.MovieNo)), SizeIs(1));
    EXPECT_THAT(LastFrame(play, "Main.movie \"LootOverlayMovie\""), SizeIs(4));

    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    EXPECT_FALSE(LootFlagsOf(game).IsCharacterAnimating);
    EXPECT_THAT(From(play.States(), "Main:spin"), ElementsAre("Main:spin", "Main:VardleLineDance", "Main:preShow", "Main:winCycle"));
    // The line award first, then the loot line's.
    for (int frame = 0; frame < 300; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"\"Message\" \"LINE 2 PAYS 750.00\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"Message\" \"Vardle Line Pays 750.00\""}), Not(IsEmpty()));
}

TEST(LootLine, TheLootLineAwardIsShownOnTheLootSymbolsAndAwardsWithoutCellsWaitForTheSecondPass) {
    Play play(PackConfig("lootline"));
    play.Start("loot-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    const Act& act = game.CurrentAct();
    const auto loot = std::find_if(act.awards.begin(), act.awards.end(), IsLootLineAward);
    ASSERT_NE(loot, act.awards.end());
    EXPECT_EQ(loot->ofAKindCount, 4);
    play.trace.clear();
    game.MainStates.winCycle->DrawAward(*loot);
    for (const int x : {160, 384, 608, 832}) EXPECT_THAT(play.Lines({fmt::format("\"M2\" {} 85", x)}), Not(IsEmpty())) << x;

    WinCycle& winCycle = *game.MainStates.winCycle;
    host::Award trigger;
    EXPECT_FALSE(winCycle.SkipAward(*loot));
    EXPECT_TRUE(winCycle.SkipAward(trigger));
    game.Utility().allAwardsShown = true;
    EXPECT_FALSE(winCycle.SkipAward(trigger));
}

// Movies on a cell are drawn unscaled at its point: the overlay and landing movies must have the frame of the symbols' own
// movies, or they stand wider than the cell and off its centre.
TEST(LootLine, TheMoviesOnACellHaveTheCellsFrame) {
    const dev::Config config = PackConfig("lootline");
    const auto frame = [&](std::string_view name) {
        for (const dev::AssetDecl& asset : config.assets.at("Main"))
            if (asset.kind == dev::AssetDecl::Kind::Movie && asset.name == name) return std::pair(asset.width, asset.height);
        return std::pair(0.0, 0.0);
    };
    const std::pair cell = frame("{symbol}Win");
    EXPECT_EQ(frame("LootOverlayMovie"), cell);
    EXPECT_EQ(frame("FGSmartIntro*"), cell);
}

TEST(LootLine, AFullLineDancesTheLastMovie) {
    Play play(PackConfig("lootline"));
    play.Start("loot-full");
    ASSERT_TRUE(play.Until("Main:VardleLineDance"));
    play.session.Step();
    EXPECT_EQ(DanceOf(play.game()).MovieNo, 3);
    EXPECT_EQ(DanceOf(play.game()).SoundName, "ZantorDance31");
}

TEST(LootLine, ABrokenChainStopsTheSoundsAndALoneSymbolOnTheLastReelWaitsForTheReels) {
    {
        Play play(PackConfig("lootline"));
        play.Round("loot-broken");
        // LF5 on reel 1, LF6 on reel 2 breaks the chain; the LF5 of reel 3 lands as a plain loot symbol.
        EXPECT_THAT(Sounds(play, "LootReelStop"), ElementsAre("LootReelStop1"));
        EXPECT_THAT(LootSpinnerOf(play.game()).vardleReel, SizeIs(3));
        EXPECT_THAT(play.States(), Not(Contains("Main:VardleLineDance")));
    }
    Play play(PackConfig("lootline"));
    play.Start("loot-last-reel");
    ASSERT_TRUE(play.Until("Main:idle"));
    EXPECT_THAT(Sounds(play, "LootReelStop"), IsEmpty());
    EXPECT_THAT(LootSpinnerOf(play.game()).vardleReel, IsEmpty());
    play.trace.clear();
    play.session.Step();
    EXPECT_THAT(play.Lines({"Main.sprite \"F6\" 270 4 84"}), SizeIs(1));
}

// Each spin's panel fills from its own landings: a second spin starts with no loot symbol landed.
TEST(LootLine, EverySpinFillsThePanelFromItsOwnLandings) {
    Play play(PackConfig("lootline"));
    play.Round("loot-broken");
    ASSERT_THAT(LootSpinnerOf(play.game()).vardleReel, SizeIs(3));
    play.Round("loot-broken");
    EXPECT_THAT(LootSpinnerOf(play.game()).vardleReel, SizeIs(3));
}

TEST(LootLine, TheLootFormOfTheFirstSymbolLeadsAnyChain) {
    Play play(PackConfig("lootline"));
    play.Start("loot-joker");
    ASSERT_TRUE(play.Until("Main:VardleLineDance"));
    EXPECT_THAT(Sounds(play, "LootReelStop"), ElementsAre("LootReelStop1", "LootReelStop2", "LootReelStop3"));
    EXPECT_EQ(LootSpinnerOf(play.game()).PreviousVardleSym, 17);
}

TEST(LootLine, AWinningLootLineIntoTheBonusDancesInPlaceOfTheBell) {
    Play play(PackConfig("lootline"));
    play.Start("loot-bonus");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    EXPECT_THAT(From(play.States(), "Main:spin"), testing::IsSupersetOf({"Main:VardleLineDance"}));
    EXPECT_THAT(play.States(), Not(Contains("Main:bell")));
    // The free spins dance too.
    ASSERT_TRUE(play.Until("Bonus:VardleLineDance"));
}

TEST(LootLine, PoolsChooseTheDanceByTheWinAgainstTheBetAndTheLastTakesWhatNoOtherHolds) {
    // The loot line of four LM2 pays 15 bets: pool 2 of the configuration holds it.
    {
        Play play(PackConfig("lootline-pools"));
        play.Start("loot-win");
        ASSERT_TRUE(play.Until("Main:VardleLineDance"));
        play.session.Step();
        EXPECT_THAT((std::vector<int>{2, 3}), Contains(DanceOf(play.game()).MovieNo));
    }
    Play play(PackConfig("lootline-pools",
                         "[layout.GAME_FEATURE.LOOT_LINE_CONFIG.CHARACTER_ANIM_POOLS.POOL_2]\nUPPER_RATIO = \"10\"\n"
                         "[layout.GAME_FEATURE.LOOT_LINE_CONFIG.CHARACTER_ANIM_POOLS.POOL_3]\nMOVIES = \"{1}\"\n"
                         "LOWER_RATIO = \"90\"\n"));
    play.Start("loot-win");
    ASSERT_TRUE(play.Until("Main:VardleLineDance"));
    play.session.Step();
    EXPECT_EQ(DanceOf(play.game()).MovieNo, 1);
}

TEST(LootLine, TheReelDrawerDrawsALootSymbolAsItsBaseUnderTheOverlayAndAnswersNothing) {
    Play play(PackConfig("lootline"));
    Game& game = play.game();
    Reel& reel = *game.Reel;
    const DrawnSymbol drawn = reel.Ext<LootReel>().lootlineDrawSymbol(0, 1, 1, 0, 0, 0, false);
    ASSERT_TRUE(drawn.drawn) << "the earlier drawer draws M1 inside the window";
    play.trace.clear();
    // LM1, the loot form of M1.
    const DrawnSymbol answered = reel.DrawSymbol(11, 1, 1, 0, 0, 0, false);
    EXPECT_FALSE(answered.drawn);
    EXPECT_FALSE(answered.source);
    EXPECT_THAT(play.Lines({"\"M1\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({fmt::format("\"{}\"", LootConfig::StaticOverlay(game))}), SizeIs(1));
    EXPECT_FALSE(reel.DrawSymbol(0, 1, 1, 0, 0, 0, false).drawn);
}

TEST(LootLine, AMissingRequiredKeyIsAnErrorThatNamesIt) {
    Play play(PackConfig("lootline"));
    Game& game = play.game();
    game.LYT.Erase("FEATURE.LOOT_LINE_CONFIG.LL_SYMBOL_OFFSET");
    EXPECT_THAT([&] { LootConfig::Offset(game); }, testing::ThrowsMessage<Error>(HasSubstr("LL_SYMBOL_OFFSET")));
    // An act without the fields has an empty line that wins nothing.
    EXPECT_THAT(LootLineOf(Act{}), IsEmpty());
    EXPECT_EQ(LootLineWinOf(Act{}), Money());
}

}  // namespace
}  // namespace rw::test
