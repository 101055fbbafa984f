// What the super-select pick's modules share: its configuration and running pick, the stage records' members, and the steps
// that several pick states take.
#include "features/SUPERSELECT/SuperSelect.h"

#include <set>

#include "common/Library/Banners.h"
#include "common/Library/Layout.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MetaGame.h"
#include "common/PrizeBet.h"
#include "features/STACKS/Stacks.h"
#include "host/Host.h"

namespace rw {

// Reads the pick's configuration, gives access to the running pick and the stage records' members,
// and takes the steps that the pick states have in common. The running pick lies in the game's own
// extension, while the pick's credits and the board lie on the record of a stage. Steps that need
// the running pick raise an Error until one has been built, so its start must come before the pick
// count or the reveal movie is asked for. Prizes go from the act's optionsList through SetPrize
// into the choices.
bool StackPickOptions::On(std::string_view key) const {
    return keys.IsTrue(key);
}

std::optional<bool> StackPickOptions::Switch(std::string_view key) const {
    const Tree& value = keys.Find(key);
    // Absence is tested before the value, since the truth test alone could not tell a switch
    // written as false from one left out.
    if (value.IsAbsent()) return std::nullopt;
    return value.IsTrue();
}

double StackPickOptions::Number(std::string_view key) const {
    const std::optional<double> value = keys.FindNumber(key);
    if (!value) Fail("the layout's GAME_FEATURE.SUPER_SELECT_CONFIG has no \"{}\", which the super-select pick needs", key);
    return *value;
}

SuperSelect& SuperSelectOf(Game& game) {
    return game.Ext<SuperSelect>();
}

SelectList& PickListOf(Game& game) {
    std::optional<SelectList>& list = SuperSelectOf(game).pList;
    if (!list) Fail("the super-select pick has no running pick yet");
    return *list;
}

StackPickOptions& PickOptionsOf(Game& game) {
    return SuperSelectOf(game).options;
}

SuperSelectStage& SuperSelectOf(StageUtility& utility) {
    return utility.Ext<SuperSelectStage>();
}

SuperSelectStage& PickStageOf(Game& game) {
    return SuperSelectOf(game.Utility());
}

PickPlacement PickEntry(Game& game, std::string_view table, int p) {
    const Tree& entry = game.Settings2->Keys.Find(Cat(table, ".", p));
    PickPlacement placement;
    if (!entry.IsTable()) return placement;
    placement.x = entry.Number("x", 0);
    placement.y = entry.Number("y", 0);
    placement.scaleX = entry.Number("scaleX", 1);
    placement.scaleY = entry.Number("scaleY", 1);
    // These two stay optional so that a caller can choose its own default, as DrawPickTransition
    // does with 1.0 for xbAddScale.
    placement.xbAddScale = entry.FindNumber("xbAddScale");
    placement.alternateOffset = entry.FindNumber("alternateOffset");
    return placement;
}

int PickCount(Game& game) {
    return PickListOf(game).MaxPicks;
}

bool Tiered(Game& game) {
    return PickOptionsOf(game).On("HAS_TIERED_PICK");
}

int PickTier(Game& game) {
    return Tiered(game) ? PickCount(game) : 1;
}

std::string RevealMovie(Game& game) {
    return Tiered(game) ? Cat("PickReveal", PickCount(game)) : Cat("PickReveal", PickListOf(game).symbolName);
}

void ShowPickBanner(Game& game, std::string_view banner) {
    // An absent switch does not equal false, so the left banner is the default and the layout must
    // write false to get the other. The left banner is set on the main record even while the bonus
    // is in play.
    if (PickOptionsOf(game).Switch("USES_LEFT_BANNER") == false)
        PickListOf(game).Banner = banner;
    else
        SuperSelectOf(*game.MainUtility).LeftBanner = banner;
}

const SuperStack& PickStack(Game& game) {
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    if (!stacks || stacks->empty())
        Fail("act {} of the {} stage has an \"optionsList\" but shows no super stack to lay the pick over", game.Utility().CurrentAct,
             game.StageName());
    return (*stacks)[1];
}

// The sign of the value chooses the kind of prize: 5 at a bet of 40 becomes 200 credits before
// formatting, while -8 becomes free games with the text "8".
void SetPrize(Game& game, SelectChoice& choice, double value) {
    if (value > 0) {
        const Money credits = Money::FromNumber(value) * PrizeBetOf(game.Utility()).GetBetNew();
        choice.credits = game.SOCIAL_CONCISE_FORMAT(credits, 4, true, !HostTournament(game), false);
        choice.bonus = false;
        return;
    }
    // Zero comes here as well. The number is written only under DRAW_FG_NUMBER; otherwise
    // freeGames keeps the text it had.
    choice.bonus = true;
    if (PickOptionsOf(game).On("DRAW_FG_NUMBER")) choice.freeGames = Money::FromNumber(-value).ToText();
}

std::vector<SelectChoice*> GiveTheRestTheirPrizes(Game& game, SelectList& list) {
    const Act& act = game.CurrentAct();
    // The picked indices count from 0 while optionsList counts from 1, hence the option + 1 below.
    // With options 5, 10, -8, 20 and index 1 picked, the untouched choices get 5, -8 and 20 in
    // turn.
    const std::set<int> picked(act.pickedList.begin(), act.pickedList.end());
    std::vector<SelectChoice*> given;
    int option = 0;
    for (SelectChoice& choice : list.choices) {
        if (choice.isPicked) continue;
        while (option < act.optionsList.size() && picked.contains(option)) ++option;
        // With more untouched choices than options left, the remaining choices keep their state
        // and are not returned.
        if (option >= act.optionsList.size()) break;
        SetPrize(game, choice, act.optionsList[option + 1]);
        // The pointers lead into the caller's list, so they hold only as long as its choices are
        // not moved or rebuilt.
        given.push_back(&choice);
        ++option;
    }
    return given;
}

int PickSymbol(Game& game) {
    return Require(game.host.evaluator, "the host's evaluator").GetSymbolAtAttributeIndex(game.StageName(), "PickBonus", 0);
}

void RenderPickFrame(Game& game) {
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
}

void DrawStackStill(Game& game) {
    if (!PickOptionsOf(game).On("USES_BACKGROUND")) return;
    SuperSelectSymbol& symbol = game.Symbol->Ext<SuperSelectSymbol>();
    const SuperStack& stack = PickStack(game);
    if (symbol.DrawCroppedSuperStack) symbol.DrawCroppedSuperStack(stack, Cat(stack.symbolName, "SuperStack"));
}

bool DrawPickTransition(Game& game, std::string_view movie) {
    if (!PickOptionsOf(game).On("USES_BACKGROUND"))
        return SuperStackDrawingOf(game).AnimateCroppedSuperStack(PickStack(game), movie, std::nullopt, std::nullopt, std::nullopt,
                                                                  std::nullopt, std::nullopt, std::nullopt);
    const SelectList& list = PickListOf(game);
    const PickPlacement entry = PickEntry(game, "pickTransition", list.MaxPicks);
    // The extra scale counts only where the bridge scale is not 1: an entry scale of 1, a bridge
    // of 0.5 and an xbAddScale of 1.2 give 0.6. The offsets are not scaled.
    const double bridge = XBridgeScale(game), extra = bridge != 1 ? entry.xbAddScale.value_or(1.0) : 1.0;
    return game.Stage->DrawMovie(movie, list.startX + entry.x, list.startY + entry.y, game.Layer("PICKBG") + 2,
                                 entry.scaleX * bridge * extra, entry.scaleY * bridge * extra, {});
}

void DrawPicksWhileUp(Game& game) {
    SuperSelectStage& stage = PickStageOf(game);
    if (stage.InPickBonus && stage.DrawPicks) (*stage.DrawPicks)();
}

}  // namespace rw
