#pragma once

// The window's sizes as plain arithmetic, without the toolkit: how tall the bands are, the
// smallest window that keeps a usable graph, the first size on a given screen, and where a
// remembered place lands on a screen that may be smaller than the one it was saved on. All in
// logical pixels.

namespace layout {

struct Size {
    int Width = 0;
    int Height = 0;
    friend bool operator==(Size a, Size b) { return a.Width == b.Width && a.Height == b.Height; }
};

struct Place {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(Place a, Place b) {
        return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
    }
};

// The size the window was designed at.
inline constexpr Size DefaultWindow{700, 530};
// The options area at the bottom, and the status, progress and entry rows above it.
inline constexpr int OptionsHeight = 160;
inline constexpr int RowsHeight = 70;
// The two strips and the bevel of the drawing panel around the graph.
inline constexpr int StripsWidth = 132;
inline constexpr int BevelHeight = 2;
// The smallest graph still worth turning and reading, with the options shown.
inline constexpr Size MinimumGraph{288, 160};
// Room left on a screen for a title bar and borders that a window manager may add.
inline constexpr Size FrameReserve{16, 40};

// The smallest window: the minimum graph between its strips, above the rows and the options.
[[nodiscard]] constexpr Size minimumWindow() {
    return {StripsWidth + MinimumGraph.Width,
            MinimumGraph.Height + BevelHeight + RowsHeight + OptionsHeight};
}

// The top of the options area, or the bottom of the window while the area is folded away; the
// rows sit right above it and the drawing panel takes the rest.
[[nodiscard]] constexpr int optionsTop(int windowHeight, bool optionsFolded) {
    return optionsFolded ? windowHeight : windowHeight - OptionsHeight;
}

// The first size on a screen whose free area is `available`: the default where it fits, each
// side cut to the screen where it does not, and never below the minimum.
[[nodiscard]] Size firstWindowSize(Size available);

// A remembered place on the screen whose free area is `available`. A place that fits is kept as
// it is, even partly off the screen, where the user may have put it on purpose. A size larger
// than the screen (a session saved on a bigger one) is cut to fit, never below the minimum, and
// the window is then moved onto the screen as far as its size allows.
[[nodiscard]] Place fitRememberedPlace(Place remembered, Place available);

} // namespace layout
