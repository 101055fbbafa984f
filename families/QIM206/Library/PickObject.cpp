// The pick's objects: every object of tier 1 gives lives; later, a value of 0 is a grobble, a negative one a continue that
// pays and ends the tier, and a positive one credits. Each pick sends a fly-up to its meter, and its award counts when the
// fly-up lands: fly-ups of one kind land in the order they left, so each kind's awards wait in a queue.
#include <cmath>
#include <deque>

#include "common/Game.h"
#include "common/Library/Flyups.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM206/QIM206.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

// The awards of the fly-ups in flight, by kind, oldest first.
struct PendingFlyups {
    std::deque<int> lives;
    std::deque<Money> credits;
};

PendingFlyups& PendingOf(Game& game) {
    return game.Ext<PendingFlyups>();
}

}  // namespace

void ForgetPendingFlyups(Game& game) {
    PendingOf(game) = {};
}

namespace {

void SetReveal(PickObject& self, std::string intro, std::string loop) {
    self.RevealSound = self.RevealAsset = std::move(intro);
    self.RevealedAsset = std::move(loop);
}

// From the centre of the object's click area to the meter named by the settings key.
void Launch(PickObject& self, std::string_view asset, std::string_view goal, std::optional<std::string_view> burst,
            Flyup::Arrival arrival) {
    Game& game = self.game;
    const Point start{self.Position.x + self.ClickArea.offsetX + self.ClickArea.width / 2,
                      self.Position.y + self.ClickArea.offsetY + self.ClickArea.height / 2};
    std::optional<FlyupAsset> burstAsset;
    if (burst) burstAsset = FlyupAsset{.name = std::string(*burst)};
    game.Flyup->CreateNewFlyup(start, SettingsKeyPoint(game, goal), {.name = std::string(asset)}, game.Settings2->Keys.Number("flyupTime"),
                               *game.Stage, game.Layer("PickFlyup"), burstAsset, arrival);
}

void LivesCallback(Game& game) {
    std::deque<int>& lives = PendingOf(game).lives;
    if (lives.empty()) return;
    PickBonusOf(game).NumberLives = lives.front();
    lives.pop_front();
}

void CreditCallback(Game& game) {
    std::deque<Money>& credits = PendingOf(game).credits;
    if (credits.empty()) return;
    PickBonusOf(game).CurrentCreditValue += credits.front();
    credits.pop_front();
}

void GrobbleCallback(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    if (pick.UsesGrobbleLives)
        --pick.NumberLives;
    else
        pick.FinishPickLoop = pick.EndPick = true;
}

bool CheckIsLives(PickLoopObjectState& self, PickObject&) {
    return PickBonusOf(self.game).CurrentTier == 1;
}

void HandleLivesObject(PickLoopObjectState&, PickObject& self) {
    Game& game = self.game;
    const double value = self.Option();
    const std::string v = PlainNumber(value);
    SetReveal(self, Cat(self.LivesAssetBase, v, "Intro"), Cat(self.LivesAssetBase, v, "Loop"));
    PickSurface(game).RewindMovie("PickReveal1");
    PendingOf(game).lives.push_back(static_cast<int>(value));
    Launch(self, "PickLifeFlyUp", "lifeFlyupPosition", std::nullopt, LivesCallback);
}

void HandleCreditObject(PickLoopObjectState&, PickObject& self) {
    Game& game = self.game;
    SetReveal(self, Cat(self.CreditAssetBase, "Intro"), Cat(self.CreditAssetBase, "Loop"));
    self.Value = PickBet(game) * Money::FromNumber(self.Option());
    PendingOf(game).credits.push_back(self.Value);
    Launch(self, "PickCreditsFlyUp", "creditsFlyupPosition", "PickCreditsBurst", CreditCallback);
}

void HandleContinueObject(PickLoopObjectState&, PickObject& self) {
    Game& game = self.game;
    SetReveal(self, Cat(self.ContinueAssetBase, "Intro"), Cat(self.ContinueAssetBase, "Loop"));
    PickBonusOf(game).FinishPickLoop = true;
    self.Value = PickBet(game) * Money::FromNumber(std::abs(self.Option()));
    PendingOf(game).credits.push_back(self.Value);
    Launch(self, "PickContinueFlyUp", "creditsFlyupPosition", "PickContinueBurst", CreditCallback);
}

void HandleGrobbleObject(PickLoopObjectState&, PickObject& self) {
    SetReveal(self, Cat(self.GrobbleAssetBase, "Intro"), Cat(self.GrobbleAssetBase, "Loop"));
    Launch(self, "PickGrobbleFlyUp", "grobbleFlyupPosition", "PickGrobbleBurst", GrobbleCallback);
}

// The reveal movie, with "PickReveal1" over it in tier 1.
void RevealingRender(PickObjectState&, PickObject& self) {
    Game& game = self.game;
    Surface& surface = PickSurface(game);
    const double x = self.Position.x + self.RevealOffset.x, y = self.Position.y + self.RevealOffset.y;
    const int layer = game.Layer("PickObjectLayer");
    surface.DrawMovie(self.RevealAsset, x, y, layer, self.AssetScale.x, self.AssetScale.y, {}, nullptr);
    if (PickBonusOf(game).CurrentTier == 1)
        surface.DrawMovie("PickReveal1", x, y, layer, self.AssetScale.x, self.AssetScale.y, {}, nullptr);
}

void Load(Game& game) {
    const PickObjectStates& states = PickObjectStatesOf(game);
    PickLoopObjectState& loop = *states.Loop;
    ZeroEndsNegativeContinues(loop);
    loop.CheckIsLives = CheckIsLives;
    loop.HandleLivesObject = HandleLivesObject;
    loop.HandleCreditObject = HandleCreditObject;
    loop.HandleContinueObject = HandleContinueObject;
    loop.HandleGrobbleObject = HandleGrobbleObject;
    states.Revealing->Render = RevealingRender;
}

const Module module{"Library/PickObject", Load};

}  // namespace
}  // namespace rw
