// The modules of the current generation that the older one loads as they are, or patches with its own module of the same path.
#include "core/Module.h"

namespace rw {
namespace {

// Names, in one namespace-scope constant, the module paths that the layer "archive" takes from the
// layer "common"; no function here uses it, so its construction at static initialisation is all
// this code does. A listed path may also have a module of the older layer's own, and such a module
// changes objects it expects to find: "Library/Banners" replaces handlers on the existing banner
// manager, and "BonusStates/BonusBell" looks up the state "bell" and silently does nothing where
// there is none. Such a patch therefore depends on the borrowed module's work coming first. Paths
// are plain strings, so the compiler does not catch a misspelt one.
const Borrowing borrowing{"archive",
                          "common",
                          {
                              "16X10_3X5_SETTINGS",
                              "Banners",
                              "BonusStates/BonusAnimate",
                              "BonusStates/BonusBell",
                              "BonusStates/BonusFreeSpinMeterRollup",
                              "BonusStates/BonusHold",
                              "BonusStates/BonusIdle",
                              "BonusStates/BonusWinCycle",
                              "BonusUtility/BonusCommonRender",
                              "BonusUtility/BonusDescribeAward",
                              "BonusUtility/BonusDrawSymbols",
                              "BonusUtility/BonusFinishAct",
                              "BonusUtility/BonusGotoWinCycle",
                              "BonusUtility/BonusNewBet",
                              "BonusUtility/BonusParseAwards",
                              "BonusUtility/BonusPrepStage",
                              "BonusUtility/BonusPrintAwardList",
                              "Legacy/BonusStage",
                              "Legacy/Input",
                              "Legacy/MainStage",
                              "Legacy/Slot",
                              "Legacy/Surface",
                              "LegacyRoot",
                              "Library/Banners",
                              "Library/Bignum",
                              "Library/Color",
                              "Library/DirectInputKeys",
                              "Library/Easing",
                              "Library/Events",
                              "Library/Host",
                              "Library/Replay",
                              "Library/Sound",
                              "MainUtility/MainCommonRender",
                              "MakeComponents",
                              "Platform",
                              "Transition/Components",
                              "Transition/Conditions",
                              "TransitionLookup",
                              "TransitionState",
                          }};

}  // namespace
}  // namespace rw
