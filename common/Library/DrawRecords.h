#pragma once

#include "common/Library/Stage.h"

namespace rw {

// The host's records of one part's plain draws, kept with the part: each draw writes only its placement, colour and
// alignment, and while the surface keeps the host's own body of that draw, unwatched, hands the record to its screen
// straight. Otherwise the draw goes through the surface's member, as a call of it would.
class DrawRecords {
public:
    void Sprite(Surface& surface, std::string_view name, double x, double y, int layer, const Tint& color = {}, double scaleX = 1,
                double scaleY = 1);
    void Text(Surface& surface, std::string_view font, std::string_view text, double x, double y, int layer, Align alignment,
              const Tint& color = {});
    bool Movie(Surface& surface, std::string_view name, double x, double y, int layer, double scaleX = 1, double scaleY = 1);
    // A sprite cut to `source` (whole for null) and drawn under a render key, as a reel draws its symbols.
    void KeyedSprite(Surface& surface, std::string_view name, double x, double y, int layer, const Rect* source, double scaleX,
                     double scaleY, std::string_view renderKey);

private:
    host::SpriteDraw sprite_, keyed_;
    host::StringDraw string_;
    host::MovieDraw movie_;
};

}  // namespace rw
