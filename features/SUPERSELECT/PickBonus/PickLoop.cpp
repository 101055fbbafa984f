// "PickLoop": waits for a press of the left button inside a choice not yet picked; the choice takes the prize of the next pick.
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

// The edges themselves are outside: a press exactly on the border shared by two neighbouring cells
// picks neither.
bool Contains(const SelectChoice& choice, const host::Point& point) {
    return choice.left < point.x && point.x < choice.right && choice.top < point.y && point.y < choice.bottom;
}

// The prize follows from how many picks were made before, not from which choice was pressed; s
// decides just where it is shown.
void Take(Game& game, SelectList& list, int s) {
    GameStage& stage = *game.Stage;
    const Act& act = game.CurrentAct();
    SelectChoice& choice = list.choices[s];
    // Raised before the lookup, because pickedList counts from 1: the first pick reads entry 1.
    ++list.PickedCount;
    choice.isPicked = true;
    choice.isReveal = true;
    list.justPickedIndex = s;
    if (!act.pickedList.Has(list.PickedCount))
        Fail("the \"pickedList\" of act {} has no pick {}", game.Utility().CurrentAct, list.PickedCount);
    // The act names options from 0 while the list counts from 1, so a named option 0 reads entry
    // 1. The failure text below subtracts the 1 again to show the number as the act gave it.
    const int option = act.pickedList[list.PickedCount] + 1;
    if (!act.optionsList.Has(option))
        Fail("pick {} of act {} names option {}, which the \"optionsList\" of {} lacks", list.PickedCount, game.Utility().CurrentAct,
             option - 1, act.optionsList.size());
    const double value = act.optionsList[option];
    SetPrize(game, choice, value);
    const bool typeSounds = PickOptionsOf(game).On("PLAY_REVEAL_TYPE_SOUND");
    const int k = list.MaxPicks;
    // A value above zero is a credit prize. Zero or less is handled as free games, whose award
    // movie is rewound for the reveal state.
    if (value > 0) {
        if (typeSounds) stage.PlaySound(Cat("CreditsReveal", k), std::nullopt);
    } else {
        if (typeSounds) stage.PlaySound(Cat("BonusReveal", k), std::nullopt);
        stage.RewindMovie(Tiered(game) ? Cat("FGAward", k) : std::string("FGAward"));
    }
    // Picks share this movie, and the reveal state takes a finished movie as the end of the
    // reveal, so it must be rewound for each pick.
    stage.RewindMovie(RevealMovie(game));
    if (!typeSounds) stage.PlaySound("PickReveal", std::nullopt);
}

Ref<State> Frame(State& self) {
    Game& game = self.game;
    RenderPickFrame(game);
    SelectList& list = PickListOf(game);
    // Counted before this frame's press is handled: with 3 picks and 1 made the banner is
    // "PickBanner2", even in the frame that takes the second.
    const int remaining = list.MaxPicks - list.PickedCount;
    // On the left banner, an announcement of awarded free games stays up instead of giving way to
    // the count.
    if (PickOptionsOf(game).Switch("USES_LEFT_BANNER") == false || SuperSelectOf(*game.MainUtility).LeftBanner != "FGAwardedBanner")
        ShowPickBanner(game, Cat("PickBanner", remaining));
    if (!game.Input->GetBufferedMouseButton(MOUSE_LEFT)) return self.DeriveNextState(self.Name);
    const host::Point point = game.Input->GetMouseCoords();
    // A press picks every choice that it falls in, in choice order, while picks remain: rectangles that overlap give one
    // press several picks, of which the reveal state plays the last.
    bool picked = false;
    for (int s = 1; s <= list.choices.size(); ++s) {
        if (list.PickedCount >= list.MaxPicks) break;
        if (list.choices[s].isPicked || !Contains(list.choices[s], point)) continue;
        Take(game, list, s);
        picked = true;
    }
    return self.DeriveNextState(picked ? "PickReveal" : self.Name);
}

// While the loop waits, the choices not yet picked.
std::vector<Area> OfferChoices(Previous<&Game::PickTargets> previous, Game& game) {
    // Targets that others offer are kept; the choices are added behind them.
    std::vector<Area> targets = previous(game);
    const Ref<State> current = game.CurrentState();
    // The list is tested here because this can be asked for before a pick has been built.
    if (!current || current->Name != "PickLoop" || !SuperSelectOf(game).pList) return targets;
    const SelectList& list = PickListOf(game);
    if (list.PickedCount >= list.MaxPicks) return targets;
    // The same rectangles that a press is tested against, turned from edges into position and
    // size.
    for (const SelectChoice& choice : list.choices)
        if (!choice.isPicked)
            targets.push_back(
                {.x = choice.left, .y = choice.top, .width = choice.right - choice.left, .height = choice.bottom - choice.top});
    return targets;
}

void Load(Game& game) {
    const Ref<State> state = game.Make<State>("PickLoop");
    state->exec = Frame;
    game.MainStates.Add(state);
    game.PickTargets.Wrap(OfferChoices);
}

const Module module{"PickBonus/PickLoop", Load};

}  // namespace
}  // namespace rw
