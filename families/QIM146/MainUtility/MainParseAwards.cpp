// The pick's feature award leaves the act's win to the pick, and animates on the pick-bonus symbols; acts that award
// respins animate; special awards without paylines come first.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "families/QIM146/QIM146.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

using namespace QIM146;

// Takes the pick's win out of the act before the parent parser runs, so the parent works with the
// reduced total. Parse finds the feature awards through the two PickParse hooks, which Load fills
// and a layer can replace. The amount taken waits in PickStage's pickWin, which the win cycles
// read to see that a pick is pending.
constexpr std::string_view Id = "QIM146.parseAwards";

bool IsFeatureAward(ParseAwards&, const host::Award& award) {
    return award.involved.empty();
}

void ProcessFeatureAward(ParseAwards& self, List<host::Award>& awards, int index) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    host::Award& award = awards[index];
    PickStageOf(game).pickWin = award.win;
    // With an act win of 500 and an award of 200, pickWin becomes 200 and the act keeps 300.
    act.win = act.win - award.win;
    PickProgressionOf(game).InitPickBonus();
    GameStage& stage = *game.Stage;
    // Stage positions count from 1 but involved cells from 0: reel 3, segment 1 is stored as {2,
    // 0}.
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
            if (IsPickBonusCell(game, reel, segment)) award.involved.push_back({reel - 1, segment - 1});
    // Without the mark, an award that got no cells would still look like a feature award, and a
    // second parse would subtract its win again: 300 would drop to 100.
    award.Ext<PickAwardTaken>().taken = true;
}

// An award whose pick was taken keeps its mark, even where no pick-bonus symbol showed to give it cells.
std::string Parse(ParseAwards& self) {
    Game& game = self.game;
    PickParse& pick = self.Ext<PickParse>();
    List<host::Award>& awards = game.CurrentAct().awards;
    for (int index = 1; index <= awards.size(); ++index) {
        const host::Award& award = awards[index];
        const PickAwardTaken* const taken = award.FindExt<PickAwardTaken>();
        if (pick.IsFeatureAward(award) && !(taken && taken->taken)) pick.ProcessFeatureAward(awards, index);
    }
    return self.Parent(Id).CallFor(self);
}

// Only adds a reason to animate: a true result from before stands, and a missing respin count is
// taken as 0.
bool ShouldGoToAnimate(Previous<&ParseAwards::ShouldGoToAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    if (previous(self, awards)) return true;
    const RespinAct* const respins = self.game.CurrentAct().FindExt<RespinAct>();
    return respins && respins->RespinsAwarded.value_or(0) > 0;
}

bool IsSpecial(Game& game, const host::Award& award) {
    // The type is used as a symbol below, so an absent or negative one is ruled out first.
    if (!award.type || *award.type < 0) return false;
    GameStage& stage = *game.Stage;
    return *award.type == stage.GetBonusSymbol() || stage.CheckSymbolAttr(*award.type, "Respin");
}

bool SortAwards(ParseAwards& self, const host::Award& a, const host::Award& b) {
    return SortAwardsLeadingWith(self, a, b, IsSpecial, true);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    // Extended before the hooks are set, so that they land on the extension, where Parse looks
    // them up through self.
    main.parseAwards = extendWithId(main.parseAwards, Id);
    ParseAwards& parse = *main.parseAwards;
    parse.exec = Parse;
    parse.ShouldGoToAnimate.Wrap(ShouldGoToAnimate);
    parse.SortAwards = SortAwards;
    PickParse& pick = parse.Ext<PickParse>();
    pick.IsFeatureAward = IsFeatureAward;
    pick.ProcessFeatureAward = ProcessFeatureAward;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
