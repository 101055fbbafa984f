/*
 * Stores symbol size over symbol image size as both win-box scale keys before the wrapped settings
 * calculation, which can therefore read them.
 */
#include "common/Library/WinboxScale.h"

namespace rw {

void WinboxAtSymbolScale(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                         std::optional<std::string_view> stageName) {
    self.Keys.Set("horizontalWinboxScale", self.symbolWidth / self.symbolImageWidth);
    self.Keys.Set("verticalWinboxScale", self.symbolHeight / self.symbolImageHeight);
    previous(self, reels, stageName);
}

}  // namespace rw
