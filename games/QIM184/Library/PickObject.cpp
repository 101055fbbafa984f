// Every pick plays the credit reveal; what stays shows the kind: a grobble ends the whole pick, a continue pays bet × −v
// and ends the tier, a credit pays bet × v. Revealed objects stay in full colour when picked and grey when not.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/PICKBONUS/PickBonus.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {
namespace {

const Color Unpicked{1, 0.4, 0.4, 0.4};

void RevealAsCredit(PickObject& self, std::string_view stays) {
    self.RevealSound = self.RevealAsset = Cat(self.CreditAssetBase, "Intro");
    self.RevealedAsset = stays;
}

Money ContinueValue(PickObject& self) {
    return PickBet(self.game) * Money::FromNumber(-self.Option());
}

void HandleGrobbleObject(PickLoopObjectState&, PickObject& self) {
    RevealAsCredit(self, Cat(self.GrobbleAssetBase, "Loop"));
    PickBonus& pick = PickBonusOf(self.game);
    pick.FinishPickLoop = pick.EndPick = true;
}

void HandleContinueObject(PickLoopObjectState&, PickObject& self) {
    RevealAsCredit(self, Cat(self.ContinueAssetBase, "Loop"));
    self.Value = ContinueValue(self);
    PickBonus& pick = PickBonusOf(self.game);
    pick.CurrentCreditValue += self.Value;
    pick.FinishPickLoop = true;
}

// The hit of a continue or a grobble sounds as its reveal ends.
void HitSound(PickObjectState&, PickObject& self) {
    if (self.Status != "Picked") return;
    Game& game = self.game;
    const double value = self.Option();
    if (value < 0)
        PickSurface(game).PlaySound(OfTier(game, "ContinueHit"), std::nullopt);
    else if (value == 0)
        PickSurface(game).PlaySound(OfTier(game, "GrobbleHit"), std::nullopt);
}

// Unpicked continues show their amount too.
void ForceReveal(Previous<&PickObject::ForceReveal> previous, PickObject& self) {
    previous(self);
    if (self.Option() >= 0) return;
    self.RevealedAsset = Cat(self.ContinueAssetBase, "Loop");
    self.Value = ContinueValue(self);
}

void RevealedRender(PickObjectState&, PickObject& self) {
    const Color tint = self.Status == "Picked" ? Color{} : Unpicked;
    DrawRevealedAward(self, self.RevealedAsset, self.FontAssetBase, tint);
}

void RevealedUpdate(PickObjectState&, PickObject& self) {
    RewindPickMovieWhenDone(PickSurface(self.game), self.RevealedAsset);
}

void Load(Game& game) {
    const PickObjectStates& states = PickObjectStatesOf(game);
    PickLoopObjectState& loop = *states.Loop;
    ZeroEndsNegativeContinues(loop);
    loop.HandleGrobbleObject = HandleGrobbleObject;
    loop.HandleContinueObject = HandleContinueObject;
    states.Revealing->OnStateEnd = HitSound;
    states.Revealed->Render = RevealedRender;
    states.Revealed->Update = RevealedUpdate;
    PickObjectPrototype(game).ForceReveal.Wrap(ForceReveal);
}

const Module module{"Library/PickObject", Load};

}  // namespace
}  // namespace rw::QIM184
