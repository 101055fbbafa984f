// The respins pack's root: an awardless act that another follows restarts the spin in place, whichever implementation frames
// the respins; the layout chooses the implementation, which loads the rest of itself.
#include "common/MainStates/Spin.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

void ReturnToSpin(Spin& self, std::string_view next) {
    const int before = self.restartsInPlace;
    self.Ext<RespinSpin>().respins_ReturnToSpin(next);
    if (next == self.Name && self.restartsInPlace == before) RestartSpinInPlace(self);
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.Ext<RespinSpin>().respins_ReturnToSpin = spin.ReturnToSpin.Get();
    spin.ReturnToSpin = ReturnToSpin;
    const std::string key = RespinImplementation(game);
    const auto& implementations = RespinsOf(game).RespinImplementations;
    const auto found = implementations.find(key);
    if (found == implementations.end()) {
        game.Print("Respin implementation \"{}\" not found: no respins", key);
        return;
    }
    game.Print("Respin implementation \"{}\" found, loading", key);
    game.Load(found->second);
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
