#include "model/DrawingList.h"

#include "model/RoundEven.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int MaxRank = 250;

void append(SceneState& s, OrdKind kind, int32_t i, int32_t j, Extended depth) {
    TOrdPoint entry;
    entry.Kind = kind;
    entry.I = i;
    entry.J = j;
    entry.Depth = depth;
    s.OrdPoints.push_back(entry);
}

// Cells of grid 0 whose four corners are all in range, keyed by the mean depth of the corners.
void appendCells(SceneState& s, const TProjPoint (&grid)[GridSize][GridSize], OrdKind kind) {
    const int32_t n = s.Options.rr.GrdDns;
    for (int32_t i = 0; i < n; ++i) {
        // The depths of a cell's far side are those of the next cell's near side: each is read
        // once.
        Extended ij = grid[i][0].S.Depth;
        Extended nextI = grid[i + 1][0].S.Depth;
        for (int32_t j = 0; j < n; ++j) {
            const Extended nextJ = grid[i][j + 1].S.Depth;
            const Extended nextBoth = grid[i + 1][j + 1].S.Depth;
            if (grid[i][j].InRange && grid[i + 1][j].InRange && grid[i][j + 1].InRange &&
                grid[i + 1][j + 1].InRange)
                append(s, kind, i, j, meanDepth(ij, nextI, nextJ, nextBoth));
            ij = nextJ;
            nextI = nextBoth;
        }
    }
}

void appendAxis(SceneState& s, const TScreenPoint (&ticks)[10][3], OrdKind kind) {
    for (int32_t k = 1; k <= s.Options.rr.BaseSize; ++k)
        for (int32_t a = 0; a < 3; ++a)
            append(s, kind, k, a, ticks[k][a].Depth);
}

// Quantises the depths to 0..250. The +1 keeps the divisor positive when all depths are equal.
void rank(TOrdPoints& list) {
    // Two running bounds a side, over the entries of even and of odd places, so that no
    // comparison waits for the one before. A depth that is not a number is passed over either
    // way, and every bound starts at the first depth, so both give the bounds of one pass.
    Extended evenMax = list[0].Depth, oddMax = evenMax;
    Extended evenMin = evenMax, oddMin = evenMax;
    const size_t count = list.size();
    size_t k = 0;
    for (; k + 1 < count; k += 2) {
        evenMax = std::max(evenMax, list[k].Depth);
        evenMin = std::min(evenMin, list[k].Depth);
        oddMax = std::max(oddMax, list[k + 1].Depth);
        oddMin = std::min(oddMin, list[k + 1].Depth);
    }
    if (k < count) {
        evenMax = std::max(evenMax, list[k].Depth);
        evenMin = std::min(evenMin, list[k].Depth);
    }
    const Extended dMax = std::max(evenMax, oddMax);
    const Extended dMin = std::min(evenMin, oddMin);
    const Extended f = MaxRank / ((dMax + 1) - dMin);
    for (TOrdPoint& e : list) {
        // Rounded half to even, and kept to 0..250: rounding a value beyond either end could
        // only give that end. A depth that is not finite gives no number at all (or an infinite
        // one); it ranks at the ends rather than wrap.
        const Extended r = (e.Depth - dMin) * f;
        e.Rank = r >= 0 ? static_cast<uint8_t>(r <= MaxRank ? roundEven(r) : MaxRank) : 0;
    }
}

} // namespace

void BuildOrdPoints(SceneState& s) {
    // Reserved once for the largest list, so that later builds reuse the memory.
    if (s.OrdPoints.capacity() < MaxOrdEntries)
        s.OrdPoints.reserve(MaxOrdEntries);
    if (s.OrdSortKeys.capacity() < OrdSortRoom)
        s.OrdSortKeys.reserve(OrdSortRoom);
    s.OrdPoints.clear();

    appendCells(s, s.Points[0], OrdKind::okSurface);
    if (s.Options.rr.ShwDefSet)
        appendCells(s, s.DefSetPoints[0], OrdKind::okDefSet);
    if (!s.Options.BasAllVis && s.Options.rr.BaseSize > 0) {
        appendAxis(s, s.AxisTicks, OrdKind::okCenterAxis);
        if (!VecEqual(s.Center, ZeroVector))
            appendAxis(s, s.OriginTicks, OrdKind::okOriginAxis);
    }
    s.OrdLast = static_cast<int32_t>(s.OrdPoints.size()) - 1;

    if (s.OrdLast <= 0)
        return;
    rank(s.OrdPoints);
    SortOrdPoints(s.OrdPoints, 0, s.OrdLast, s.OrdSortKeys);
}

namespace {

// An entry as the sort sees it: its rank in the top byte, its place before the sort below. Four
// bytes a key for any list the scene makes: half the memory to move of eight.
template <class Key> constexpr int PlaceBits = int(8 * sizeof(Key)) - 8;

template <class Key> Key keyOf(uint8_t rank, size_t place) {
    return Key(Key(rank) << PlaceBits<Key> | Key(place));
}

// Where the two scans of one partition of list[L..R] stop at last.
struct Stops {
    int32_t I;
    int32_t J;
};

// The partition as the procedure reads: the pivot is read once from the middle entry, the scan
// from the left stops at a rank not below the pivot's, the one from the right at a rank not
// above it, and the two keys are exchanged while the stops have not crossed.
template <class Key> Stops scanPartition(Key* list, int32_t L, int32_t R, Key below, Key above) {
    int32_t i = L;
    int32_t j = R;
    do {
        while (list[i] < below)
            ++i;
        while (list[j] >= above)
            --j;
        if (i <= j) {
            std::swap(list[i], list[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    return {i, j};
}

// The same partition without the scans' branches, which a list of ranks in no order mispredicts
// at nearly every stop: the k-th exchange takes the k-th key from the left not below the pivot's
// rank (ups) and the k-th from the right not above it (downs), for as long as they have not
// crossed, since the keys between two stops are never exchanged before a scan passes them. Where
// they meet, the last scans stop at a key left as it was or at one just exchanged.
template <class Key>
Stops listedPartition(Key* list, int32_t L, int32_t R, Key below, Key above, int32_t* ups,
                      int32_t* downs) {
    int32_t upCount = 0;
    int32_t downCount = 0;
    for (int32_t x = L, y = R; x <= R; ++x, --y) {
        ups[upCount] = x;
        upCount += list[x] >= below;
        downs[downCount] = y;
        downCount += list[y] < above;
    }
    int32_t k = 0;
    for (; k < upCount && k < downCount && ups[k] < downs[k]; ++k)
        std::swap(list[ups[k]], list[downs[k]]);
    if (k < upCount && k < downCount && ups[k] == downs[k])
        return {ups[k] + 1, downs[k] - 1};
    int32_t i = k < upCount ? ups[k] : INT32_MAX;
    int32_t j = k < downCount ? downs[k] : INT32_MIN;
    if (k > 0) {
        i = std::min(i, downs[k - 1]);
        j = std::max(j, ups[k - 1]);
    }
    return {i, j};
}

// Below this many keys the scans cost less than listing the stops.
constexpr int32_t ListedPartitionFrom = 48;

// The left part is sorted before the right one. Equal ranks end up in the order this exact
// procedure leaves them, which the picture shows. A key's rank is below the pivot's when the key
// is below the pivot's rank with place 0, and above it from the next rank on. stops has room for
// two places a key.
template <class Key> void sortKeys(Key* list, int32_t L, int32_t R, int32_t* stops) {
    const auto p = uint8_t(list[(L + R) / 2] >> PlaceBits<Key>);
    const Key below = keyOf<Key>(p, 0);
    const Key above = p == UINT8_MAX ? Key(~Key(0)) : keyOf<Key>(uint8_t(p + 1), 0);
    const int32_t count = R - L + 1;
    const Stops at = count < ListedPartitionFrom
                         ? scanPartition(list, L, R, below, above)
                         : listedPartition(list, L, R, below, above, stops, stops + count);
    if (L < at.J)
        sortKeys(list, L, at.J, stops);
    if (at.I < R)
        sortKeys(list, at.I, R, stops);
}

// The procedure moves small keys instead of whole entries: it compares ranks only, so the
// entries end up in the same places, and they are moved there once at the end.
template <class Key> void sortEntries(TOrdPoint* entries, size_t count, Key* keys, int32_t* stops) {
    for (size_t k = 0; k < count; ++k)
        keys[k] = keyOf<Key>(entries[k].Rank, k);
    sortKeys(keys, 0, int32_t(count - 1), stops);
    // Place k takes the entry that stood at the key's place: followed round each cycle of the
    // permutation, one entry held aside per cycle; a key whose place is taken is marked done.
    constexpr Key placeMask = Key(~Key(0)) >> 8;
    constexpr Key done = ~Key(0);
    for (size_t k = 0; k < count; ++k) {
        if (keys[k] == done)
            continue;
        const TOrdPoint held = entries[k];
        size_t to = k;
        for (;;) {
            const size_t from = size_t(keys[to] & placeMask);
            keys[to] = done;
            if (from == k) {
                entries[to] = held;
                break;
            }
            entries[to] = entries[from];
            to = from;
        }
    }
}

} // namespace

void SortOrdPoints(TOrdPoints& list, int32_t L, int32_t R, TOrdSortKeys& room) {
    // A single entry stays where it is.
    if (R <= L)
        return;
    const size_t count = size_t(R - L + 1);
    using Key = TOrdSortKeys::value_type;
    // A place must fit below the rank, and the mark of a key done must be no key.
    if (count < (size_t(1) << PlaceBits<Key>)) {
        room.resize(3 * count);
        // The keys, then the stops of the partitions: the signed view of unsigned room.
        sortEntries(list.data() + L, count, room.data(),
                    reinterpret_cast<int32_t*>(room.data() + count));
    } else {
        std::vector<uint64_t> wide(count);
        std::vector<int32_t> stops(2 * count);
        sortEntries(list.data() + L, count, wide.data(), stops.data());
    }
}

void SortOrdPoints(TOrdPoints& list, int32_t L, int32_t R) {
    TOrdSortKeys room;
    SortOrdPoints(list, L, R, room);
}
