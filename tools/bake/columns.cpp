#include "columns.h"

#include <algorithm>
#include <cstdint>

namespace bake {
namespace {

/// The narrowest band that is measured. Wider ones are joined from these.
constexpr int kNarrowestTexels = 16;
/// The software renderer's price of painting, in blended texels: an opaque texel costs it less, and each piece it is
/// handed about as much as a thousand texels. Cheaper pieces measured no faster.
constexpr double kOpaqueTexelCost = 0.6;
constexpr double kPieceCost = 1024;

/// Neighbouring strips of the quad, to be painted as one band.
struct Run {
    /// Columns of the image, as [left, right).
    int left = 0, right = 0;
    /// The rows that show, counted from the quad's top, as [top, bottom). None where they are equal.
    int top = 0, bottom = 0;
    /// For each row of the quad, whether filtering reads only opaque texels in it across the whole run.
    std::vector<bool> solidRows;

    bool empty() const { return top == bottom; }

    /// The longest unbroken run of solid rows, as [first, end).
    std::pair<int, int> solid() const {
        std::pair best{top, top};
        for (int row = top, start = top; row < bottom; ++row) {
            if (!solidRows[row])
                start = row + 1;
            else if (row + 1 - start > best.second - best.first)
                best = {start, row + 1};
        }
        return best;
    }

    double cost() const {
        if (empty()) return 0;
        const auto [first, end] = solid();
        const int pieces = (first > top) + (end > first) + (bottom > end);
        const double rows = bottom - top - (end - first) + kOpaqueTexelCost * (end - first);
        return (right - left) * rows + pieces * kPieceCost;
    }
};

Run measured(const Image& image, Area quad, int left, int right) {
    Run run{left, right, 0, 0, std::vector<bool>(quad.height)};
    // Filtering at the strip's sides reaches a texel beyond each, and at a row's edges into the rows beside it.
    const auto across = [&](int row, auto test) {
        for (int x = left - 1; x <= right; ++x)
            if (!test(image.at(x, quad.y + row))) return false;
        return true;
    };
    const auto clear = [](const Texel& texel) { return texel.a == 0; };
    const auto opaque = [](const Texel& texel) { return texel.a == UINT8_MAX; };

    int first = quad.height, last = -1;
    for (int row = 0; row < quad.height; ++row) {
        if (across(row, clear)) continue;
        first = std::min(first, row);
        last = row;
    }
    if (last >= 0) {
        run.top = std::max(first - 1, 0);
        run.bottom = std::min(last + 2, quad.height);
    }
    std::vector<bool> opaqueRows(quad.height + 2);
    for (int row = -1; row <= quad.height; ++row) opaqueRows[row + 1] = across(row, opaque);
    for (int row = 0; row < quad.height; ++row)
        run.solidRows[row] = opaqueRows[row] && opaqueRows[row + 1] && opaqueRows[row + 2];
    return run;
}

Run joined(const Run& left, const Run& right) {
    Run run{left.left, right.right, std::min(left.top, right.top), std::max(left.bottom, right.bottom),
            std::vector<bool>(left.solidRows.size())};
    if (left.empty()) std::tie(run.top, run.bottom) = std::pair(right.top, right.bottom);
    if (right.empty()) std::tie(run.top, run.bottom) = std::pair(left.top, left.bottom);
    for (std::size_t row = 0; row < run.solidRows.size(); ++row)
        run.solidRows[row] = left.solidRows[row] && right.solidRows[row];
    return run;
}

} // namespace

std::vector<Column> columnsOf(const Image& image, Area quad) {
    std::vector<Run> runs;
    for (int left = quad.x; left < quad.x + quad.width; left += kNarrowestTexels)
        runs.push_back(measured(image, quad, left, std::min(left + kNarrowestTexels, quad.x + quad.width)));

    // Joins the neighbours that save the most, while a join saves anything.
    while (runs.size() > 1) {
        std::size_t best = 0;
        double bestSaving = -1;
        for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
            const double saving = runs[i].cost() + runs[i + 1].cost() - joined(runs[i], runs[i + 1]).cost();
            if (saving > bestSaving) std::tie(best, bestSaving) = std::pair(i, saving);
        }
        if (bestSaving < 0) break;
        runs[best] = joined(runs[best], runs[best + 1]);
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }

    std::erase_if(runs, [](const Run& run) { return run.empty(); });
    double cost = 0;
    for (const Run& run : runs) cost += run.cost();
    if (cost >= quad.width * quad.height + kPieceCost) return {};

    std::vector<Column> columns;
    for (const Run& run : runs) {
        const auto [first, end] = run.solid();
        const int width = run.right - run.left;
        columns.push_back({{run.left, quad.y + run.top, width, run.bottom - run.top},
                           {run.left, quad.y + first, width, end - first}});
    }
    return columns;
}

} // namespace bake
