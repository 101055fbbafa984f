#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"
#include "games/QIM229/QIM229.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::SizeIs;

// The symbols of the game's list: a filler, a placeholder whose attribute gives no size, and a two-by-two placeholder.
constexpr int WW = 0, M1 = 1, M2 = 2, M4 = 4, B1 = 5, F5 = 6, FF = 11, SX = 12, SS = 13;

struct QIM229Play : testing::Test {
    Play play{PackConfig("game-QIM229")};
    Game& game = play.game();
    SuperSymbols& supers = Supers(game);
};

// The placeholder lands on reel 2, row 1: it becomes a two-by-two of one of the first four symbols, and stays so.
TEST_F(QIM229Play, APlaceholderOnTheReelsBecomesOneSuperSymbolThatStays) {
    play.Round("placeholder");
    const std::vector<std::string> generated = play.Lines({"console <!> Generating new Super Symbol: "});
    ASSERT_FALSE(generated.empty());
    // Read from the cell, the value is written back, and later reads find it.
    const SuperSymbolInfo info = supers.GetSuperSymbol(2, 1);
    const int value = game.MainUtility->VisibleSymbols[2][1];
    EXPECT_EQ(value, 220 + info.symbol);
    EXPECT_GE(info.symbol, 1);
    EXPECT_LE(info.symbol, 4);
    EXPECT_EQ(info.size, (SuperSize{2, 2}));
    EXPECT_EQ(supers.GetSuperSymbol(2, 1).symbol, info.symbol);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[2][1], value);
    EXPECT_FALSE(play.Lines({"Main.sprite \"", "_SS\" 384 85 "}).empty()) << "drawn at its cell as its super art";
}

// A filler whose saved symbol is a placeholder: the first read writes the super symbol it became into the cell, so that
// later reads find the same one.
TEST_F(QIM229Play, AFillerOverASavedPlaceholderTakesTheSuperSymbolItBecomes) {
    play.Round("no-win");
    game.MainUtility->SymbolAttr()[2][1].index = SS;
    game.VisibleSymbolAttr->PushAttribState(CellFieldOf<&SymbolCell::index>(), std::any(0));
    game.MainUtility->VisibleSymbols[2][1] = FF;
    const SuperSymbolInfo info = supers.GetSuperSymbol(2, 1);
    EXPECT_EQ(info.size, (SuperSize{2, 2}));
    EXPECT_EQ(game.MainUtility->VisibleSymbols[2][1], 220 + info.symbol);
    for (int read = 0; read < 8; ++read) EXPECT_EQ(supers.GetSuperSymbol(2, 1).symbol, info.symbol);
}

// Decoded by itself, a placeholder has its size from the attribute text and a type from 1 to 4, drawn afresh: each of
// the four comes up.
TEST_F(QIM229Play, APlaceholderValueDecodesToItsSizeAndARandomType) {
    std::set<int> types;
    for (int draw = 0; draw < 60; ++draw) {
        const SuperSymbolInfo info = supers.GetSuperSymbolByIndex(SS);
        EXPECT_EQ(info.size, (SuperSize{2, 2}));
        EXPECT_EQ(info.name, Cat(game.Stage->GetSymbolName(info.symbol), "_SS"));
        types.insert(info.symbol);
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(QIM229Play, OnlyValuesBetweenTheFillerAndTheWholeValuesArePlaceholders) {
    Placeholders& placeholders = PlaceholdersOf(game);
    for (const auto& [value, placeholder] : {std::pair{FF, false}, {SX, true}, {219, true}, {220, false}, {223, false}})
        EXPECT_EQ(placeholders.SuperSymbolNeedsGeneration(value), placeholder) << value;
    EXPECT_EQ(supers.GetSuperSymbolByIndex(220).size, (SuperSize{2, 2}));
    EXPECT_EQ(supers.GetSuperSymbolByIndex(220).symbol, 0);
}

// A placeholder whose attribute carries no size, and a filler read with no saved symbol behind it, are shown as their own symbol.
TEST_F(QIM229Play, WhatCannotBeDecodedIsShownAsItsOwnSymbol) {
    EXPECT_FALSE(PlaceholdersOf(game).GenerateSuperSymbol(SX));
    for (const int value : {SX, FF}) {
        const SuperSymbolInfo info = supers.GetSuperSymbolByIndex(value);
        EXPECT_EQ(std::tuple(info.name, info.size, info.symbol), std::tuple(game.Stage->GetSymbolName(value), SuperSize{1, 1}, value));
    }
    game.MainUtility->VisibleSymbols.Grow(2).Grow(1) = FF;
    EXPECT_EQ(supers.GetSuperSymbol(2, 1).symbol, FF) << "no saved index matrix yet";
    EXPECT_EQ(game.MainUtility->VisibleSymbols[2][1], FF);

    play.Round("malformed");
    EXPECT_TRUE(play.session.AtRest());
    EXPECT_FALSE(play.Lines({"Main.sprite \"SX\""}).empty());
}

// Major and split statics share their super art, shrunk into the cell; a wild keeps its own; oversized art counts double.
TEST(QIM229Reels, OnlyMajorAndSplitStaticsShareTheSuperArtAndOversizedArtIsTwiceTheImage) {
    Play play(PackConfig("game-QIM229", "[maths.attributes]\nM4 = \"Oversized\"\n"));
    Game& game = play.game();
    Reel& reel = *game.Reel;
    const double image = ActiveSettings(game).symbolImageWidth;
    EXPECT_EQ(DrawInfo(reel, M1).name, "M1_SS");
    EXPECT_EQ(DrawInfo(reel, M1).imgwidth, 3 * image);
    EXPECT_EQ(DrawInfo(reel, M2).name, "M2_SS");
    EXPECT_EQ(DrawInfo(reel, WW).name, "WW");
    EXPECT_EQ(DrawInfo(reel, WW).imgwidth, image);
    const SymbolDrawInfo &oversized = DrawInfo(reel, M4), &plain = DrawInfo(reel, F5);
    EXPECT_EQ(std::tuple(oversized.imgwidth, oversized.imgheight), std::tuple(2 * plain.imgwidth, 2 * plain.imgheight));
    EXPECT_EQ(std::tuple(oversized.scalex, oversized.scaley), std::tuple(plain.scalex, plain.scaley));
    EXPECT_EQ(oversized.scaledheight, 2 * plain.scaledheight);
}

// With the statics hidden, a smart reel's bonus symbol is not drawn, also where the stage has no smart movie to show.
TEST(QIM229Reels, ASmartReelHidesItsBonusStaticWhateverMoviesTheStageHas) {
    for (const std::string_view intro : {"SmartIntro", "Missing"}) {
        Play play(PackConfig("game-QIM229", fmt::format("[layout.SPINNER.ANTICIPATION.SMART_MOVIE]\nHIDE_STATICS = \"TRUE\"\n"
                                                        "INTRO = \"{0}\"\nLOOP = \"{0}\"\n",
                                                        intro)));
        Game& game = play.game();
        play.Round("no-win");
        SpinRecord& record = *game.Reel->GetReelRecord(2);
        EXPECT_TRUE(game.Reel->DrawSymbol(B1, 2, 1, 0, 0, 0).drawn) << intro;
        record.smartReel = true;
        EXPECT_FALSE(game.Reel->DrawSymbol(B1, 2, 1, 0, 0, 0).drawn) << intro;
    }
}

// A super art's image spans its cells and an override divider's width and height between them; its scale is the cells'
// over the art's, whatever the host's bridge scale.
TEST(QIM229Reels, TheSuperArtSpansTheOverrideDividerAndIgnoresTheBridge) {
    Play play(PackConfig("game-QIM229", "xbridge = 0.5\n[layout.SUPERSYMBOLS.OVERRIDE_DIVIDER_SIZE]\nWIDTH = \"10\"\nHEIGHT = \"4\"\n"));
    Game& game = play.game();
    const Settings& settings = ActiveSettings(game);
    const SymbolDrawInfo& info = DrawInfo(*game.Reel, M1);
    EXPECT_EQ(std::tuple(info.imgwidth, info.imgheight),
              std::tuple(3 * settings.symbolImageWidth + 20, 3 * settings.symbolImageHeight + 8));
    EXPECT_DOUBLE_EQ(info.scalex, settings.symbolWidth / info.imgwidth);
    EXPECT_DOUBLE_EQ(info.scaley, settings.symbolHeight / info.imgheight);
}

// A stage that lacks the one art per symbol, though it has the art of each size.
bool NoSharedArt(Surface&, std::string_view name) {
    return !name.ends_with("_SS");
}

// With one art per symbol a super symbol is drawn from "<symbol>_SS" at the art's size, whatever art the stage has: a
// missing one is the host's to skip.
TEST(QIM229Reels, ASuperSymbolTakesTheOneArtWhateverArtTheStageHas) {
    Play play(PackConfig("game-QIM229"));
    Game& game = play.game();
    game.Stage->SpriteExists = NoSharedArt;
    game.Stage->MovieExists = NoSharedArt;
    const Settings& settings = ActiveSettings(game);
    const SymbolDrawInfo& info = DrawInfo(*game.Reel, 223);
    EXPECT_EQ(info.name, "M3_SS");
    EXPECT_EQ(info.imgwidth, 3 * settings.symbolImageWidth + 2 * LayoutScenes(game).GetSceneInt("DIVIDER", "WIDTH"));
}

// The name getter reads a value at the indicator index as a plain symbol, whose name takes "_SS" only as a major's or a
// split's does; the size getters read it as a super symbol.
TEST(QIM229Reels, AValueAtTheIndicatorIndexIsNamedAsAPlainSymbol) {
    for (const auto& [attribute, name] : {std::pair{"big", "SX"}, {"Major", "SX_SS"}}) {
        Play play(PackConfig("game-QIM229", fmt::format("[maths.attributes]\nSX = \"{}\"\n", attribute)));
        EXPECT_EQ(play.game().Reel->GetSymbolName(SX), name) << attribute;
    }
}

// The layout's margins of a sprite do not shrink a super art's source: with super symbols its size is always the art's.
TEST(QIM229Reels, SpriteMarginsLeaveTheSuperArtItsSize) {
    Play play(PackConfig("game-QIM229", "[layout.SPRITE_SIZES.M1_SS.All]\nXOFFSET = \"10\"\nYOFFSET = \"10\"\n"));
    Game& game = play.game();
    const SymbolDrawInfo& info = DrawInfo(*game.Reel, M1);
    EXPECT_EQ(std::tuple(info.imgwidth, info.imgheight),
              std::tuple(3 * ActiveSettings(game).symbolImageWidth, 3 * ActiveSettings(game).symbolImageHeight));
}

// An oversized symbol is drawn whole on a layer of its own while its reel stands or starts, or lands it in the last row;
// cut at the window's edge it stays among the other symbols.
// The layout's switches of the framework's oversized drawing change none of this.
TEST(QIM229Reels, AnOversizedSymbolLeavesTheSymbolLayerOnlyWhenDrawnWhole) {
    for (const std::string_view switches : {"", "[layout.SPINNER]\nOVERSIZED_SRC_RECT_ON_SPIN_START = \"TRUE\"\n"}) {
        SCOPED_TRACE(switches);
        Play play(PackConfig("game-QIM229", Cat("[maths.attributes]\nM4 = \"Oversized\"\n", switches)));
        Game& game = play.game();
        play.Round("no-win");
        SpinRecord& record = *game.Reel->GetReelRecord(2);
        const int rows = game.Stage->GetSegmentCount(2);
        struct Case {
            std::string_view state;
            int segment;
            double rowOffset;
            bool landing, whole;
        };
        for (const Case& c : {Case{"Done", 1, 0, false, true},
                              {"Done", 1, -1, false, false},
                              {"BuckUp", 1, 0, false, true},
                              {"Advance", rows, 0, false, false},
                              {"Advance", rows, 0, true, true},
                              {"Advance", 1, 0, true, false}}) {
            record.state = c.state;
            record.advances = record.currentAdvanceCount + (c.landing ? 0 : 1);
            play.trace.clear();
            ASSERT_TRUE(game.Reel->DrawSymbol(M4, 2, c.segment, 0, 0, c.rowOffset).drawn);
            const std::vector<std::string> drawn = play.Lines({"sprite \"M4\""});
            ASSERT_THAT(drawn, SizeIs(1));
            std::istringstream fields(drawn[0].substr(drawn[0].rfind('"') + 1));
            double x, y;
            int layer;
            fields >> x >> y >> layer;
            EXPECT_EQ(layer, game.Layer(c.whole ? "OversizedStatic" : "SymbolStatic")) << c.state << " " << c.segment << " " << c.rowOffset;
        }
    }
}

// Where the layout sizes sprites, every draw of a placeholder through the offset wrapper draws a new super symbol, offset by
// the placeholder's own entry; elsewhere the placeholder is decoded once, as its draw record is made.
TEST(QIM229Reels, ThroughTheOffsetWrapperEachDrawOfAPlaceholderGeneratesAnew) {
    for (const bool sized : {false, true}) {
        Play play(PackConfig("game-QIM229", sized ? "[layout.SPRITE_SIZES.SS.All]\nXOFFSET = \"7\"\nYOFFSET = \"0\"\n" : ""));
        Game& game = play.game();
        const auto generated = [&play] { return play.Lines({"console <!> Generating new Super Symbol"}).size(); };
        const DrawnSymbol drawn = game.Reel->DrawSymbol(SS, 2, 1, 0, 0, 0);
        EXPECT_EQ(drawn.x, ActiveSettings(game).Cell(2, 1).x + (sized ? 7 : 0)) << sized;
        const size_t first = generated();
        game.Reel->DrawSymbol(SS, 2, 1, 0, 0, 0);
        game.Reel->DrawSymbol(SS, 2, 1, 0, 0, 0);
        EXPECT_EQ(generated() - first, sized ? 2u : 0u) << sized;
    }
}

// A static drawn for a missing movie mirrors a major symbol in the bonus only.
TEST_F(QIM229Play, AMajorStaticIsMirroredInTheBonusOnly) {
    game.MainUtility->VisibleSymbols.Grow(1).Grow(1) = M1;
    game.BonusUtility->VisibleSymbols.Grow(1).Grow(1) = M1;
    const double scale = ActiveSettings(game).horizontalSymbolScale;
    for (const bool bonus : {false, true}) {
        game.Stage = bonus ? game.BonusStage : game.MainStage;
        play.trace.clear();
        EXPECT_FALSE(game.Symbol->AnimateStatic(1, 1, "M1", false, std::nullopt, 2, 1));
        const std::vector<std::string> drawn = play.Lines({"sprite \"M1\""});
        ASSERT_THAT(drawn, SizeIs(1));
        EXPECT_THAT(drawn[0], testing::HasSubstr(fmt::format(" {} ", (bonus ? -2 : 2) * scale))) << drawn[0];
    }
    play.trace.clear();
    EXPECT_FALSE(game.Symbol->AnimateStatic(1, 1, "NoSuchSprite", false, std::nullopt, 1, 1));
    EXPECT_TRUE(play.trace.empty());
}

// The main animations' end stops the oversized win sound, unless the act leads to another stage.
TEST(QIM229Sounds, TheOversizedWinSoundStopsWithTheMainAnimationsUnlessTheActLeadsOn) {
    Play play(PackConfig("game-QIM229", "[assets.sounds]\nM1_Oversized = 5\n"));
    Game& game = play.game();
    play.Round("no-win");
    game.MainUtility->highestWin = M1;
    for (const bool leads : {false, true}) {
        game.CurrentAct().nextStageKey = leads ? std::optional<std::string>("Bonus") : std::nullopt;
        game.Stage->PlaySound("M1_Oversized", std::nullopt);
        play.trace.clear();
        game.MainStates.animate->OnStateEnd(nullptr);
        EXPECT_EQ(play.Lines({"StopSound \"M1_Oversized\""}).size(), leads ? 0u : 1u) << leads;
    }
}

// The bonus symbol's smart movie covers two by two cells of the shared art's scale.
TEST_F(QIM229Play, TheSmartMovieOfTheBonusSymbolCoversTwoByTwoCells) {
    play.Round("anticipation");
    const std::vector<std::string> smart = play.Lines({"movie \"B1Smart"});
    ASSERT_FALSE(smart.empty());
    const Settings& settings = ActiveSettings(game);
    const double scale = 2 * settings.symbolWidth / (3 * settings.symbolImageWidth);
    EXPECT_THAT(smart[0], testing::HasSubstr(fmt::format(" {} ", game.Layer("SymbolAnimation"))));
    EXPECT_THAT(smart[0], testing::HasSubstr(fmt::format(" {} ", scale))) << smart[0];
}

// With shared symbol art the smart movies play on the shared surface, where the smart drawing rewinds the loop.
TEST(QIM229Reels, WithSharedSymbolArtTheSmartMoviesPlayWhereTheirLoopIsRewound) {
    Play play(PackConfig("game-QIM229", "[layout.PRESENTATION]\nUSE_SHARED_SYMBOL_ASSETS = \"TRUE\"\n"));
    play.Round("anticipation");
    EXPECT_FALSE(play.Lines({"Slot.movie \"B1Smart"}).empty());
    EXPECT_TRUE(play.Lines({"Main.movie \"B1Smart"}).empty());
}

}  // namespace
}  // namespace rw::test
