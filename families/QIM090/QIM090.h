#pragma once

#include "common/Library/Settings.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/TransitionState.h"

namespace rw {

// `settings.Ext<BannerPlaces>()`: where the banners' five letters and their movie stand.
struct BannerPlaces {
    List<Point> bannerItemPos;
    Point bannerAnimPos;
};

// `BonusUtility->parseAwards->Ext<CollectionAwardParse>()`: takes the act's collection award (type -1) out of its awards
// and its win, into `extraWin` of the bonus record. The position counts from 1.
struct CollectionAwardParse : Extension<ParseAwards> {
    HOOK(RemoveCollectionAward, void(ParseAwards::Awards& awards, int position));
};

// `game.Ext<MathScreens>()`: the two versions of the mathscreen; the multiplied one shows the free-games win and the total
// with the collection award, and is chosen when the bonus holds one.
struct MathScreens {
    Ref<ComponentList> StandardMathScreen, MultiplierMathScreen;
};

}  // namespace rw
