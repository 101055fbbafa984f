// The modules of the current generation that the older one loads as they are, or patches with its own module of the same path.
#include "core/Module.h"

namespace rw {
namespace {

const Borrowing borrowing{"archive",
                          "common",
                          {
                              "16X10_3X5_SETTINGS",
                              "Banners",
                              "BonusStates/BonusAnimate",
                              "BonusStates/BonusHold",
                              "BonusStates/BonusIdle",
                              "BonusStates/BonusWinCycle",
                              "BonusUtility/BonusCommonRender",
                              "BonusUtility/BonusDescribeAward",
                              "BonusUtility/BonusDrawSymbols",
                              "BonusUtility/BonusFinishAct",
                              "BonusUtility/BonusGotoWinCycle",
                              "BonusUtility/BonusParseAwards",
                              "BonusUtility/BonusPrintAwardList",
                              "Legacy/BonusStage",
                              "Legacy/Input",
                              "Legacy/MainStage",
                              "Legacy/Slot",
                              "Legacy/Surface",
                              "LegacyRoot",
                              "Library/Banners",
                              "Library/Bet",
                              "Library/Bignum",
                              "Library/Color",
                              "Library/Debug",
                              "Library/DirectInputKeys",
                              "Library/Events",
                              "Library/Formatting",
                              "Library/Gaffe",
                              "Library/Helper",
                              "Library/Host",
                              "Library/Replay",
                              "Library/Rollup",
                              "Library/ShadowState",
                              "Library/Sound",
                              "Library/State",
                              "Library/UIButton",
                              "MainUtility/MainCommonRender",
                              "MakeComponents",
                              "Platform",
                              "RollupPlayer",
                              "SystemText",
                              "UnderscoreMusic",
                          }};

}  // namespace
}  // namespace rw
