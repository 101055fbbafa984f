#include <gmock/gmock.h>

#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM190/QIM190.h"
#include "features/CLUSTERTALLEX/ClusterTallex.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The symbol indices of the game's maths.
constexpr int B1 = 1, M3 = 4, F5 = 6;

// The trace lines that a call adds, from "draw" on.
template <class Call>
std::vector<std::string> Drawn(Play& play, Call&& call) {
    const std::size_t before = play.trace.size();
    call();
    std::vector<std::string> drawn;
    for (std::size_t line = before; line < play.trace.size(); ++line)
        drawn.push_back(play.trace[line].substr(play.trace[line].find("draw")));
    return drawn;
}

// The frames from the entry to a state to the next state's entry: [first, last).
std::pair<int, int> Visit(const Play& play, std::string_view state, int nth) {
    std::vector<std::pair<int, std::string>> entries;
    for (const std::string& line : play.trace) {
        std::istringstream words(line);
        std::string frame, time, kind, name;
        if (words >> frame >> time >> kind >> name && kind == "state") entries.emplace_back(std::stoi(frame), name);
    }
    int seen = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].second == state && ++seen == nth) return {entries[i].first, i + 1 < entries.size() ? entries[i + 1].first : INT_MAX};
    return {-1, -1};
}

int LinesWithin(const Play& play, std::pair<int, int> frames, std::string_view text) {
    int count = 0;
    for (const std::string& line : play.Lines({text}))
        if (std::stoi(line) >= frames.first && std::stoi(line) < frames.second) ++count;
    return count;
}

TEST(QIM230Settings, TheArtIsOfItsOwnSizeAndTheFourFramePiecesArePlacedByTheLayout) {
    Play play(PackConfig("game-QIM230"));
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(std::tuple(settings.symbolImageWidth, settings.symbolImageHeight), std::tuple(224.0, 192.0));
    EXPECT_EQ(std::tuple(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::tuple(224.0, 192.0));
    EXPECT_EQ(std::tuple(settings.symbolAnimationOffset.x, settings.symbolAnimationOffset.y), std::tuple(-6.0, 0.0));
    EXPECT_EQ(settings.Keys.Number("horizontalWinboxScale"), settings.symbolWidth / 224);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    const FrameOffsets& frame = settings.FindExt<ClusterSettings>()->frameOffset;
    EXPECT_EQ(std::tuple(frame.left.x, frame.left.y, frame.right.x), std::tuple(-8.0, -8.0, 204.0));
    EXPECT_EQ(std::tuple(frame.topShort.y, frame.bottomShort.x, frame.bottomShort.y), std::tuple(-8.0, -8.0, 184.0));
}

// The cells start at (190, 130), 212 by 192 apart; the pieces sit 8 pixels outside the cell. The win cycle's zoom is on in
// the layout.
TEST(QIM230Frame, TopAndBottomTakeTheShortPiecesALayerAboveTheMovies) {
    Play play(PackConfig("game-QIM230"));
    Game& game = play.game();
    WinCycle& winCycle = *game.MainStates.winCycle;
    ClusterWinCycle& frame = winCycle.Ext<ClusterWinCycle>();
    const int above = game.Layer("SymbolAnimation") + 1;
    const std::string scales = fmt::format("{} 1 ", 212.0 / 224);
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", false);
    // A single cell gets all four; the left cell of a pair its left piece and the short top and bottom ones.
    EXPECT_THAT(Drawn(play, [&] { frame.DrawBorder(1, 1, true, true, true, true); }),
                ElementsAre(HasSubstr(fmt::format("\"LeftFrame\" 182 122 {} {}", above, scales)), HasSubstr("\"RightFrame\" 394 122"),
                            HasSubstr("\"TopFrameShort\" 182 122"), HasSubstr("\"BottomFrameShort\" 182 314")));
    EXPECT_THAT(
        Drawn(play, [&] { frame.DrawBorder(2, 2, true, false, true, true); }),
        ElementsAre(HasSubstr("\"LeftFrame\" 394 314"), HasSubstr("\"TopFrameShort\" 394 314"), HasSubstr("\"BottomFrameShort\" 394 506")));
    EXPECT_THAT(Drawn(play, [&] { frame.DrawBorder(3, 2, false, true, true, true); }),
                ElementsAre(HasSubstr("\"RightFrame\" 818 314"), HasSubstr("\"TopFrameShort\" 606 314"),
                            HasSubstr("\"BottomFrameShort\" 606 506")));

    // Zoomed, the frame follows the symbol one layer higher still; during a transition it is drawn unzoomed.
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", true);
    winCycle.zoomScale = 1.5;
    const host::Point offset = winCycle.GetOffset(1, 1, 1.5, 1.5, std::nullopt);
    EXPECT_THAT(
        Drawn(play, [&] { frame.DrawBorder(1, 1, true, false, false, false); }),
        ElementsAre(HasSubstr(fmt::format("\"LeftFrame\" {} {} {} {} 1.5 ", 182 + offset.x, 122 + offset.y, above + 1, 1.5 * 212 / 224))));
    game.TransitionPlaying = true;
    EXPECT_THAT(Drawn(play, [&] { frame.DrawBorder(1, 1, true, false, false, false); }),
                ElementsAre(HasSubstr(fmt::format("\"LeftFrame\" 182 122 {} {}", above, scales))));
}

TEST(QIM230Frame, ACyclesClustersAreFramedAndTheOtherWinnersDimmed) {
    Play play(PackConfig("game-QIM230"));
    play.Round("cluster-ring");
    EXPECT_THAT(play.Lines({"Slot.movie \"TopFrameShort\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"Slot.movie \"TopFrame", "Long\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"Main.sprite \"M3DimLoop\""}), Not(IsEmpty()));
}

// Only majors are shifted to the cell's corner: the bonus symbol is not, unlike the family's.
TEST(QIM230Dim, OnlyMajorsDimLoopsSitAtTheCellsCorner) {
    Play play(PackConfig("game-QIM230"));
    Game& game = play.game();
    play.Round("no-win");
    QIM190WinCycle& winCycle = game.MainStates.winCycle->Ext<QIM190WinCycle>();
    for (const auto& [symbol, name, x, y] :
         {std::tuple{M3, "M3", 190 + 212 - 106, 130 + 192 - 96}, {B1, "B1", 402, 322}, {F5, "F5", 402, 322}}) {
        game.Utility().VisibleSymbols[2][2] = symbol;
        EXPECT_THAT(Drawn(play, [&] { winCycle.DimWinningSymbol(2, 2); }),
                    ElementsAre(HasSubstr(fmt::format("\"{}DimLoop\" {} {} {}", name, x, y, game.Layer("SymbolAnimation")))))
            << name;
    }
}

// The multipliers that a caller gives, with the added offsets that make them scale the movie, grow by the layout's
// ADD_SCALE; a call without them, or a layout without the value, draws as before.
TEST(QIM230Symbol, GivenScaleMultipliersGrowByTheLayoutsAddedScale) {
    Play play(PackConfig("game-QIM230"));
    Game& game = play.game();
    Symbol& symbol = *game.Symbol;
    const auto scales = [&](std::optional<double> multiplier) {
        const std::vector<std::string> drawn =
            Drawn(play, [&] { symbol.Animate(1, 1, "M1", false, std::nullopt, multiplier, multiplier, 0.0, 0.0); });
        return drawn.empty() ? std::string() : drawn.back();
    };
    const double plain = 212.0 / 224;
    EXPECT_THAT(scales(1), HasSubstr(fmt::format(" {} {} ", plain * 1.04, 1.04)));
    EXPECT_THAT(scales(std::nullopt), HasSubstr(fmt::format(" {} 1 ", plain)));
    game.LYT.Erase("FEATURE.ADD_SCALE");
    EXPECT_THAT(scales(1), HasSubstr(fmt::format(" {} 1 ", plain)));
}

// The first count of the meter, entering the free games, loops nothing; the count after the retrigger keeps the
// retriggering scatters looping.
TEST(QIM230Rollup, TheRetriggeringSymbolsLoopWhileTheMeterCountsUp) {
    Play play(PackConfig("game-QIM230"));
    play.Round("retrigger");
    const std::pair<int, int> entry = Visit(play, "Bonus:freeSpinMeterRollup", 1), retrigger = Visit(play, "Bonus:freeSpinMeterRollup", 2);
    ASSERT_GE(retrigger.first, 0);
    EXPECT_EQ(LinesWithin(play, {entry.first + 1, entry.second}, "Bonus.movie \"B1Loop\""), 0);
    EXPECT_GT(LinesWithin(play, {retrigger.first + 1, retrigger.second}, "Bonus.movie \"B1Loop\""), 0);
}

// At the retrigger's count it is the flag that keeps the symbols looping: cleared there, the count loops nothing.
TEST(QIM230Rollup, OnlyAJustRetriggeredBonusLoopsItsSymbolsWhileTheMeterCountsUp) {
    for (const bool retriggered : {true, false}) {
        Play play(PackConfig("game-QIM230"));
        play.Enter("retrigger", "Bonus:freeSpinMeterRollup");
        while (play.session.StateName() == "Bonus:freeSpinMeterRollup") play.session.Step();
        ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
        play.game().BonusUtility->justRetriggered = retriggered;
        const std::size_t from = play.trace.size();
        while (play.session.StateName() == "Bonus:freeSpinMeterRollup") play.session.Step();
        const auto loops = std::count_if(play.trace.begin() + from, play.trace.end(),
                                         [](const std::string& line) { return line.find("Bonus.movie \"B1Loop\"") != std::string::npos; });
        EXPECT_EQ(loops > 0, retriggered);
    }
}

// Landings sound their reel stops from the shared assets, panned across the reels; the scatters' bonus stops stay the
// stage's.
TEST(QIM230Tumbler, ReelStopsSoundFromTheSharedAssets) {
    Play play(PackConfig("game-QIM230"));
    play.Round("bonus");
    EXPECT_THAT(play.Lines({"Main.PlaySound \"ReelStop"}), IsEmpty());
    for (const auto& [reel, pan] : {std::pair{1, "-1"}, {2, "-0.5"}, {3, "0"}, {4, "0.5"}, {5, "1"}})
        EXPECT_THAT(play.Lines({Cat("Slot.PlaySound \"ReelStop", reel, "\" pan=", pan)}), Not(IsEmpty())) << reel;
    EXPECT_THAT(play.Lines({"Main.PlaySound \"BonusStop3\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"console Playing Smart from Tumbler"}), Not(IsEmpty()));
}

}  // namespace
}  // namespace rw::test
