#pragma once

#include "Vecs/Vecs.h"
#include "expr/Extended.h"
#include "expr/TEq.h"
#include "iMenus/TSideMenu.h"
#include "iMenus/TViewsMenu.h"
#include "model/DisplayOptions.h"
#include "model/GridPair.h"
#include "model/OrdPoint.h"
#include "model/ProjectionView.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

// One sampled surface point; z is 0 where the evaluation raised a warning.
struct TSample {
    bool Defined = false;
    TVector P;
};

// A projected point: pixel position in the graph image and depth (larger is farther).
struct TScreenPoint {
    int32_t X = 0;
    int32_t Y = 0;
    Extended Depth = 0;
};

struct TProjPoint {
    bool InRange = false;
    TScreenPoint S;
};

// What the surface is drawn as; None while a drag shows only the axes.
enum class DrawingMode : uint8_t { None, Render, Wireframe };

enum class ViewPart : uint8_t { Base = 1, Surface = 2, Origin = 4, ScaleBox = 8 };

// The parts of the picture that a paint draws.
class ViewPartSet {
public:
    constexpr ViewPartSet() = default;
    constexpr ViewPartSet(std::initializer_list<ViewPart> parts) {
        for (ViewPart part : parts)
            bits_ = static_cast<uint8_t>(bits_ | static_cast<uint8_t>(part));
    }
    [[nodiscard]] constexpr bool Has(ViewPart part) const {
        return (bits_ & static_cast<uint8_t>(part)) != 0;
    }
    // The parts as flags: Base 1, Surface 2, Origin 4, ScaleBox 8.
    [[nodiscard]] constexpr uint8_t Bits() const { return bits_; }
    constexpr bool operator==(ViewPartSet other) const { return bits_ == other.bits_; }
    constexpr bool operator!=(ViewPartSet other) const { return bits_ != other.bits_; }

private:
    uint8_t bits_ = 0;
};

inline constexpr ViewPartSet AllViewParts{ViewPart::Base, ViewPart::Surface, ViewPart::Origin};

// Grid indices: [0] is drawn in render mode, [1] as the wireframe.
constexpr int RenderGrid = 0;
constexpr int WireGrid = 1;

constexpr int GridSize = 100;      // points per axis the grids are dimensioned for
constexpr int MinGridDensity = 10; // intervals per axis
constexpr int MaxGridDensity = 99;
constexpr int MaxBaseSize = 9;
// The longest drawing list: two cell kinds at the largest density plus the segments of both axis
// crosses.
constexpr std::size_t MaxOrdEntries =
    2 * MaxGridDensity * MaxGridDensity + 2 * 3 * static_cast<std::size_t>(MaxBaseSize);
// The room the sort of the longest list works in: a key and two places an entry.
constexpr std::size_t OrdSortRoom = 3 * MaxOrdEntries;
// The room of what the render stage gathers of each point of the render grid for a paint: so
// many bytes a point of the largest grid.
constexpr std::size_t PaintRoomBytes = 24 * std::size_t(GridSize) * GridSize;
// The graph image of the window as it opens, in pixels.
constexpr int32_t DefaultGraphWidth = 568;
constexpr int32_t DefaultGraphHeight = 298;

// An empty list whose room for `count` entries comes from the block.
template <class List> List listInBlock(ZeroPageBlock& block, std::size_t count) {
    List list{typename List::allocator_type(&block)};
    list.reserve(count);
    return list;
}

// Everything the program shares: display options, definition set, view, both sampled grids and
// their projections, the drawing list, the redraw flags and the long-lived objects. One instance
// for the whole run.
struct SceneState {
    // The grids, the drawing list with its sort's room and the paint's room in one block, where
    // each on its own began a huge page of its own, and every first write to a huge page zeroes
    // all of it. They are laid out in the order they are declared, the definition-set points
    // last: the wireframe half of those, which a scene in render mode never projects, is all that
    // lies beyond the first two huge pages, and at the start-up density of the wireframe it
    // reaches no further either. Each part after the first may begin up to a cache line further
    // on.
    static constexpr std::size_t AlignmentRoom = 6 * 64;
    static constexpr std::size_t LargeValueBytes =
        GridPair<TSample, GridSize>::Bytes + 2 * GridPair<TProjPoint, GridSize>::Bytes +
        MaxOrdEntries * sizeof(TOrdPoint) + OrdSortRoom * sizeof(TOrdSortKeys::value_type) +
        PaintRoomBytes + AlignmentRoom;
    static constexpr std::size_t TwoHugePages = std::size_t(4) << 20;
    static_assert(LargeValueBytes - GridPair<TProjPoint, GridSize>::Bytes / 2 <= TwoHugePages,
                  "all but the wireframe's definition-set points in two huge pages");
    ZeroPageBlock LargeValues{LargeValueBytes};

    // Grids: [g][i][j], g 0 the render grid and 1 the wireframe grid, i along x, j along y; every
    // point starts as the default of its type. DefSetPoints, the definition set's points of both
    // grids, follow the drawing list below.
    GridPair<TSample, GridSize> Samples{LargeValues};
    GridPair<TProjPoint, GridSize> Points{LargeValues};
    // A grid whose projection ProjectAll put off, with the view it is due for
    // (projectDeferredGrid).
    std::optional<DeferredGrid> Deferred[2];
    // Division points k = 0..rrBaseSize of the axes from Center and from the origin; [k][axis].
    TScreenPoint AxisTicks[10][3] = {};
    TScreenPoint OriginTicks[10][3] = {};

    // Display options, as the Visuals page's Update applied them (the progress box at once).
    DisplayOptions Options;
    // The base size the handles were last placed with: set to that of the current drawing mode
    // by placeBaseHandles before a paint that draws the axis cross on top, and by the graph's
    // mouse handlers. The painters read the drawing mode's own size and leave this alone.
    int32_t BaseSize = 0;

    // Definition set and view.
    TVector Center{0, 0, 0};
    TVector Radius{1, 1, 1};
    TVector RestRadius{1, 1, 1};
    TVector HalfSize;
    TVector Scale;
    int32_t Turn = 0;
    int32_t Tilt = 0;
    TMatrix ViewMatrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // The picture's magnification about the graph's centre, on top of Scale: it changes what the
    // screen shows of the definition set, never the set itself. At 1 the picture is unmagnified.
    Extended Zoom = 1;
    // Image pixels that the magnified picture is moved by, right and up: Fit centres the range
    // box's outline, which perspective puts off the graph's centre. 0 and 0 leave it in place.
    Extended ShiftX = 0;
    Extended ShiftY = 0;
    // Whether every frame refits the zoom to the range box (fitZoom), whatever changed.
    bool KeepFitted = false;
    bool Perspective = true;
    DrawingMode DrawMode = DrawingMode::Render;
    ViewPartSet ViewParts = AllViewParts;

    // Axis selection of scaling, and the selection saved when Scale mode is left.
    bool AxisSelX = false;
    bool AxisSelY = false;
    bool AxisSelZ = false;
    bool SavedSelX = true;
    bool SavedSelY = true;
    bool SavedSelZ = true;

    // Screen handles of the base, written by the painters, hit-tested by the mouse.
    TScreenPoint BaseCenter;
    TScreenPoint BaseEndX;
    TScreenPoint BaseEndY;
    TScreenPoint BaseEndZ;

    // Render-mode drawing list, with room for the longest from the start.
    TOrdPoints OrdPoints = listInBlock<TOrdPoints>(LargeValues, MaxOrdEntries);
    int32_t OrdLast = -1;
    // Room for the sort of OrdPoints, kept with it so that a frame allocates nothing.
    TOrdSortKeys OrdSortKeys = listInBlock<TOrdSortKeys>(LargeValues, OrdSortRoom);
    // PaintRoomBytes of the block for what the render stage gathers of each cell for a paint, of
    // a type only the painter knows; PaintMemory is that made in the room on the first paint and
    // kept, so that no paint allocates it again.
    void* const PaintRoom = LargeValues.TakeSizedFor(PaintRoomBytes);
    mutable std::shared_ptr<void> PaintMemory;
    GridPair<TProjPoint, GridSize> DefSetPoints{LargeValues};

    // Redraw protocol.
    bool NeedRedraw = true;
    bool NeedRotate = false;
    bool RenderGridStale = false;
    bool WireGridStale = false;
    bool OverHandle = false;

    TEq Eq;
    // The equation last drawn, as the user typed it.
    std::string DrawnText;
    TSideMenu SideMenu;
    TViewsMenu ViewsMenu;

    int32_t LastMouseX = 0;
    int32_t LastMouseY = 0;

    // Size of the graph image in pixels; the window keeps it current.
    int32_t GraphWidth = DefaultGraphWidth;
    int32_t GraphHeight = DefaultGraphHeight;
    // Image pixels per logical pixel of the window: above 1 on a screen of high density, where
    // the graph is made at the screen's own resolution (imagePixels.h).
    double PixelRatio = 1;
};

// The options of the drawing mode that draws grid g.
[[nodiscard]] inline const ModeOptions& gridOptions(const SceneState& s, int g) {
    return g == RenderGrid ? s.Options.rr : s.Options.wf;
}
[[nodiscard]] inline ModeOptions& gridOptions(SceneState& s, int g) {
    return g == RenderGrid ? s.Options.rr : s.Options.wf;
}
[[nodiscard]] inline int32_t gridDensity(const SceneState& s, int g) {
    return gridOptions(s, g).GrdDns;
}

// The item selected in the left strip: the mouse mode, or the about page.
[[nodiscard]] inline SideItem selectedSideItem(const SceneState& s) {
    return static_cast<SideItem>(s.SideMenu.Selected);
}

// The base size of the current drawing mode: the render one in render mode, the wireframe one
// otherwise (also while a drag shows no surface).
[[nodiscard]] inline int32_t currentBaseSize(const SceneState& s) {
    return s.DrawMode == DrawingMode::Render ? s.Options.rr.BaseSize : s.Options.wf.BaseSize;
}

void SetViewMode(SceneState& s, ViewPartSet parts, DrawingMode mode, bool perspective);
void SetAxisSel(SceneState& s, bool x, bool y, bool z);
// Scale so that 2*Radius spans half the graph's width along each axis. Radius must not be 0.
void UpdateScale(SceneState& s);
// ViewMatrix := Rx(Tilt) * Rz(Turn), the angles taken in degrees. What the refresh does when
// NeedRotate is raised, before it projects; the flag itself is left to the caller.
void rebuildViewMatrix(SceneState& s);
// Rx(tilt) * Rz(turn), the matrix that rebuildViewMatrix makes for these angles.
[[nodiscard]] TMatrix viewMatrixOf(int32_t tilt, int32_t turn);
