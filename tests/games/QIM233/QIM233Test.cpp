// The game QIM233 on the development host: the clipped scatter's longer cut, the animation's rewound movies and the win
// sound after a transform.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/Transition/Components.h"
#include "common/TransitionState.h"
#include "families/QIM165/QIM165.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

constexpr int HP1 = 1, Scatter = 11;

struct QIM233 : Play {
    QIM233() : Play(PackConfig("game-QIM233")) {
        for (int frame = 0; frame < 5; ++frame) session.Step();
    }
};

// A scatter cut by the window's top edge shows 10 more pixels at the bottom of its cut; another symbol cut alike, and a
// scatter drawn whole, keep the earlier answer.
TEST(QIM233Reel, AClippedScatterShowsTenMorePixelsAtItsBottom) {
    QIM233 play;
    play.Round("no-win");
    Game& game = play.game();
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.Cell(2, 1);
    struct Case {
        int symbol;
        double y;
        std::optional<double> extra;
    };
    for (const Case& each : {Case{Scatter, cell.y - settings.symbolHeight / 2, 10.0}, Case{HP1, cell.y - settings.symbolHeight / 2, 0.0},
                             Case{Scatter, cell.y, std::nullopt}}) {
        game.MainUtility->VisibleSymbols[2][1] = HP1;
        const SourceCut plain = game.Reel->GetSourceRect(cell.x, each.y, 2, 1, false, {}, 1, 0);
        game.MainUtility->VisibleSymbols[2][1] = each.symbol;
        const SourceCut cut = game.Reel->GetSourceRect(cell.x, each.y, 2, 1, false, {}, 1, 0);
        ASSERT_EQ(cut.source.has_value(), each.extra.has_value()) << each.symbol << " " << each.y;
        if (!cut.source) continue;
        EXPECT_EQ(cut.source->bottom, plain.source->bottom + *each.extra) << each.symbol;
        EXPECT_EQ(cut.source->top, plain.source->top);
        EXPECT_EQ(cut.source->Width(), plain.source->Width());
    }
}

// The animation's start rewinds the win movies that it lists, part-played ones included, and keeps none listed for its end.
TEST(QIM233Animate, TheAnimationStartsWithItsMoviesRewound) {
    QIM233 play;
    play.Round("transform");
    Game& game = play.game();
    Animate& animate = *game.MainStates.animate;
    game.Utility().SymbolAttr()[2][1].animatedWin = true;
    const std::optional<std::string> movie = animate.GetMovieForPosition(2, 1);
    ASSERT_TRUE(movie);
    GameStage& stage = *game.Stage;
    for (int frame = 0; frame < 10; ++frame) {
        stage.DrawMovie(*movie, 0, 0, 0, 1, 1);
        play.session.Step();
    }
    ASSERT_GT(stage.GetMovieTime(*movie), 0);
    animate.OnStateStart(nullptr);
    EXPECT_EQ(stage.GetMovieTime(*movie), 0) << *movie;
    EXPECT_THAT(animate.MoviesToRewind, IsEmpty());
}

// A pending transform gives its stacked symbol to a wild win (no symbol) or to its plain major's win, once.
TEST(QIM233ParseAwards, TheStackedSymbolSoundsForTheFirstChoiceOnly) {
    QIM233 play;
    play.Round("no-win");
    Game& game = play.game();
    ParseAwards& parse = *game.MainUtility->parseAwards;
    game.MainUtility->CurrentAward = 1;
    struct Case {
        int earlier;
        std::optional<int> stacked;
        int answer;
    };
    for (const Case& each : {Case{2, 14, 14}, Case{0, 17, 17}, Case{3, 14, 3}, Case{0, std::nullopt, 0}}) {
        List<host::Award> awards{host::Award{.type = each.earlier}};
        CurrentTransform(game).highestSymbol = each.stacked;
        EXPECT_EQ(parse.GetWinningSymbolSoundType(awards), each.answer) << each.earlier;
        EXPECT_FALSE(CurrentTransform(game).highestSymbol);
        EXPECT_EQ(parse.GetWinningSymbolSoundType(awards), each.earlier) << each.earlier;
    }
}

// The intro's and the math screen's texts fade by the layout's times as they stand when drawn: the family's would keep the
// times that stood when the transitions were made.
TEST(QIM233Transitions, TheTextsFadeByTheLayoutsTimesAsTheyStand) {
    QIM233 play;
    Game& game = play.game();
    for (const auto& [transition, key] : {std::pair{"TransitionIntro", "INTRO_FONT_FADEIN"}, {"Mathscreen", "OUTRO_FONT_FADEIN"}}) {
        game.LYT.Set(Cat("PRESENTATION.TRANSITION.", key), 0.9);
        TransitionState& state = game.TransitionStates.Find(transition)->As<TransitionState>();
        ASSERT_EQ(state.Components.size(), 3) << transition;
        EXPECT_EQ(state.Components[2]->As<AlphaBlendComponent>().KeyFrames[0].Get(game), 0.9) << transition;
    }
}

}  // namespace
}  // namespace rw::test
