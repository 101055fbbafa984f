// Respins by state transitions: their states, the framework members that they change, and the platform's outro.
#include "common/Platform.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {

RespinStage& MainRespins(Game& game) {
    return Respins(*game.MainUtility);
}

bool InMainStage(Game& game) {
    return game.StageName() == "Main";
}

bool SwapSymbols(Game& game) {
    return game.LYT.IsTrue("FEATURE.RESPINS.SWAP_SYMBOLS");
}

namespace {

constexpr std::string_view Folder = "RespinImplementations/StateTransition/";

void Load(Game& game) {
    for (const std::string_view module :
         {"MainStates/MainIdle", "MainStates/MainSpin", "MainStates/MainAnimate", "MainStates/MainWinCycle", "MainStates/MainRespinIntro",
          "MainStates/MainRespinPause", "MainStates/MainRespinOutro", "MainUtility/MainCommonRender", "MainUtility/MainFinishAct",
          "MainUtility/MainNewBet", "MainUtility/MainParseAwards", "UnderscoreMusic", "RollupPlayer", "Bonus"})
        game.Load(Cat(Folder, module));
    // Only some platforms have an outro of their own.
    const std::string outro = Cat(Folder, "Platform/", game.Platform->folder, "/MainStates/MainRespinOutro");
    if (game.HasModule(outro)) game.Load(outro);
    RespinStage& main = MainRespins(game);
    main.RespinState = "inactive";
    main.Background = "Background";
}

const Module module{"RespinImplementations/StateTransition/Main", Load};

}  // namespace
}  // namespace rw
