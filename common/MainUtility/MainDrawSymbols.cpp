#include "common/MainUtility/MainDrawSymbols.h"

#include <map>

#include "common/Game.h"
#include "common/Library/Generations.h"
#include "common/Library/Reel.h"
#include "common/Library/RestingPass.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {

namespace {

// The cells of a reel that super symbols cover, null where none are.
const std::map<int, bool>* CoveredCells(Game& game, int reel) {
    const auto cells = game.HiddenSSTable.find(reel);
    return cells == game.HiddenSSTable.end() ? nullptr : &cells->second;
}

bool Covered(const std::map<int, bool>* cells, int segment) {
    if (!cells) return false;
    const auto cell = cells->find(segment);
    return cell != cells->end() && cell->second;
}

// Whether they cover every cell of the reel's run of `count` above the window.
bool RunCovered(const std::map<int, bool>* cells, int count) {
    if (!cells) return false;
    for (int position = 1; position <= count; ++position)
        if (!Covered(cells, -position)) return false;
    return true;
}

}  // namespace

bool HiddenBySuperSymbol(Game& game, int reel, int segment) {
    return Covered(CoveredCells(game, reel), segment);
}

namespace {

// What DrawOversizedSymbols' library body asks that is the same for every reel of one standing pass: the symbols shown,
// the kept answers of the rows above, and the switch of the rows below, which, while ShouldDrawOversizedBelow keeps the
// library's body, unwatched, is the layout's, asked again only after a write to it.
class OversizedPass {
public:
    explicit OversizedPass(Game& game) : game_(game), reel_(*game.Reel), visible_(game.Utility().VisibleSymbols), rowsAbove_(reel_) {}

    // The parts of the reel's tall symbols that reach out of the window: the last symbol above sits just over the top row.
    void Draw(int reel);

private:
    bool DrawsBelow() {
        if (!AsksLayoutForOversizedBelow(reel_)) return reel_.ShouldDrawOversizedBelow();
        return below_.Of([this] { return reel_.ShouldDrawOversizedBelow(); });
    }

    Game& game_;
    Reel& reel_;
    const VisibleSymbolGrid& visible_;
    const RowsAboveReach rowsAbove_;
    KeptLayout<bool> below_;
};

void OversizedPass::Draw(int reel) {
    // The rows above pass by those that super symbols cover or that cannot reach the window, and ask what their cells share
    // only from the first that shows, as one seldom does; a resting reel's rows that cannot reach it are known from earlier
    // frames.
    if (const List<int>* const above = visible_.Above.Find(reel); above && rowsAbove_.MayReach(reel, *above)) {
        const int count = above->size();
        if (const std::map<int, bool>* const covered = CoveredCells(game_, reel); !RunCovered(covered, count)) {
            const WindowReach reaches(reel_, reel);
            const auto offset = [count](int position) { return -(count - position + 1); };
            const auto shows = [&](int position) {
                return !Covered(covered, -position) && reaches((*above)[position], 1, 0, offset(position));
            };
            int first = 1;
            while (first <= count && !shows(first)) ++first;
            if (first <= count) {
                ColumnCells cells(reel_, reel);
                for (int position = first; position <= count; ++position)
                    if (position == first || shows(position)) cells.Draw((*above)[position], 1, 0, offset(position));
            }
        }
    }
    if (!DrawsBelow()) return;
    if (const List<int>* const below = visible_.Below.Find(reel)) {
        const int last = game_.Stage->GetSegmentCount(reel);
        ColumnCells cells(reel_, reel);
        for (int position = 1; position <= below->size(); ++position)
            if (cells.Reaches((*below)[position], last, 0, position)) cells.Draw((*below)[position], last, 0, position);
    }
}

void DrawOversizedSymbols(DrawSymbols& self, int reel);

void Draw(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    // Before the stage's reels are known there is nothing to draw.
    if (!utility.HasSymbolAttr()) return;
    Grid<SymbolCell>& attributes = utility.SymbolAttr();
    const bool cellNames = NamesCellsBySymbol(self);
    // Counted once a reel: the host answers each count through the stage's maths.
    const int reels = stage.GetReelCount();
    const bool edges = game.Reel->ShouldDrawOversizedAboveBelow();
    // While DrawOversizedSymbols keeps the library's body, unwatched, its reels share one pass of it, from its first reel.
    const bool ownOversized = self.DrawOversizedSymbols.IsPlain(&DrawOversizedSymbols);
    std::optional<OversizedPass> oversized;
    {
        // The overlay that follows may change what the symbols look like.
        const RestingPass pass(*game.Symbol);
        for (int reel = 1; reel <= reels; ++reel) {
            const int segments = stage.GetSegmentCount(reel);
            const List<SymbolCell>* const column = attributes.Find(reel);
            const RestingPass::Column cells(pass, reel);
            if (column && cellNames)
                cells.DrawNamed(*column, segments);
            else if (column)
                for (int segment = 1; segment <= segments; ++segment)
                    if (const SymbolCell* const cell = column->Find(segment); cell && cell->show)
                        cells.Draw(segment, self.GetSpriteForSegment(reel, segment));
            if (edges && ownOversized) {
                if (!oversized) oversized.emplace(game);
                oversized->Draw(reel);
            } else if (edges)
                self.DrawOversizedSymbols(reel);
        }
    }
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

void DrawOversizedSymbols(DrawSymbols& self, int reel) {
    OversizedPass(self.game).Draw(reel);
}

std::string GetSpriteForSegment(DrawSymbols& self, int reel, int segment) {
    return self.game.Utility().SymbolAttr()[reel][segment].name;
}

void Load(Game& game) {
    const Ref<DrawSymbols> draw = game.Make<DrawSymbols>();
    draw->exec = Draw;
    draw->DrawOversizedSymbols = DrawOversizedSymbols;
    draw->GetSpriteForSegment = GetSpriteForSegment;
    game.MainUtility->DrawSymbols = draw;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace

bool NamesCellsBySymbol(DrawSymbols& draw) {
    return draw.GetSpriteForSegment.IsPlain(&GetSpriteForSegment);
}

}  // namespace rw
