// The game QIM103 on the development host: its own drawing of the reels' statics, which leaves the royal symbols undrawn,
// the bonus win sound that follows the act's wilds, and the bonus win cycle's award drawn under a transition unmarked.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int M1 = 2, F9 = 10, WW = 0, W2 = 13, M3 = 4;

// The sprite draws of one call, as the trace writes them after the asset's name: "<x> <y> <layer> <sx> <sy> <tint> <source>".
std::vector<std::string> Draws(Play& play, int symbol, int segment, double symbolOffset) {
    play.trace.clear();
    play.game().Reel->DrawSymbol(symbol, 1, segment, 0, 0, symbolOffset);
    std::vector<std::string> draws;
    for (const std::string& line : play.Lines({"Main.sprite"})) draws.push_back(line.substr(line.find('"', line.find('"') + 1) + 2));
    return draws;
}

// Cells of 224 pixels from y 85 with images of 256: a symbol 30% above the window shows its lower 70% at the window's top.
TEST(QIM103, StaticsAreCutAtTheWindowAndRoyalsAreNeverDrawn) {
    Play play(PackConfig("game-QIM103"));
    EXPECT_THAT(Draws(play, M1, 2, 0), ElementsAre("160 309 -10 0.875 0.875 - - -"));
    EXPECT_THAT(Draws(play, M1, 1, -0.3), ElementsAre("160 85 -10 0.875 0.875 - 0,76,256,256 -"));
    EXPECT_THAT(Draws(play, M1, 3, 1), ElementsAre("160 757 -10 0.875 0.875 - 0,0,0,0 -")) << "wholly below: an empty source";
    for (const auto& [segment, offset] : {std::pair{2, 0.0}, {1, -0.5}, {3, 0.5}, {3, 1.0}})
        EXPECT_THAT(Draws(play, F9, segment, offset), IsEmpty()) << segment << " " << offset;
    play.game().Event->Trigger("RefreshLayout");
    EXPECT_THAT(Draws(play, F9, 2, 0), IsEmpty()) << "a layout refresh keeps the game's drawer";
}

// With a table of symbol offsets, even one without the sprite, the layout's sprite properties are not read; without one they
// place the sprite and make it oversized, cut by its offset at the window's top.
TEST(QIM103, SpritePropertiesPlaceASpriteOnlyWithoutSymbolOffsets) {
    Play play(PackConfig("game-QIM103", "[layout.SPRITE_SIZES.M1.All]\nXOFFSET = \"10\"\nYOFFSET = \"20\"\n"));
    Settings& settings = ActiveSettings(play.game());
    ASSERT_FALSE(settings.symbolOffsets.empty());
    ASSERT_FALSE(settings.symbolOffsets.contains("M1"));
    EXPECT_THAT(Draws(play, M1, 2, 0), ElementsAre("160 309 -10 0.875 0.875 - - -"));
    settings.symbolOffsets.clear();
    EXPECT_THAT(Draws(play, M1, 2, 0), ElementsAre("170 329 -10 0.875 0.875 - - -"));
    EXPECT_THAT(Draws(play, M1, 1, -0.3), ElementsAre("170 85 -10 0.875 0.875 - 0,56,236,216 -"));
}

host::Award AwardOf(int type, std::initializer_list<host::Cell> cells) {
    host::Award award;
    award.type = type;
    award.involved = cells;
    return award;
}

// In the bonus the whole act's wilds choose the sound: the locking wild, then any other wild as 13, then the award's own.
TEST(QIM103, TheBonusWinSoundFollowsTheActsWilds) {
    Play play(PackConfig("game-QIM103"));
    Game& game = play.game();
    play.Round("no-win");
    ParseAwards& main = *game.MainUtility->parseAwards;
    game.Utility().VisibleSymbols[1][2] = WW;
    game.Utility().CurrentAward = 1;
    ParseAwards::Awards withWild{AwardOf(M3, {{0, 1}, {1, 1}})};
    EXPECT_EQ(main.GetWinningSymbolSoundType(withWild), M3) << "the main stage's choice stays";

    game.Stage = game.BonusStage;
    StageUtility& bonus = game.Utility();
    bonus.VisibleSymbols[1][1] = M3, bonus.VisibleSymbols[2][2] = WW, bonus.VisibleSymbols[3][2] = W2;
    const host::Award plain = AwardOf(M3, {{0, 0}, {3, 0}}), locking = AwardOf(M3, {{0, 0}, {1, 1}}), other = AwardOf(M1, {{2, 1}});
    const struct {
        ParseAwards::Awards awards;
        int current, sound;
    } cases[] = {{{plain, locking}, 1, WW}, {{other, plain}, 2, W2}, {{other, locking}, 1, WW}, {{plain, plain}, 2, M3}};
    for (const auto& c : cases) {
        bonus.CurrentAward = c.current;
        ParseAwards::Awards awards = c.awards;
        EXPECT_EQ(game.BonusUtility->parseAwards->GetWinningSymbolSoundType(awards), c.sound) << c.sound;
    }
}

int drawn = 0, marked = 0;

// Under a transition the bonus win cycle draws the current award, and marks no cells; past the act's awards it draws nothing.
TEST(QIM103, TheBonusWinCycleDrawsItsAwardUnderATransitionUnmarked) {
    Play play(PackConfig("game-QIM103"));
    Game& game = play.game();
    play.Start("bonus-wilds");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    WinCycle& winCycle = *game.BonusStates.winCycle;
    winCycle.DrawAward = [](WinCycle&, const Award&) { ++drawn; };
    winCycle.MarkWinningSegments = [](WinCycle&, const Award*) { ++marked; };
    game.Utility().CurrentAward = 1;
    winCycle.TransitionCallback();
    EXPECT_EQ(drawn, 1);
    game.Utility().CurrentAward = game.CurrentAct().awards.size() + 1;
    winCycle.TransitionCallback();
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(marked, 0);
    EXPECT_FALSE(play.Lines({"Bonus.PlaySound \"WW\""}).empty()) << "the locking wild's sound in the first free spin";
}

}  // namespace
}  // namespace rw::test
