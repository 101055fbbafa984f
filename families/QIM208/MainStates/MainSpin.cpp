// The spin's fade and dim bookkeeping, the leading zeros taken out of the awards, and the count of losing spins.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

int VisibleAt(Game& game, const host::Cell& cell) {
    return game.MainUtility->VisibleSymbols[cell.reel + 1][cell.segment + 1];
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    for (List<double>& reel : RowsOf(game).fadeMatrix) std::ranges::fill(reel, 0.0);
    // A win banner held since the last win lets the cycle go on.
    BannerManager& banners = *game.BannerManager;
    if (!banners.frozen) return;
    game.MainUtility->highestWin = -1;
    banners.EnableBanner("BigWinBanner", false);
    banners.EnableBanner("JPAwardedBanner", false);
    banners.frozen = false;
    banners.Next();
}

// An award starts at its first significant value; one whose cells all show 0 is left with none.
void ModifyAwardList(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    for (host::Award& award : awards) {
        List<host::Cell>& cells = award.involved;
        std::ranges::stable_sort(cells, {}, &host::Cell::reel);
        while (!cells.empty() && VisibleAt(game, cells.front()) == 0) cells.Remove(1);
    }
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    RowTables& rows = RowsOf(game);
    game.Stage->RewindMovie("SF1NoWin");
    const host::Act& act = game.CurrentAct();
    if (act.awards.empty()) {
        for (int segment = 1; segment <= Rows; ++segment) rows.VisibleDimMatrix[1][segment] = true;
    } else {
        for (const host::Award& award : act.awards)
            for (const host::Cell& cell : award.involved) rows.VisibleDimMatrix[cell.reel + 1][cell.segment + 1] = false;
        for (int segment = 1; segment <= Rows; ++segment)
            if (rows.VisibleDimMatrix[Reels][segment]) rows.VisibleDimMatrix[1][segment] = true;
    }
    // An unfinished fade ends lit.
    for (int reel = 1; reel <= Reels; ++reel)
        for (int segment = 1; segment <= Rows; ++segment)
            if (double& fade = rows.fadeMatrix[reel][segment]; fade > 0) {
                fade = 0;
                rows.VisibleDimMatrix[reel][segment] = false;
            }
    rows.lossCounter = act.win > 0 ? 0 : rows.lossCounter + 1;
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(OnStateStart);
    spin.OnStateEnd.Wrap(OnStateEnd);
    spin.ModifyAwardList = ModifyAwardList;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM208
