// The standard spinner on respin acts: the main stage's acts after the first spin on their own strips, which the anticipation
// reads too, and may stop with the respin reel-stop sounds.
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

int GetStopCount(Previous<&StandardStart::GetStopCount> previous, StandardStart& self, int reel) {
    Game& game = self.game;
    return OnRespinStrips(game) ? RespinStrip(game, reel).size() : previous(self, reel);
}

int GetSymbolFromReel(Previous<&StandardStart::GetSymbolFromReel> previous, StandardStart& self, int reel, int position) {
    Game& game = self.game;
    if (!OnRespinStrips(game)) return previous(self, reel, position);
    const List<int>& strip = RespinStrip(game, reel);
    return strip[Modulo(position - 1, strip.size()) + 1];
}

void SpinnerStart(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    Game& game = self.game;
    game.Print("<!> Current Act: {}", game.Utility().CurrentAct);
    previous(self);
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->Ext<RespinReelRecord>().smartRSReel = false;
}

// The picture that the act shows once stopped, from the respin strips where the reels spin on them.
void AnticipationHandlerStart(Previous<&StandardStart::AnticipationHandlerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    if (!OnRespinStrips(game)) return;
    StandardSpinner& spinner = *game.StandardSpinner;
    Grid<int>& picture = game.AnticipationHandler->ReelPicture;
    for (int reel = 1; reel <= picture.size(); ++reel) {
        const List<int>& strip = RespinStrip(game, reel);
        const std::map<int, int>* const map = spinner.replacementData ? spinner.replacementData->Find(reel) : nullptr;
        for (int segment = 1; segment <= picture[reel].size(); ++segment) {
            int symbol = strip[Modulo(spinner.targetStops[reel] + segment - 1, strip.size()) + 1];
            if (map)
                if (const auto found = map->find(symbol); found != map->end()) symbol = found->second;
            picture[reel][segment] = symbol;
        }
    }
}

std::string GetReelStopSound(StandardSpinner& self, int reel, std::optional<int> segment) {
    Game& game = self.game;
    if (game.LYT.IsTrue("FEATURE.RESPINS.USE_RS_REELSTOP") && !Respins(game).Inactive()) return Cat("RSReelStop", reel);
    return self.Ext<RespinSpinner>().respins_GetReelStopSound(reel, segment);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    StandardStart& start = spinner.start();
    start.GetStopCount.Wrap(GetStopCount);
    start.GetSymbolFromReel.Wrap(GetSymbolFromReel);
    start.SpinnerStart.Wrap(SpinnerStart);
    start.AnticipationHandlerStart.Wrap(AnticipationHandlerStart);
    spinner.Ext<RespinSpinner>().respins_GetReelStopSound = spinner.GetReelStopSound.Get();
    spinner.GetReelStopSound = GetReelStopSound;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
