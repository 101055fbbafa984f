// On the phone the capture text is a key of the host's tables; a capture of several meters shows what meters 2 to 4 hold.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/CENTERCAPTURE/CenterCapture.h"

namespace rw {
namespace {

std::string DescribeScatterWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    const Act& act = game.CurrentAct();
    Money amount = award.win;
    if (act.nextCaptureValue && act.nextCaptureValue->size() > 1) {
        CaptureMeters& meters = CaptureMetersOf(game);
        amount = meters.Shown(2) + meters.Shown(3) + meters.Shown(4);
    }
    game.Stage->SetVarValue("CAPTURE_PAYOUT", game.SystemText->MoneyFormatFunc(amount, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.WinCycleCapture";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeScatterWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
