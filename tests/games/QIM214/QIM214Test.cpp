// The game QIM214 on the development host: its banner lists and drawing, the smart movies' change from intro to loop, the
// resting symbols with their neighbours, and the choice into the free games.
#include <gmock/gmock.h>

#include <sstream>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "tests/devhost/RowsDrawn.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<std::string> Tags(const BannerList& list) {
    std::vector<std::string> tags;
    for (const Banner& banner : list) tags.push_back(Cat(banner.tag, banner.enabled ? "" : " off"));
    return tags;
}

TEST(QIM214, TheBannerListsHaveNoPickBanner) {
    Play play(PackConfig("game-QIM214"));
    BannerManager& banners = *play.game().BannerManager;
    EXPECT_THAT(Tags(banners.MainBanners),
                ElementsAre("LogoBanner", "YouChooseBanner", "3InitiatesBanner", "FGAwardedBanner off", "MultiplierBanner off"));
    EXPECT_THAT(Tags(banners.BonusBanners), ElementsAre("LogoBanner", "AllWinsBanner", "FGMultiplierBanner off"));
}

// The count as the banner drawing writes it: the surface, font, text, point, alignment and scale.
std::vector<std::string> counts;
void RecordCount(Previous<&Surface::DrawString>, Surface& self, std::string_view font, std::string_view text, double x, double y, int,
                 Align alignment, const Tint&, std::optional<double> scaleX, std::optional<double> scaleY, const StringOptions&) {
    counts.push_back(fmt::format("{} {} {} {} {} {} {} {}", &self == self.game.Slot.get() ? "Slot" : "Stage", font, text, x, y,
                                 static_cast<int>(alignment), scaleX.value_or(1), scaleY.value_or(1)));
}

// The banner drawn with the manager in this state, and the count: "" where nothing is.
struct BannerDraw {
    std::string sprite, movie, count;
    bool operator==(const BannerDraw&) const = default;
};
std::ostream& operator<<(std::ostream& out, const BannerDraw& d) {
    return out << "{" << d.sprite << " | " << d.movie << " | " << d.count << "}";
}

BannerDraw DrawBanner(Play& play, bool animated, bool frozen, double alpha, int count) {
    BannerManager& banners = *play.game().BannerManager;
    banners.Current()[1].animated = animated;
    banners.currentBanner = 1;
    banners.frozen = frozen;
    banners.alpha = alpha;
    banners.WIN_BANNER_QTY = count;
    play.trace.clear();
    counts.clear();
    banners.Draw();
    const auto drawn = [&](std::string_view kind) {
        const std::vector<std::string> lines = play.Lines({Cat("Main.", kind, " \"LogoBanner\"")});
        return lines.empty() ? std::string() : lines.back().substr(lines.back().find("\" ") + 2);
    };
    return {drawn("sprite"), drawn("movie"), counts.empty() ? "" : counts.back()};
}

// Banners are drawn at scale 1 at the banner point, a sprite at the manager's fade as it is (1 while held); the count goes
// to the banner-text point, centred on its height at the text's scale, on the shared assets where they have the font and
// else on the stage.
TEST(QIM214, BannersAndTheirCountAreDrawnAtTheSettingsPoints) {
    for (const std::string_view fontOn : {"Slot", "Stage"}) {
        Play play(PackConfig("game-QIM214", Cat("[layout.BANNER_TEXT]\nX = \"700\"\nY = \"40\"\nSCALE = \"0.5\"\n",
                                                "[assets.movies]\nLogoBanner = [1040, 120, 2]\n",
                                                fontOn == "Slot" ? "[assets.Slot.fonts]\nBanner = true\n" : "")));
        Game& game = play.game();
        play.session.Step();
        game.Slot->DrawString.Wrap(RecordCount);
        game.Stage->DrawString.Wrap(RecordCount);
        const std::string layer = Cat(game.Layer("Banners"));
        const std::string count = Cat(fontOn, " Banner 12 700 40 ", static_cast<int>(Align::VCenter), " 0.5 0.5");
        EXPECT_EQ(DrawBanner(play, false, false, 1.4, 0), (BannerDraw{Cat("0 0 ", layer, " 1 1 1.4,1,1,1 - -"), "", ""}));
        EXPECT_EQ(DrawBanner(play, false, true, 0.3, 12), (BannerDraw{Cat("0 0 ", layer, " 1 1 1,1,1,1 - -"), "", count}));
        EXPECT_EQ(DrawBanner(play, true, false, 0.3, 12), (BannerDraw{"", Cat("0 0 ", layer, " 1 1 - - -"), ""}));
    }
}

// With a window that shows a cell beyond each edge: the symbol above each reel comes before the reel's cells, which cover
// it, and the one below after them; one marked hidden by a super symbol above the window is left out, and a reel without
// neighbours draws its own cells alone.
TEST(QIM214, EveryReelDrawsItsNeighboursAboveFirstAndBelowLast) {
    Play play(PackConfig("game-QIM214", "[layout.SPINNER.CUTOFF_WINDOW_OFFSET]\nTOP = \"-224\"\nBOTTOM = \"224\"\n"));
    Game& game = play.game();
    play.Round("no-win");
    VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    visible.Above[3].clear();
    visible.Below[3].clear();
    game.HiddenSSTable[2][-1] = true;
    const std::map<double, std::vector<double>> rows = RowsDrawn(play);
    ASSERT_THAT(rows, SizeIs(5));
    auto reel = rows.begin();
    EXPECT_THAT(reel->second, ElementsAre(-139, 85, 309, 533, 757));
    EXPECT_THAT((++reel)->second, ElementsAre(85, 309, 533, 757));
    EXPECT_THAT((++reel)->second, ElementsAre(85, 309, 533));
}

// Reel 1's bonus symbol: its intro until the stage reports it done, and its loop only from the next frame on.
TEST(QIM214, ASmartIntroGivesWayToItsLoopOnTheNextFrame) {
    Play play(PackConfig("game-QIM214"));
    play.Round("smart");
    const std::vector<std::string> intros = play.Lines({"draw Main.movie \"B1SmartIntro1\""});
    ASSERT_THAT(intros, testing::Not(IsEmpty()));
    const std::string rest = intros.front().substr(intros.front().find("\" ") + 2);
    const std::string at = Cat("\" ", rest.substr(0, rest.find(' ') + 1));
    std::vector<int> loops;
    for (const std::string& line : play.Lines({"draw Main.movie \"B1SmartLoop\"", at})) loops.push_back(std::stoi(line));
    ASSERT_THAT(loops, testing::Not(IsEmpty()));
    EXPECT_EQ(loops.front(), std::stoi(intros.back()) + 1);
}

// A loop shorter than the rest of the spin starts again each time it is done: at the round's end it has not ended.
TEST(QIM214, ASmartLoopStartsAgainOnceItIsDone) {
    Play play(PackConfig("game-QIM214", "[assets.movies]\nB1SmartLoop = [224, 224, 0.1]\n"));
    play.Round("smart");
    ASSERT_GT(play.Lines({"draw Main.movie \"B1SmartLoop\""}).size(), 12u) << "drawn for longer than it lasts";
    EXPECT_FALSE(SymbolSurface(play.game()).MovieIsDone("B1SmartLoop"));
}

// Two buttons that overlap: a release inside both sends one pick, the first button's; the intro's sound, longer than its
// movie, still plays as the choice is offered.
TEST(QIM214, AReleaseInsideTwoButtonsSendsOnePick) {
    Play play(PackConfig("game-QIM214", "[layout.PICK_BONUS.CHOICE_2]\nX = \"200\"\nY = \"300\"\n"));
    Game& game = play.game();
    play.Start("choice");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    EXPECT_TRUE(game.Slot->IsSoundPlaying("PickIntro"));
    play.trace.clear();
    play.Tap({250, 450});
    EXPECT_EQ(game.MainUtility->pickChoice, 1);
    EXPECT_THAT(play.Lines({"host pick"}), ElementsAre(testing::EndsWith("host pick 1")));
}

}  // namespace
}  // namespace rw::test
