// The standard reels' smart sounds are the bonus symbol's or the activators', as the last anticipation pass announced.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Spinner.h"
#include "features/TUMBLETRIGGERS/TumbleTriggers.h"

namespace rw {
namespace {

std::string& SmartSoundName(Game& game) {
    return game.StandardSpinner->As<StandardSpinner>().Ext<TriggerSmartSounds>().SmartSoundName;
}

void BonusSmartSounds(Game& game, const EventArgs&) {
    SmartSoundName(game) = "BonusStop";
}

void SpecialSmartSounds(Game& game, const EventArgs&) {
    SmartSoundName(game) = "SpecialStop";
}

// Numbered by the standard reels that have played one in this spin, whichever spinner asks.
std::string GetSmartSound(StandardSpinner& self) {
    int smart = 0;
    for (const Ref<SpinRecord>& record : self.game.SpinnerState) smart += record->smartReel;
    return Cat(self.Ext<TriggerSmartSounds>().SmartSoundName, smart);
}

void Load(Game& game) {
    StandardSpinner& spinner = game.StandardSpinner->As<StandardSpinner>();
    spinner.Ext<TriggerSmartSounds>().SmartSoundName = "BonusStop";
    spinner.GetSmartSound = GetSmartSound;
    game.Event->Register("BO1Smart", BonusSmartSounds);
    game.Event->Register("SFSmart", SpecialSmartSounds);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
