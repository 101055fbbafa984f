// What the family's modules share: its records, the pick's bet and board drawing, and the value texts.
#include "families/QIM171/QIM171.h"

#include "common/Library/Formatting.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "core/Text.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw::QIM171 {

FamilyStage& FamilyOf(StageUtility& utility) {
    return utility.Ext<FamilyStage>();
}

bool InPick(Game& game) {
    // The null test must come first, since FamilyOf needs a record to refer to.
    return game.BonusUtility && FamilyOf(*game.BonusUtility).inPick;
}

List<BrokenCell>& ReplacedSymbol(Game& game) {
    std::optional<List<BrokenCell>>& cells = FamilyOf(*game.MainUtility).replacedSymbol;
    // Only an absent list is created; one already filled is kept. The reference returned is into
    // the main record, so changes made through it are seen by both stages.
    if (!cells) cells.emplace();
    return *cells;
}

FamilyParse& FamilyParseOf(Game& game) {
    return game.Utility().parseAwards->Ext<FamilyParse>();
}

PickRecord& PickOf(Game& game) {
    return game.Ext<PickGlobals>().Pick;
}

std::string DoFormatting(Game& game, const Amount& value) {
    return game.Ext<FamilyTexts>().DoFormatting(value);
}

Money PickBet(Game& game) {
    // The host's meta-game is required only in this branch, so a prototype or a game outside
    // tournaments runs without one.
    if (!game.IsPrototype() && HostTournament(game)) return Require(game.host.metaGame, "the host's meta-game").GetTournamentBet();
    return game.Stage->GetBet();
}

bool SuperSymbolsInUse(Game& game) {
    // The default equals the limit, so a layout without the index counts as not using them: 9999
    // is in use, 10000 is not.
    return game.LYT.Number("SUPERSYMBOLS.INDICATOR_INDEX", 10000) < 10000;
}

host::Award* PickAward(host::Act& act) {
    // The pointer returned is into the act's own list, so it holds only while that list is
    // unchanged.
    for (host::Award& award : act.awards)
        if (award.involved.empty()) return &award;
    return nullptr;
}

host::Award* GetFirstAward(Game& game) {
    StageUtility& utility = game.Utility();
    List<host::Award>& awards = game.CurrentAct().awards;
    // This call moves the stage's current award as well as returning it. Only award 1 is tested:
    // with the pick award first and a line win second the index becomes 2, and it becomes 2 even
    // when the pick award stands alone.
    utility.CurrentAward = 1;
    if (awards.Has(1) && awards[1].involved.empty()) utility.CurrentAward = 2;
    return awards.Find(utility.CurrentAward);
}

Point OptionScale(Game& game) {
    Point scale{game.LYT.Number("FEATURE.PICK_OPTIONS.OPTION_SCALE_X", 1), game.LYT.Number("FEATURE.PICK_OPTIONS.OPTION_SCALE_Y", 1)};
    // Without an enabled bridge the layout's scale stands; with one, a layout scale of 0.5 and a
    // bridge scale of 1.5 give 0.75.
    if (const host::XBridge* bridge = game.host.xBridge; bridge && bridge->Enabled)
        scale = {scale.x * bridge->Scale, scale.y * bridge->Scale};
    return scale;
}

void DrawOptionFace(Game& game, const PickOption& option, std::string_view sprite, std::string_view font) {
    GameStage& stage = *game.Stage;
    const Point scale = OptionScale(game);
    const int layer = game.Layer("Pick Options");
    stage.DrawSprite(sprite, option.pos.x, option.pos.y, layer, {}, nullptr, scale.x, scale.y);
    const Tree& board = game.LYT.Find("FEATURE.PICK_OPTIONS");
    // The text takes its offsets and scales straight from the layout; OptionScale applies to the
    // sprite alone.
    stage.DrawString(font, DoFormatting(game, option.value), option.pos.x + board.Number("FONT_OFFSET_X", 0),
                     option.pos.y + board.Number("FONT_OFFSET_Y", 0), layer, Align::Center, {}, board.Number("FONT_SCALE_X", 1),
                     board.Number("FONT_SCALE_Y", 1));
}

void DrawBackground(Game& game) {
    game.Stage->DrawSprite("PBBackground", 0, 0, game.Layer("Pick BG"), {}, nullptr, 1, 1);
}

void DrawRevealedBoard(Game& game) {
    DrawBackground(game);
    for (int i = 1; i <= PickOf(game).optionsList.size(); ++i) {
        const PickOption& option = PickOf(game).optionsList[i];
        // The flag `revealed` is not consulted: each option is drawn face up with its value, so
        // the values must be filled in before this runs.
        DrawOptionFace(game, option, option.picked ? "PickRevealLit" : "PickRevealDim", option.picked ? "PBCreditLit" : "PBCreditDim");
    }
}

}  // namespace rw::QIM171
