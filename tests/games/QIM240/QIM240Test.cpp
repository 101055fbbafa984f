// The game QIM240 on the development host: the fades under its expansions, the layers of its cascading movies, the banner
// after them, its ways back from the free games, its reel dim on phones and its settings.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Debug.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "features/EXPANDINGWILDS/ExpandingWilds.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

constexpr std::string_view Feature = "Main:ExpandingWildsFeature";

// A layer between the platform's reel dim and the game's, with a dim of its own.
void DrawOtherDim(PlatformUI& self, int layer) {
    self.game.Slot->DrawSprite("OtherDim", 0, 0, layer, {}, nullptr, 1, 1);
}
const Module otherDim{"games/QIM240DIM", "Platform/Mobile/UIRender",
                      [](Game& game) { game.Platform->UI->DrawDimOnReelArea = DrawOtherDim; }};

struct QIM240 : Play {
    explicit QIM240(const std::string& extra = {}, std::string_view platform = "PROTOTYPE/VRX", const std::string& id = "game-QIM240")
        : Play(PackConfig(id, extra), platform) {
        for (int frame = 0; frame < 5; ++frame) session.Step();
    }
    const ExpansionFade& Fade(int reel, int segment) { return game().Utility().SymbolAttr()[reel][segment].Ext<ExpansionFade>(); }
    // The main stage's copy of the state, which runs.
    ExpandingWildsState& Running() { return game().MainStates.Find("ExpandingWildsFeature")->As<ExpandingWildsState>(); }
    double FeatureStart() { return Running().startTime; }
    // The layers that the frame drew the movie on.
    std::vector<int> LayersOf(std::string_view movie, int frame) const {
        std::vector<int> layers;
        for (const std::string& line : Lines({Cat("movie \"", movie, "\"")})) {
            std::istringstream words(line);
            std::string at, time, kind, surface, name;
            double x = 0, y = 0;
            int layer = 0;
            if (words >> at >> time >> kind >> surface >> name >> x >> y >> layer && std::stoi(at) == frame) layers.push_back(layer);
        }
        return layers;
    }
};

// A wild on reel 4 fades its own cell and the two that its movie covers, by their distance from it, from the same start:
// with one wild there is nothing to wait for, whether the movies cascade or not.
TEST(QIM240Fades, TheCellsUnderAWildFadeByTheirDistanceFromItsOwnCellOn) {
    for (const std::string_view cascade : {"TRUE", "FALSE"}) {
        QIM240 play(fmt::format("[layout.GAME_FEATURE.EXPANDING_WILDS_CONFIG]\nCASCADE_EXPANSION_MOVIES = \"{}\"\n", cascade));
        ASSERT_TRUE(play.Enter("expand", Feature)) << cascade;
        struct Case {
            int reel;
            double start;
        };
        for (const Case& each : {Case{4, 0.5}, Case{3, 0.1}, Case{2, 0.2}}) {
            const ExpansionFade& fade = play.Fade(each.reel, 2);
            EXPECT_TRUE(fade.fade) << each.reel;
            EXPECT_DOUBLE_EQ(fade.fadeStart, play.FeatureStart() + each.start) << each.reel << " " << cascade;
            EXPECT_DOUBLE_EQ(fade.fadeEnd, 0.3) << each.reel;
        }
        EXPECT_FALSE(play.Fade(5, 2).fade);
        EXPECT_FALSE(play.Fade(4, 1).fade);
    }
}

// A trigger that the pack grows down its reel (its record on row 1 of reel 4) still fades the cells along the record's row,
// from its reel to the expansion's end, and no other cell of its reel.
TEST(QIM240Fades, AVerticalTriggersCellsFadeAlongItsRecordsRow) {
    QIM240 play(
        "[layout.GAME_FEATURE.EXPANDING_WILDS_CONFIG]\nTYPE = \"VERTICAL\"\n"
        "[layout.GAME_FEATURE.EXPANDING_WILDS_CONFIG.VERTICAL]\nDIRECTION = \"VERTICAL\"\n");
    ASSERT_TRUE(play.Enter("expand", Feature));
    const Expansion& expansion = *play.Running().Expansions[1];
    ASSERT_TRUE(expansion.Vertical);
    ASSERT_EQ(expansion.MoviePositions.size(), 1);
    ASSERT_EQ(std::pair(expansion.MoviePositions[1].StartReel, expansion.EndReel), std::pair(4, 2));
    for (const auto& [reel, segment, fades] : {std::tuple{4, 1, true}, {3, 1, true}, {2, 1, true}, {4, 2, false}, {4, 4, false}})
        EXPECT_EQ(play.Fade(reel, segment).fade, fades) << reel << "," << segment;
}

// Three wilds, one movie after another: every cell of a later wild waits the movie of the wild before it once more than the
// cell before it, on an offset that the wilds share: D1 for the second wild's first cell, 2·D1 for its second, and so on.
TEST(QIM240Fades, CascadingWildsWaitForTheMovieBeforeThemOnceACell) {
    QIM240 play;
    ASSERT_TRUE(play.Enter("cascade", Feature));
    Game& game = play.game();
    const Expansion& expansion = *play.Running().Expansions[1];
    const List<MoviePosition>& wilds = expansion.MoviePositions;
    ASSERT_EQ(wilds.size(), 3);
    const std::map<int, double> startByDistance{{0, 0.5}, {1, 0.1}, {2, 0.2}, {3, 0.3}};
    std::vector<int> cells;
    double wait = 0;
    for (int index = 1; index <= wilds.size(); ++index) {
        const double before = index > 1 ? game.Stage->GetMovieDuration(AssetName(game, *wilds[index - 1].Asset)) : 0;
        cells.push_back(0);
        for (const CoveredCell& cell : CoveredCells(game, expansion, wilds[index], true)) {
            wait += before;
            ++cells.back();
            EXPECT_DOUBLE_EQ(play.Fade(cell.reel, cell.segment).fadeStart,
                             play.FeatureStart() + wait + startByDistance.at(wilds[index].StartReel - cell.reel))
                << index << " reel " << cell.reel;
        }
    }
    // Wilds on reels 2, 4 and 5 grow to reel 2: one cell, three, then four; the movies before the last two last 0.6 s and 1 s.
    EXPECT_THAT(cells, testing::ElementsAre(1, 3, 4));
    EXPECT_DOUBLE_EQ(wait, 3 * 0.6 + 4 * 1);
}

// While the second movie plays on the expanding-wilds layer, the first holds its last frame under it on the animation layer.
TEST(QIM240Cascade, AHeldMovieLiesUnderThePlayingOne) {
    QIM240 play;
    ASSERT_TRUE(play.Enter("cascade", Feature));
    Game& game = play.game();
    Expansion& expansion = *play.Running().Expansions[1];
    for (int frame = 0; frame < 600 && expansion._currentAssetIndex < 2; ++frame) play.session.Step();
    ASSERT_EQ(expansion._currentAssetIndex, 2);
    play.session.Step();
    const int frame = std::stoi(play.trace.back());
    EXPECT_THAT(play.LayersOf(AssetName(game, *expansion.MoviePositions[1].Asset), frame),
                testing::ElementsAre(game.Layer("SymbolAnimation")));
    EXPECT_THAT(play.LayersOf(AssetName(game, *expansion.MoviePositions[2].Asset), frame),
                testing::ElementsAre(game.Layer("ExpandingWilds")));
}

// Without held movies, a completed movie's cells loop a movie of their own while the later ones play: the one for its size on
// the movie's cell, or the single loop on every cell that it covered; each starts again when it ends.
TEST(QIM240Cascade, CompletedMoviesGiveWayToTheirLoops) {
    struct Case {
        std::string config;
        std::map<std::string, int> drawn;
        std::string firstLoop;
        bool vertical = false;
    };
    // The first wild grows no further than its own cell (reel 2), the second from reel 4 to reel 2. The game's cascade lays
    // the one loop along the row even on a record marked vertical, which the pack's would lay down the reel.
    for (const Case& each : {Case{"game-QIM240-postloop", {{"ExpandLoop0", 1}, {"ExpandLoop2", 1}}, "ExpandLoop0"},
                             Case{"game-QIM240-postloopsingle", {{"ExpandLoop", 4}}, "ExpandLoop"},
                             Case{"game-QIM240-postloopsingle", {{"ExpandLoop", 4}}, "ExpandLoop", true}}) {
        QIM240 play({}, "PROTOTYPE/VRX", each.config);
        ASSERT_TRUE(play.Enter("cascade", Feature)) << each.config;
        Expansion& expansion = *play.Running().Expansions[1];
        expansion.Vertical = each.vertical;
        for (int frame = 0; frame < 600 && expansion._currentAssetIndex < 3; ++frame) play.session.Step();
        ASSERT_EQ(expansion._currentAssetIndex, 3) << each.config;
        play.session.Step();
        const int frame = std::stoi(play.trace.back());
        for (const auto& [movie, times] : each.drawn) EXPECT_EQ(play.LayersOf(movie, frame).size(), times) << each.config << " " << movie;
        EXPECT_THAT(play.LayersOf(AssetName(play.game(), *expansion.MoviePositions[1].Asset), frame), IsEmpty()) << each.config;
        // The first loop has played through the whole second movie, four times its length, and is never left at its end.
        EXPECT_FALSE(play.game().Stage->MovieIsDone(each.firstLoop)) << each.config;
    }
}

// The expansions end, played out or cut short by a spin press, with the banner area free on "Logo": shown where the list
// has it, and where it has none (the lists here have "LogoBanner") the banner manager, with warnings on, says so and stays
// where it was.
TEST(QIM240Banners, TheExpansionsEndOnTheLogoUnfrozen) {
    for (const bool press : {false, true})
        for (const bool listed : {false, true}) {
            QIM240 play;
            ASSERT_TRUE(play.Enter("expand", Feature));
            BannerManager& banners = *play.game().BannerManager;
            if (listed) banners.Current().push_back({.tag = "Logo", .enabled = false});
            banners.frozen = true;
            play.game().Debug->Flags.SuppressAssetWarnings = false;
            const std::string before = banners.Current()[banners.currentBanner].tag;
            if (press) play.Press();
            for (int frame = 0; frame < 600 && play.session.StateName() == Feature; ++frame) play.session.Step();
            play.session.Step();
            EXPECT_EQ(banners.Current()[banners.currentBanner].tag, listed ? "Logo" : before) << press << listed;
            EXPECT_FALSE(banners.frozen) << press << listed;
            EXPECT_EQ(play.Lines({"BannerManager.GoTo(): Banner \"Logo\" does not exist for stage \"Main\"!"}).size(), listed ? 0 : 1)
                << press << listed;
        }
}

// The way back from the free games ends at OUTRO_TRANS_DURATION, before its movie does, with the movie faded out.
TEST(QIM240Transitions, TheWayBackEndsAtItsTimeWithItsMovieFadedOut) {
    QIM240 play;
    Game& game = play.game();
    const auto isWayBack = [&](const std::string& state) {
        for (const std::string_view name : {"Mathscreen", "BonusComplete"})
            if (state.ends_with(Cat(":", game.TransitionStates.Find(name)->Name))) return true;
        return false;
    };
    play.Start("bonus");
    for (int frame = 0; frame < 40000 && !isWayBack(play.session.StateName()); ++frame) play.session.Step();
    ASSERT_TRUE(isWayBack(play.session.StateName()));
    const double start = game.Now();
    while (isWayBack(play.session.StateName())) play.session.Step();
    EXPECT_NEAR(game.Now() - start, 1.8, 0.05);
    EXPECT_LT(1.8, game.Stage->GetMovieDuration("BonusToMathscreen"));
}

// Either way back fades its own movie, on the layer TransitionFromBonus, by the OUTRO_TRANS times: in over half a second,
// out from 1.3 s to 1.8 s.
TEST(QIM240Transitions, TheWaysBackFadeTheirMovieByTheLayoutsTimes) {
    QIM240 play;
    Game& game = play.game();
    for (const auto& [name, movie] : {std::pair{"Mathscreen", "BonusToMathscreen"}, {"BonusComplete", "BonusComplete"}}) {
        TransitionState& state = *game.TransitionStates.Slot<TransitionState>(name);
        AlphaBlendComponent& blend = state.Components[1]->As<AlphaBlendComponent>();
        std::vector<double> times;
        for (const Number& time : blend.KeyFrames) times.push_back(time.Get(game).value_or(-1));
        EXPECT_THAT(times, testing::ElementsAre(0, 0.5, 1.3, 1.8)) << name;
        EXPECT_FALSE(blend.LoopBlending.IsSet(game));
        Component& shown = blend.Innermost();
        EXPECT_EQ(shown.GetAsset(), movie);
        EXPECT_EQ(shown.GetLayer(0), game.Layer("TransitionFromBonus"));
    }
}

// On phones the reel dim of the animation and the win cycle lies at ReelFade.
TEST(QIM240Mobile, TheReelDimIsAtReelFadeWhateverLayerIsAsked) {
    // With a layer before the game's that draws a dim of its own, the game's dim still is the plain one: it replaces, not wraps.
    for (const bool earlier : {false, true}) {
        QIM240 play(
            earlier
                ? R"(layers = ["common", "features/EXPANDINGWILDS", { layer = "families/QIM176", only = ["344443_SETTINGS"] }, "games/QIM240DIM", "games/QIM240"])"
                : "",
            "SMARTPHONE/VRX");
        Game& game = play.game();
        game.Platform->UI->DrawDimOnReelArea(game.Layer("SymbolAnimation"));
        ASSERT_THAT(play.Lines({"\"common_Dim\""}), Not(IsEmpty())) << earlier;
        EXPECT_THAT(play.Lines({"\"common_Dim\""}).back(), testing::HasSubstr(Cat(" ", game.Layer("ReelFade"), " "))) << earlier;
        EXPECT_THAT(play.Lines({"\"OtherDim\""}), IsEmpty()) << earlier;
    }
}

// The outer reels sit exactly half a cell lower, the dividers run along the rows of reel 2, the gaps are whole pixels, and the
// record has no points that the layout's scenes do not give.
TEST(QIM240Settings, TheOuterReelsSitHalfACellLower) {
    QIM240 play("[layout.DIVIDER]\nWIDTH = \"4.5\"\nHEIGHT = \"2.5\"\n");
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(std::pair(settings.dividerWidth, settings.dividerHeight), std::pair(4.0, 2.0));
    const double top = settings.reelStripStart.y, height = settings.symbolHeight;
    for (const int reel : {1, 6}) EXPECT_DOUBLE_EQ(settings.Cell(reel, 1).y, top + height / 2) << reel;
    for (const int reel : {2, 3, 4, 5}) EXPECT_DOUBLE_EQ(settings.Cell(reel, 1).y, top) << reel;
    ASSERT_EQ(settings.dividerY.size(), 4);
    EXPECT_DOUBLE_EQ(settings.dividerY[4], settings.Cell(2, 4).y - settings.dividerHeight);
    EXPECT_FALSE(settings.leftGauge || settings.informationMeter || settings.creditsSummary);
    EXPECT_EQ(settings.Keys.Number("EWImageWidth"), 354);
}

// On a layout drawn at half the design screen's width, the movie scale is read by the position queries, as the template
// reads it, and doubles across; the win-box scale is a real and stays as written.
TEST(QIM240Settings, TheMovieScaleIsReadAsPositionsAndTheWinBoxScaleAsReals) {
    const std::string scales = "[layout.SYMBOL_ANIM_SCALE]\nX = \"0.5\"\nY = \"0.75\"\n[layout.WINBOXSCALE]\nX = \"0.5\"\nY = \"0.75\"\n";
    for (const double across : {1.0, 2.0}) {
        Play play(PackConfig("game-QIM240", fmt::format("layout_scale = [{}, 1]\n{}", across, scales)));
        const Settings& settings = *play.game().Settings2;
        EXPECT_EQ(settings.symbolAnimationScale, (Point{0.5 * across, 0.75})) << across;
        EXPECT_EQ(settings.winboxScale, (Point{0.5, 0.75})) << across;
    }
}

}  // namespace
}  // namespace rw::test
