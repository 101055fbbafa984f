// A reel whose landing window holds a symbol of a staked colour lands with that colour's sound, the first such from the top.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "core/Numbers.h"
#include "families/QIM158/QIM158.h"

namespace rw {
namespace {

// Of each reel's spinner record: its landing sound, empty for none.
struct ColorLanding {
    std::string smartSound;
};

void MarkStakedReels(Previous<&StandardStart::AnticipationHandlerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    const ColorBet& bet = ColorBetOf(game);
    const List<int>& stops = game.StandardSpinner->targetStops;
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    for (int reel = 1; reel <= game.SpinnerState.size() && reel <= stops.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        std::string& sound = record.Ext<ColorLanding>().smartSound;
        sound.clear();
        const int count = self.GetStopCount(reel);
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel) && count > 0; ++segment) {
            const int color = GetColor(game, self.GetSymbolFromReel(reel, Modulo(stops[reel] + segment - 1, count) + 1));
            if (color == 0 || bet.colors[color - 1].value == 0) continue;
            record.smartReel = true;
            anticipation.smartSound.Grow(reel) = true;
            sound = Cat("SmartSoundColor", color);
            break;
        }
    }
}

std::string LandingSound(StandardSpinner& self, int reel, std::optional<int>) {
    const Ref<SpinRecord>* const record = self.game.SpinnerState.Find(reel);
    return record ? (*record)->Ext<ColorLanding>().smartSound : std::string();
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.start().AnticipationHandlerStart.Wrap(MarkStakedReels);
    spinner.GetSmartSound = LandingSound;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
