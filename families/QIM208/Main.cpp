// The family's main root: the row manager first, then the tables that the family's spinner, drawing and states share.
#include "common/Game.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

constexpr std::string_view RenderId = "QIM208.CommonRender";

// The row overlays are drawn in every state, under the common render's interface.
void RenderWithRows(CommonRender& self) {
    RowManagerOf(self.game).Update();
    self.Parent(RenderId).CallFor(self);
}

// The family presents its wins itself: no zooms, no animate dim, no roll-up pop-up and no reduced presentation.
void OwnWinPresentation(Previous<&Game::overrideMobileOpTags> previous, Game& game) {
    previous(game);
    for (const char* key :
         {"PRESENTATION.ANIMATE.ZOOM.ZOOM", "PRESENTATION.ROLLUP_POPUP", "WINCYCLE.ZOOM.ZOOM", "PRESENTATION.ANIMATE.SHOW_DIM"})
        game.LYT.Set(key, false);
    game.LITE = false;
}

void Load(Game& game) {
    game.Load("RowManager");
    game.MainUtility->Ext<RowTables>() = RowTables{};
    StageUtility& main = *game.MainUtility;
    main.CommonRender = extendWithId(main.CommonRender, RenderId);
    main.CommonRender->exec = RenderWithRows;
    game.overrideMobileOpTags.Wrap(OwnWinPresentation);
}

const Module module{"Main", Load};

}  // namespace

RowTables& RowsOf(Game& game) {
    return game.MainUtility->Ext<RowTables>();
}

const RowSettings& RowSettingsOf(Game& game) {
    return ActiveSettings(game).Ext<RowSettings>();
}

int RowsForBetLevel(int level) {
    return std::clamp(Rows + 1 - level, 1, Rows);
}

int AwardRow(const host::Award& award) {
    return award.involved.empty() ? 1 : award.involved.front().segment + 1;
}

}  // namespace rw::QIM208
