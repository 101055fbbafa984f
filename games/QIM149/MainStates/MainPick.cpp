// The pick's two reveal states. "PickReveal" plays the touched choice's reveal, and a free-games prize's award movie, then
// waits for the next touch; after the last pick the untouched choices take their options in one walk (below), and
// "PickRevealAll" uncovers them all at once for the layout's time before the pick's credits roll up. Off phones the strip
// shows no banner while a choice reveals.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/PrizeBet.h"
#include "common/RollupPlayer.h"
#include "common/SystemText.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

// The tier, which names the movies and chooses the settings' row; the first where the pick is not tiered.
int Tier(const SelectList& list) {
    return list.pickGameIndex.value_or(1);
}

// Draws the movie over the choice by the settings' row of the tier while it plays; whether it still does.
bool PlayOver(Game& game, const SelectChoice& choice, std::string_view movie, std::string_view row, int tier, int above) {
    GameStage& stage = *game.Stage;
    if (stage.MovieIsDone(movie)) return false;
    const PickPlacement entry = PickEntry(game, row, tier);
    stage.DrawMovie(movie, choice.left + entry.x, choice.top + entry.y, game.Layer("PICKBG") + above, entry.scaleX, entry.scaleY);
    return !stage.MovieIsDone(movie);
}

// The untouched choices in order take the options from the first on, each passing over the picks once in pick order: a pick
// is stepped over only where it is met at the walk's place, so the options that no pick took come out only for picks in
// option order.
void GiveTheRestTheirValues(Game& game, SelectList& list) {
    const host::Act& act = game.CurrentAct();
    int option = 1;
    for (SelectChoice& choice : list.choices) {
        if (choice.isPicked) continue;
        for (const int picked : act.pickedList)
            if (picked + 1 == option) ++option;
        // Fewer options than choices: the rest keep what they hold.
        if (!act.optionsList.Has(option)) return;
        if (const double value = act.optionsList[option]; value > 0)
            SetPrize(game, choice, value);
        else
            choice.bonus = true;
        ++option;
    }
}

void EndPicking(Game& game, SelectList& list, int tier) {
    GameStage& stage = *game.Stage;
    list.PickingDone = true;
    list.pickTimer = game.Now();
    GiveTheRestTheirValues(game, list);
    stage.RewindMovie(Cat("PickReveal", tier));
    list.Banner = game.CurrentAct().nextStageKey == "Bonus" ? "FGAwardedBanner" : "PickLogoBanner";
    stage.StopSound("PickLoop");
    stage.PlaySound(Cat("CreditsReveal", tier), std::nullopt);
    game.SystemText->Update->ShowTotalWin(PickStageOf(game).pickWinAmount, false);
}

Ref<State> Reveal(SelectReveal& self) {
    Game& game = self.game;
    RenderPickFrame(game);
    SelectList& list = PickListOf(game);
    if (!game.OnPhone()) list.Banner = "NoBanner";
    const int tier = Tier(list);
    if (SelectChoice* const choice = list.choices.Find(list.justPickedIndex)) {
        const bool revealing = PlayOver(game, *choice, Cat("PickReveal", tier), "pickRevealAnim", tier, 3);
        const bool awarding = choice->bonus && PlayOver(game, *choice, Cat("FGAward", tier), "bonusRevealAnim", tier, 2);
        if (revealing || awarding) return self.DeriveNextState(self.Name);
        // Revealed: the board shows its prize.
        choice->isReveal = false;
    }
    list.justPickedIndex = -1;
    if (list.PickedCount < list.MaxPicks) return self.DeriveNextState("PickLoop");
    EndPicking(game, list, tier);
    return self.DeriveNextState("PickRevealAll");
}

Ref<State> RevealAll(SelectRevealAll& self) {
    Game& game = self.game;
    RenderPickFrame(game);
    SelectList& list = PickListOf(game);
    const int tier = Tier(list);
    const std::string movie = Cat("PickReveal", tier);
    // One movie, drawn over every untouched choice; once it has played they show their prizes.
    bool playing = false;
    for (const SelectChoice& choice : list.choices)
        if (!choice.isPicked) playing = PlayOver(game, choice, movie, "pickRevealAnim", tier, 3);
    if (!playing)
        for (SelectChoice& choice : list.choices)
            if (!choice.isPicked) choice.isHidden = false;
    if (game.Now() - list.pickTimer <= game.LYT.Number("PRESENTATION.PICK_REVEALALL_DURATION")) return self.DeriveNextState(self.Name);
    StageUtility& utility = game.Utility();
    if (const Money win = PickStageOf(game).pickWinAmount; win > 0) {
        game.RollupPlayer->Start(win, PrizeBetOf(utility).GetBetNew(), std::nullopt);
        utility.winMeter += win;
        utility.credits += win;
    }
    return self.DeriveNextState("PickRollup");
}

// In place of the pack's states, with no start or end steps of their own.
void Load(Game& game) {
    const Ref<SelectReveal> reveal = game.Make<SelectReveal>("PickReveal");
    reveal->exec = Reveal;
    game.MainStates.Add(reveal);
    const Ref<SelectRevealAll> revealAll = game.Make<SelectRevealAll>("PickRevealAll");
    revealAll->exec = RevealAll;
    game.MainStates.Add(revealAll);
}

const Module module{"MainStates/MainPick", Load};

}  // namespace
}  // namespace rw
