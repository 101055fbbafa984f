// The older platform loader. Beside the current one its platform folder is always the host's GetSubDirectory, the
// prototype's included, and on mobile only QEP and DURNA keep their modules in VRX's folder.
#include "common/Platform.h"

#include "archive/Archive.h"
#include "archive/Platform/OlderPlatform.h"
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

void InitializeGlobalTables(Game& game) {
    MakePlatform(game);
}

void Load(Game& game) {
    game.MakeModules = MakeModules;
    OlderGeneration& older = game.Ext<OlderGeneration>();
    older.InitializeGlobalTables = InitializeGlobalTables;
    older.InitializeGlobalTables();
    Platform& platform = *game.Platform;
    platform.folder = game.host.control->GetSubDirectory();
    platform.SharingVRX = {"QEP", "DURNA"};
    LoadPlatformRoot(game, "archive");
}

const Module module{"Platform", Load};

}  // namespace

bool InPostSlamDelay(Game& game) {
    if (!game.MainUtility->tumbling) return false;
    const Ref<State> state = game.MainStates.Find("spin");
    const Spin* const spin = state ? state->TryAs<Spin>() : nullptr;
    return spin && game.Now() < spin->SlamTime + game.LYT.Number("TUMBLER.POST_SLAM_DELAY", 0);
}

void SkipBonusByHost(Game& game, bool forgetMusic) {
    // The host runs one transition at a time: the way back would take the place of the one that plays, which then never
    // ends its work. The intro has swapped into the bonus already, so the way back would not swap out again.
    if (game.TransitionPlaying) return;
    SkipToEndOfBonus(game, true, forgetMusic);
    if (forgetMusic) game.BonusUtility->UnderscoreVoice = {};
}

void SkipBonusByHost(Game& game) {
    SkipBonusByHost(game, true);
}

}  // namespace rw
