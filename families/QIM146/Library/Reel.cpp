// A respin symbol that lands plays its smart movie, numbered by its reel, besides the bonus symbols' landing movies.
#include "common/Library/Reel.h"

#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

constexpr std::string_view Id = "QIM146.Reel.DrawSmartAnimation";

// The spin waits on the movies only where the layout says so: a wait whatever the movies do would never end.
bool DrawRespinSmarts(SmartAnimation& self, SpinRecord& record, const Column& visible, bool previousReelDone) {
    Game& game = self.game;
    bool playing = self.Parent(Id).CallFor(self, record, visible, previousReelDone);
    const std::string movie = Cat(InRespin(game) ? "RT" : "", "RTSmart", record.reelIndex);
    for (int segment = 1; segment <= visible.size(); ++segment)
        if (game.Stage->CheckSymbolAttr(visible[segment], "Respin"))
            playing = self.Draw(movie, "", record.reelIndex, segment, 0, self.GetYOffset(record, segment));
    return playing && game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS");
}

void Load(Game& game) {
    game.Reel->DrawSmartAnimation = extendWithId(game.Reel->DrawSmartAnimation, Id);
    game.Reel->DrawSmartAnimation->exec = DrawRespinSmarts;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
