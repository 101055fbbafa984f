// "PickLoop": the player picks objects of the current tier. A touch makes the object show the option that the host listed
// for this pick (the index swap); when its reveal ends the loop judges the pick once.
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/UnderscoreMusic.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {

PickLoop& PickLoopOf(Game& game) {
    return *game.MainStates.Slot<PickLoop>("PickLoop");
}

namespace {

void OnStateStart(PickLoop& self, rw::State*) {
    Game& game = self.game;
    NamePickMusic(game, self.MusicName());
    game.UnderscoreMusic->StartUnderscoreMusic();
    self.ObjectPicked = false;
    self.RollupFromPickLoop.reset();
    self.CurrentObjectWin = 0;
}

std::string MusicName(PickLoop& self) {
    const PickBonus& pick = PickBonusOf(self.game);
    return pick.NumTiers > 1 ? Cat("PickUnderscore", pick.CurrentTier) : std::string("PickUnderscore");
}

// A pick waits while it is pending: touched but not yet classified, or revealing and not yet judged.
bool PickPending(PickLoop& self) {
    if (self.ObjectPicked) return true;
    for (const Ref<PickObject>& object : TierObjects(self.game, PickBonusOf(self.game).CurrentTier))
        if (object->Picked && object->Status != "Picked") return true;
    return false;
}

// The first object that the held pointer touches takes the pick, and no other in the same frame.
void Input(PickLoop& self) {
    Game& game = self.game;
    PlatformInput& input = *game.Platform->Input;
    if (input.Update) input.Update();
    if (!game.Input->GetMouseButton(MOUSE_LEFT) || PickPending(self)) return;
    const PickBonus& pick = PickBonusOf(game);
    if (!PickList(game).Has(pick.CurrentPick)) return;
    const Point pointer = game.Input->GetMouseCoords();
    for (const Ref<PickObject>& object : TierObjects(game, pick.CurrentTier)) {
        object->CheckPick(pointer);
        if (object->Picked && object->Status != "Picked") return;
    }
}

void DrawPickBackground(PickLoop& self) {
    DrawPickBackgroundFor(self, PickBonusOf(self.game).CurrentTier);
}

void Render(PickLoop& self) {
    self.DrawPickBackground();
    RenderTier(self.game, PickBonusOf(self.game).CurrentTier);
}

Ref<rw::State> Update(PickLoop& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    UpdateTier(game, pick.CurrentTier);
    if (pick.UsesGrobbleLives && pick.NumberLives == 0) pick.EndPick = pick.FinishPickLoop = true;
    return self.DeriveNextState(self.DetermineNextState(self.Name));
}

std::string DetermineNextState(PickLoop& self, std::string_view next) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    const List<Ref<PickObject>>& objects = TierObjects(game, pick.CurrentTier);
    const bool waiting = !objects.empty() && objects[objects.size()]->PauseForReveal;
    if (waiting || !self.ObjectPicked) return std::string(next);
    self.ObjectPicked = false;
    // A picked list used up ends the picking: no touch could be given a prize.
    if (!PickList(game).Has(pick.CurrentPick)) pick.FinishPickLoop = pick.EndPick = true;
    const int limit = pick.PicksOf(pick.CurrentTier);
    if ((limit != -1 && pick.CurrentPick > limit) || pick.FinishPickLoop) return "PickReveal";
    if (pick.RollupAfterPick && self.CurrentObjectWin > 0) {
        self.RollupFromPickLoop = true;
        return "PickRollup";
    }
    return std::string(next);
}

void HandleIndexSwap(PickLoop& self, int index) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    List<int>& picks = PickList(game);
    List<double>& options = PickOptions(game);
    const int pickNumber = pick.CurrentPick;
    if (!picks.Has(pickNumber)) Fail("the act's \"pickedList\" has no entry for pick {}", pickNumber);
    const int awarded = picks[pickNumber] + 1;
    if (!options.Has(awarded) || !options.Has(index))
        Fail("the act's \"pickedList\" names option {}, which its \"optionsList\" of {} lacks", awarded - 1, options.size());
    for (int later = pickNumber + 1; later <= picks.size(); ++later)
        if (picks[later] + 1 == index) picks[later] = picks[pickNumber];
    std::swap(options[awarded], options[index]);
    self.CurrentObjectWin = (PickBet(game) * Money::FromNumber(options[index])).Abs();
    pick.TotalAfterBonusWin += self.CurrentObjectWin;
}

// The loop's own handler of "PickMessage", after the objects': a reveal has begun.
void HandlePickMessage(Game& game, const EventArgs& event) {
    if (event.p1.Text() == "PauseForReveal") PickLoopOf(game).ObjectPicked = true;
}

// Where the loop offers picks: the unpicked objects of the tier, while no pick is pending. The loop is this pack's in either
// stage: a pick that ends the free spins runs in the bonus.
std::vector<Area> PickTargets(Game& game) {
    std::vector<Area> targets;
    PickLoop& loop = PickLoopOf(game);
    if (game.CurrentState().get() != &loop || PickPending(loop)) return targets;
    for (const Ref<PickObject>& object : TierObjects(game, PickBonusOf(game).CurrentTier))
        if (object->State == "Loop" && object->Status != "Picked" && !object->PauseForReveal) targets.push_back(object->TouchArea());
    return targets;
}

std::vector<Area> OfferPicks(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    for (const Area& area : PickTargets(game)) targets.push_back(area);
    return targets;
}

void Load(Game& game) {
    const Ref<PickLoop> loop = NewPickState<PickLoop>(game, "PickLoop");
    loop->OnStateStart = OnStateStart;
    loop->Input = Input;
    loop->Render = Render;
    loop->Update = Update;
    loop->DetermineNextState = DetermineNextState;
    loop->HandleIndexSwap = HandleIndexSwap;
    loop->DrawPickBackground = DrawPickBackground;
    loop->MusicName = MusicName;
    game.MainStates.Add(loop);
    game.Event->Register("PickMessage", HandlePickMessage);
    game.PickTargets.Wrap(OfferPicks);
}

const Module module{"MainStates/PickLoop", Load};

}  // namespace
}  // namespace rw
