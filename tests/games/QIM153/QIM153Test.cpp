#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Transition/ChoiceChain.h"
#include "families/QIM098/SmartReelOverlays.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

TEST(QIM153, TheSettingsCarryFiveChoiceAreasAndMoviesOfTheCellsHeight) {
    Play play(PackConfig("game-QIM153"));
    Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(224.0, 168.0));
    EXPECT_TRUE(settings.animationsShouldScale);
    EXPECT_FALSE(settings.animationsLayout);
    const List<ChoiceArea>& areas = settings.Ext<ChoiceSettings>().PickActivator;
    ASSERT_EQ(areas.size(), 5);
    EXPECT_EQ(std::tuple(areas[5].left, areas[5].bottom, areas[5].alpha), std::tuple(1100.0, 650.0, std::optional<double>()));
}

host::Color Red(GameStage&, int) {
    return {1, 1, 0, 0};
}

// Payline awards are white in the main win cycle, and the return from the bonus asks it; the free games' copy keeps the
// payline's colour.
TEST(QIM153, MainAwardsAreWhiteAndBonusAwardsKeepTheirColours) {
    Play play(PackConfig("game-QIM153"));
    Game& game = play.game();
    game.Stage->GetPaylineColor = Red;
    host::Award award;
    award.paylines = {3};
    EXPECT_EQ(game.MainStates.winCycle->GetAwardColor(award), std::optional(host::Color{1, 1, 1, 1}));
    EXPECT_EQ(game.BonusStates.winCycle->GetAwardColor(award), std::optional(host::Color{1, 1, 0, 0}));
}

// The minor jackpot's symbols land from reel 1 on, before either scatter reel comes to rest: while progressives are on,
// neither shows an overlay, and the anticipation loop is not started by their landings; off, both do.
TEST(QIM153Play, ALandedProgressiveHoldsBackEveryLaterOverlay) {
    for (const bool progressives : {true, false}) {
        Play play(PackConfig("game-QIM153"));
        Game& game = play.game();
        play.session.Step();
        game.PROGRESSIVE_ENABLED = progressives;
        play.Round("progressive");
        const bool shown = !play.Lines({"movie \"SmartReelIntroOverlay1\""}).empty();
        EXPECT_EQ(shown, !progressives) << progressives;
        EXPECT_EQ(!play.Lines({"movie \"SmartReelIntroOverlay2\""}).empty(), !progressives) << progressives;
        EXPECT_EQ(game.Ext<SmartReelOverlays>().BonusSymbolCount, progressives ? 0 : 2) << progressives;
    }
}

}  // namespace
}  // namespace rw::test
