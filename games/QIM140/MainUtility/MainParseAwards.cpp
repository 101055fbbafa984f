// An act that holds a scatter award sounds as the scatter, whatever the order of its awards, so that the scatter's win sound
// plays and the stage's highest win is the scatter. Where the scatter has no sound, every question is answered with the
// scatter again, so the act plays no win sound.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"

namespace rw {
namespace {

using Awards = ParseAwards::Awards;

// Of the award parser: the awards under question hold no scatter award.
struct NoScatterSound {
    bool noScatter = false;
};

void AudioControl(Previous<&ParseAwards::AudioControl> previous, ParseAwards& self, Awards& awards) {
    self.Ext<NoScatterSound>().noScatter = false;
    previous(self, awards);
}

int GetWinningSymbolSoundType(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, Awards& awards) {
    bool& noScatter = self.Ext<NoScatterSound>().noScatter;
    if (!noScatter) {
        Game& game = self.game;
        for (const host::Award& award : awards)
            if (game.Symbol->Attr(award.type, "Scatter")) return *award.type;
        noScatter = true;
    }
    return previous(self, awards);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.AudioControl.Wrap(AudioControl);
    parse.GetWinningSymbolSoundType.Wrap(GetWinningSymbolSoundType);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
