#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM151/QIM151.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The text and letter spacing of every string the shared assets draw.
struct Drawn {
    std::string font, text;
    double spacing = 0;
};
std::vector<Drawn> drawn;

void Record(Previous<&Surface::DrawString>, Surface&, std::string_view font, std::string_view text, double, double, int, Align, const Tint&,
            std::optional<double>, std::optional<double>, const StringOptions& options) {
    drawn.push_back({std::string(font), std::string(text), options.spacing});
}

// The lit and dim credit of one cell, drawn by the game's member, on a build scaled by `bridge` (none for unscaled).
std::vector<Drawn> DrawCredit(const std::string& bridge) {
    Play play(PackConfig("game-QIM151", bridge));
    Game& game = play.game();
    host::Act act;
    for (int cell = 1; cell <= 19; ++cell) act.optionsList.push_back(100 * cell);
    QIM151::GlobalsOf(game).actData = act;
    QIM151::PickBonus& pick = QIM151::PickBonusOf(game);
    drawn.clear();
    game.Slot->DrawString.Wrap(Record);
    pick.drawRevealedFont(2, 1, "PBLit");
    pick.drawRevealedFont(2, 1, "PBDim");
    return drawn;
}

TEST(QIM151RevealedCredit, TheLettersCloseByTwentyPixelsOverTheBridgeScale) {
    for (const auto& [bridge, spacing] :
         std::vector<std::pair<std::string, double>>{{"", -20}, {"xbridge = 2", -10}, {"xbridge = 0.5", -40}}) {
        const std::vector<Drawn> credits = DrawCredit(bridge);
        ASSERT_EQ(credits.size(), 2u) << bridge;
        EXPECT_EQ(credits[0].font, "PBLit3");
        EXPECT_EQ(credits[1].font, "PBDim3");
        EXPECT_EQ(credits[0].text, credits[1].text);
        for (const Drawn& credit : credits) EXPECT_DOUBLE_EQ(credit.spacing, spacing) << bridge;
    }
}

}  // namespace
}  // namespace rw::test
