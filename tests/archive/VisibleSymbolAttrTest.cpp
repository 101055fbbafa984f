// The older symbol attributes: the rows beside the window, and the stacks that both stages share.
#include <gmock/gmock.h>

#include "common/Library/Spinner.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

struct ArchivedSymbolAttributes : testing::Test {
    ArchiveGame archive;
    Game& game = archive.Boot();
    TestHost& testHost = archive.testHost;
    VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
    const CellField& show = CellFieldOf<&SymbolCell::show>();

    // Reels of `rows` cells showing the symbol of their reel's number; above each the reel's number + 5, below + 6.
    void Reels(StageUtility& utility, int rows) {
        VisibleSymbolGrid& visible = utility.VisibleSymbols;
        visible = {};
        for (int reel = 1; reel <= testHost.reels; ++reel) {
            visible.push_back(List<int>::Filled(rows, reel % 10));
            visible.Above.push_back({reel + 5});
            visible.Below.push_back({reel + 6});
        }
    }
    void OnStage(const Ref<GameStage>& stage) { game.Stage = stage; }
    std::string Shown(StageUtility& utility) {
        std::string shown;
        for (const List<SymbolCell>& reel : utility.SymbolAttr()) {
            for (const SymbolCell& cell : reel) shown += cell.show ? '1' : '0';
            shown += ' ';
        }
        return shown;
    }
};

TEST_F(ArchivedSymbolAttributes, InitKeepsTheSymbolsJustAboveAndBelowEachReel) {
    StageUtility& main = *game.MainUtility;
    Reels(main, 3);
    main.VisibleSymbols.Above[2] = {4, 8};
    main.VisibleSymbols.Below[2] = {3, 7};
    attributes.Init();
    ASSERT_EQ(main.AboveSymbolAttr.size(), 5);
    EXPECT_EQ(main.AboveSymbolAttr[1][1].index, 6);
    EXPECT_EQ(main.BelowSymbolAttr[1][1].index, 7);
    EXPECT_EQ(main.AboveSymbolAttr[2][1].index, 8) << "the row above that touches the window";
    EXPECT_EQ(main.BelowSymbolAttr[2][1].index, 3) << "the row below that touches the window";
    EXPECT_EQ(main.SymbolAttr()[3][2].name, "M2");
    EXPECT_TRUE(main.SymbolAttr()[3][2].show);

    // A spinner that rebuilds the rows beside the reels does so once the cells, those beside the reels too, are built.
    const Ref<Spinner> spinner = game.Make<Spinner>();
    spinner->Start = game.Make<SpinnerStartStep>();
    spinner->Start->Init = game.Make<SpinnerInit>();
    spinner->Start->Init->VisibleSymbols = [](SpinnerInit& self) { self.game.Utility().VisibleSymbols.Above[1] = {1, 2, 3}; };
    main.ReelSpinner = spinner;
    attributes.Init();
    EXPECT_EQ(main.VisibleSymbols.Above[1].size(), 3);
    EXPECT_EQ(main.AboveSymbolAttr[1][1].index, 6);
}

// What one stage saves the other restores, a cell at a time: cells that the saved matrix does not cover keep their values,
// and saved cells that the stage lacks are passed over.
TEST_F(ArchivedSymbolAttributes, BothStagesShareOneStackPerField) {
    StageUtility &main = *game.MainUtility, &bonus = *game.BonusUtility;
    Reels(main, 3);
    attributes.Init();
    main.SymbolAttr()[1][1].show = false;
    main.SymbolAttr()[2][3].show = false;
    attributes.PushAttribState(show, true);
    attributes.PushAttribState(show, false);
    EXPECT_EQ(Shown(main), "000 000 000 000 000 ");

    OnStage(game.BonusStage);
    Reels(bonus, 2);
    attributes.Init();
    attributes.PopAttribState(show);
    EXPECT_EQ(Shown(bonus), "11 11 11 11 11 ") << "the second push saved every cell shown";
    attributes.PopAttribState(show);
    EXPECT_EQ(Shown(bonus), "01 11 11 11 11 ") << "the first push's values, without the third row the bonus lacks";
    attributes.PopAttribState(show);
    EXPECT_EQ(Shown(bonus), "01 11 11 11 11 ") << "an empty stack changes nothing";

    OnStage(game.MainStage);
    EXPECT_EQ(Shown(main), "000 000 000 000 000 ") << "the main cells were restored nowhere";
}

}  // namespace
}  // namespace rw::test
