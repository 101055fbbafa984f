// What the family's states share: the mystery utility, the revealed values and their drawing, and the reveal's flags.
#include "families/QIM117/QIM117.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {

MysteryUtility& Mystery(StageUtility& utility) {
    return utility.Ext<MysteryUtility>();
}

int GamesPlayed(Game& game) {
    return game.Stage->spinsPlayed() - Mystery(*game.BonusUtility).bonusSpinsPlayed;
}

int MysterySymbol(Game& game) {
    return game.Stage->GetSymbolAtAttr("MysteryTallex", std::nullopt);
}

bool IsMysteryAward(Game& game, const host::Award& award) {
    return award.type == MysterySymbol(game);
}

bool BonusAct(Game& game) {
    const auto& next = game.CurrentAct().nextStageKey;
    return next && *next == "Bonus";
}

Money RevealValue(Game& game, int reel, int segment) {
    const Grid<Money>* const values = RevealMatrixOf(game);
    if (!values) return 0;
    const List<Money>* const column = values->Find(reel);
    const Money* const value = column ? column->Find(segment) : nullptr;
    return value ? *value : Money(0);
}

Point RevealScale(Game& game) {
    const Settings& settings = *game.Settings2;
    const double bridge = XBridgeScale(game);
    return {settings.horizontalAnimationScale * bridge, settings.verticalAnimationScale * bridge};
}

RevealDraw DrawRevealAsset(Game& game, std::string_view asset, int reel, int segment, bool loop) {
    RevealDraw result;
    if (asset.empty()) return result;
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.reel[reel][segment];
    GameStage& stage = *game.Stage;
    const Point scale = RevealScale(game);
    if (stage.MovieExists(asset)) {
        result.movie = true;
        stage.DrawMovie(asset, cell.x + settings.symbolAnimationOffset.x, cell.y + settings.symbolAnimationOffset.y, 3, scale.x, scale.y);
        result.done = stage.MovieIsDone(asset);
        if (result.done && loop) stage.RewindMovie(asset);
        return result;
    }
    stage.DrawSprite(asset, cell.x, cell.y, 3, {}, nullptr, scale.x, scale.y);
    return result;
}

namespace {

struct RevealFlags {
    bool comingFromBonus = false;
};

}  // namespace

bool& ComingFromBonus(Game& game) {
    return game.Ext<RevealFlags>().comingFromBonus;
}

}  // namespace rw
