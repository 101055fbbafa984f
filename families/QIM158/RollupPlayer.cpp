// A win counts up on the meters in one second, with no sounds, tiers or celebrations of its own.
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

void Start(RollupPlayer& self, const Money& win, const Money&, std::optional<double>) {
    const double now = self.game.Now();
    self.startTime = self.currentTime = now;
    self.targetValue = win;
    self.targetTime = now + 1;
    self.drawRollupPopUp = true;
    self.index = 1;
}

// Whether or not a roll-up runs.
void Slam(RollupPlayer& self) {
    Game& game = self.game;
    self.slamTime = game.Now();
    self.currentTime = self.targetTime;
    self.index = 0;
    game.Event->Trigger("RollupPlayerSlam");
    game.Print("Slammed rollup");
}

std::optional<bool> Update(RollupPlayer& self) {
    if (self.index <= 0) return false;
    self.currentTime = self.game.Now();
    if (self.currentTime < self.targetTime) return false;
    self.Slam();
    return true;
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    player.Start = Start;
    player.Slam = Slam;
    player.Update = Update;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
