#pragma once

#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "core/Maybe.h"

// The bodies that Configure of the reel library puts together into DrawSymbol, and its standard getters: for a base that
// puts them together by rules of its own.
namespace rw {

// The standard drawer: each symbol's kept draw info, at its cell plus the offsets, cut at the reel's window.
DrawnSymbol DrawSymbolStandard(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip);
// The older drawer: the sprite that GetSymbolSpriteAtPosition names, placed by GetOldSymbolPlacement, cut by GetSourceRect.
DrawnSymbol DrawSymbolOld(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip);
// What the older drawer asks of a symbol before it places it: the sprite, the cell it is drawn at (an independent cell's
// display reel and segment) and the cell's overlay; none where the symbol gives way to a smart movie.
struct OldDrawCell {
    std::string sprite;
    WindowCell place;
    Maybe<std::string> overlay;
};
std::optional<OldDrawCell> AskOldDrawCell(Reel& self, int symbol, int reel, int segment);
// Wrappers of a drawer: the settings' offset of the symbol's art; the stage's overlay of the cell above a drawn symbol; no
// bonus symbol of a smart reel whose smart movie shows in its place.
DrawnSymbol DrawSymbolsWithOffset(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                                  double symbolOffset, bool noClip);
DrawnSymbol DrawSymbolWithOverlay(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                                  double symbolOffset, bool noClip);
DrawnSymbol DrawSymbolWithHiddenBonus(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x,
                                      double y, double symbolOffset, bool noClip);
// The standard getters: the reel's cells from its first to its last, and the settings' cell size.
YWindow GetYWindow(Reel& self, int reel);
double GetSymbolHeight(Reel& self, int symbol);
double GetSymbolWidth(Reel& self, int symbol);
// Whether the settings give some symbols a source size of their own: keys such as "B1ImageHeight", two or three characters
// of a symbol's name and then the suffix.
bool HasSymbolKeys(const Settings& settings, std::string_view suffix);

}  // namespace rw
