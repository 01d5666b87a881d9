#!/usr/bin/env python3
"""Draws the icon bitmaps of the two icon strips and the application icon.

The pictures are made of a few shapes each, drawn with 4 x 4 supersampling, and written as XPM
files (which Qt reads natively), with the application icon also written as SVG from the same
shapes. Each strip icon is drawn twice from the same shapes: at its own size, and at twice that
("REN@2x.xpm") for screens of high density. Run it from anywhere after changing a picture:

    python3 resources/icons/draw_icons.py

Every normal picture has a selected twin: the same drawing on a deep blue tile with light
strokes, so the selected item stands out plainly in the strip.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = 4  # per pixel and axis


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


class Painter:
    """A supersampled RGB canvas, also recording its shapes as SVG elements. Shapes are given in
    the units of a width x height picture; the image has scale pixels per unit."""

    def __init__(self, width, height, background="#ffffff", scale=1):
        self.width, self.height = width, height
        self.density = SAMPLES * scale  # samples per unit and axis
        self.cols, self.rows = width * self.density, height * self.density
        self.samples = [hex_rgb(background)] * (self.cols * self.rows)
        self.svg = []

    # -- coverage -------------------------------------------------------------------------
    def _paint(self, bounds, inside, colour, alpha=1.0):
        rgb = hex_rgb(colour)
        x0, y0, x1, y1 = bounds
        c0 = max(0, int(math.floor(x0 * self.density)))
        c1 = min(self.cols, int(math.ceil(x1 * self.density)) + 1)
        r0 = max(0, int(math.floor(y0 * self.density)))
        r1 = min(self.rows, int(math.ceil(y1 * self.density)) + 1)
        for r in range(r0, r1):
            y = (r + 0.5) / self.density
            for c in range(c0, c1):
                x = (c + 0.5) / self.density
                if inside(x, y):
                    i = r * self.cols + c
                    old = self.samples[i]
                    self.samples[i] = tuple(o + (n - o) * alpha for o, n in zip(old, rgb))

    # -- shapes ---------------------------------------------------------------------------
    def polygon(self, points, colour, alpha=1.0):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            hit = False
            j = len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit

        self._paint((min(xs), min(ys), max(xs), max(ys)), inside, colour, alpha)
        pts = " ".join(f"{x:g},{y:g}" for x, y in points)
        self.svg.append(f'<polygon points="{pts}" fill="{colour}" fill-opacity="{alpha:g}"/>')

    def rect(self, x0, y0, x1, y1, colour, radius=0.0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2

        self._paint((x0, y0, x1, y1), inside, colour)
        self.svg.append(f'<rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" '
                        f'rx="{radius:g}" fill="{colour}"/>')

    def disc(self, cx, cy, r, colour):
        self._paint((cx - r, cy - r, cx + r, cy + r),
                    lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)
        self.svg.append(f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{colour}"/>')

    def ring(self, cx, cy, r, width, colour):
        h = width / 2
        self._paint((cx - r - h, cy - r - h, cx + r + h, cy + r + h),
                    lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= h, colour)
        self.svg.append(f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="none" '
                        f'stroke="{colour}" stroke-width="{width:g}"/>')

    def line(self, a, b, width, colour):
        (ax, ay), (bx, by) = a, b
        h = width / 2
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1e-12

        def inside(x, y):
            t = min(1.0, max(0.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            return math.hypot(x - ax - t * dx, y - ay - t * dy) <= h

        self._paint((min(ax, bx) - h, min(ay, by) - h, max(ax, bx) + h, max(ay, by) + h),
                    inside, colour)
        self.svg.append(f'<line x1="{ax:g}" y1="{ay:g}" x2="{bx:g}" y2="{by:g}" '
                        f'stroke="{colour}" stroke-width="{width:g}" stroke-linecap="round"/>')

    def pixels(self, mask, x0, y0, colour):
        """Crisp pixels: each '#' of the mask rows sets one pixel."""
        for r, row in enumerate(mask):
            for c, ch in enumerate(row):
                if ch == "#":
                    self.rect(x0 + c, y0 + r, x0 + c + 1, y0 + r + 1, colour)

    # -- output ---------------------------------------------------------------------------
    def image(self):
        out = []
        n = SAMPLES * SAMPLES
        for y in range(self.rows // SAMPLES):
            row = []
            for x in range(self.cols // SAMPLES):
                acc = [0.0, 0.0, 0.0]
                for sy in range(SAMPLES):
                    base = (y * SAMPLES + sy) * self.cols + x * SAMPLES
                    for sx in range(SAMPLES):
                        s = self.samples[base + sx]
                        acc[0] += s[0]
                        acc[1] += s[1]
                        acc[2] += s[2]
                row.append(tuple(int(round(v / n)) for v in acc))
            out.append(row)
        return out


# -- files ---------------------------------------------------------------------------------
CODE_CHARS = ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
              ".,:;+-=*!?<>()[]{}|/_~^$%&@")


def reduce_colours(pixels, limit=256):
    step = 1
    while True:
        quant = [[tuple(min(255, int(round(v / step)) * step) for v in p) for p in row]
                 for row in pixels]
        colours = sorted({p for row in quant for p in row})
        if len(colours) <= limit:
            return quant, colours
        step *= 2


def write_xpm(path, name, pixels):
    pixels, colours = reduce_colours(pixels)
    width = 1 if len(colours) <= len(CODE_CHARS) else 2
    codes = {}
    for i, colour in enumerate(colours):
        if width == 1:
            codes[colour] = CODE_CHARS[i]
        else:
            codes[colour] = CODE_CHARS[i // len(CODE_CHARS)] + CODE_CHARS[i % len(CODE_CHARS)]
    lines = ["/* XPM */", f"/* Made by draw_icons.py; edit that, not this file. */",
             f"static const char *{name.lower()}_xpm[] = {{",
             f'"{len(pixels[0])} {len(pixels)} {len(colours)} {width}",']
    for colour in colours:
        lines.append(f'"{codes[colour]} c #{colour[0]:02x}{colour[1]:02x}{colour[2]:02x}",')
    rows = ['"' + "".join(codes[p] for p in row) + '"' for row in pixels]
    lines.append(",\n".join(rows))
    lines.append("};")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def write_svg(path, painter):
    body = "\n".join("  " + e for e in painter.svg)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{painter.width}" '
                f'height="{painter.height}" viewBox="0 0 {painter.width} {painter.height}">\n'
                f"{body}\n</svg>\n")


def write_picture(name, ending, painter):
    variable = name + ending.replace("@", "_")
    write_xpm(os.path.join(HERE, name + ending + ".xpm"), variable, painter.image())


# -- the look of a tile --------------------------------------------------------------------
class Theme:
    def __init__(self, selected):
        self.selected = selected
        self.tile = "#2b63c6" if selected else "#f2f4f7"
        self.edge = "#163a80" if selected else "#a9b2bf"
        self.ink = "#ffffff" if selected else "#2c3e55"
        self.soft = "#9fbdf0" if selected else "#8c99ab"
        self.accent = "#ffd24a" if selected else "#d13b2f"


def tile(size, theme, scale):
    w, h = size
    p = Painter(w, h, scale=scale)
    p.rect(0, 0, w, h, theme.edge, radius=3.5)
    p.rect(1, 1, w - 1, h - 1, theme.tile, radius=2.6)
    return p


# -- side icons, 24 x 24 -------------------------------------------------------------------
def sheet_height(u, v, amplitude):
    """A round hill in the middle of the sheet."""
    return amplitude * math.exp(-7.0 * ((u - 0.5) ** 2 + (v - 0.5) ** 2))


def surface_point(i, j, n):
    """A point of the sheet seen from above and in front."""
    u, v = i / n, j / n
    x = 2.5 + 13.0 * u + 6.0 * v
    y = 19.0 - 7.0 * v + 2.0 * u - sheet_height(u, v, 7.0)
    return (x, y)


# From the lowest to the highest part of the sheet.
HEIGHT_COLOURS = ["#c9413b", "#e8663a", "#f39a3a", "#f6c445", "#fbe27a"]


def height_colour(h, amplitude):
    k = math.sqrt(max(0.0, h) / amplitude) * (len(HEIGHT_COLOURS) - 1)
    return HEIGHT_COLOURS[max(0, min(len(HEIGHT_COLOURS) - 1, int(round(k))))]


def sheet_edges(p, n, width, colour):
    for j in range(n + 1):
        for i in range(n):
            p.line(surface_point(i, j, n), surface_point(i + 1, j, n), width, colour)
    for i in range(n + 1):
        for j in range(n):
            p.line(surface_point(i, j, n), surface_point(i, j + 1, n), width, colour)


def draw_render(p, theme):
    # Filled cells from the back to the front, coloured by height, as render mode paints.
    n = 4
    for j in reversed(range(n)):
        for i in range(n):
            corners = [surface_point(i, j, n), surface_point(i + 1, j, n),
                       surface_point(i + 1, j + 1, n), surface_point(i, j + 1, n)]
            h = sheet_height((i + 0.5) / n, (j + 0.5) / n, 7.0)
            p.polygon(corners, height_colour(h, 7.0))
    sheet_edges(p, n, 0.45, "#14233d" if theme.selected else "#7a3b1c")


def arrow(p, a, b, width, head, colour):
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    base = (bx - ux * head, by - uy * head)
    p.line(a, base, width, colour)
    p.polygon([(bx, by), (base[0] - uy * head * 0.6, base[1] + ux * head * 0.6),
               (base[0] + uy * head * 0.6, base[1] - ux * head * 0.6)], colour)


def draw_scale(p, theme):
    # A small box grows into a big one along the diagonal.
    for k in range(5):
        p.line((5 + 3 * k, 5), (6.5 + 3 * k, 5), 1.1, theme.soft)
        p.line((19, 5 + 3 * k), (19, 6.5 + 3 * k), 1.1, theme.soft)
    p.line((5, 5), (5, 19), 1.1, theme.soft)
    p.line((5, 19), (19, 19), 1.1, theme.soft)
    p.rect(4.5, 12.5, 11.5, 19.5, theme.ink, radius=0.8)
    arrow(p, (10.5, 13.5), (19.2, 4.8), 1.7, 5.0, theme.accent)


def draw_center(p, theme):
    p.ring(12, 12, 6.2, 1.6, theme.ink)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        p.line((12 + dx * 3.2, 12 + dy * 3.2), (12 + dx * 9.6, 12 + dy * 9.6), 1.5, theme.ink)
    p.disc(12, 12, 1.8, theme.accent)


def draw_about(p, theme):
    disc = "#ffffff" if theme.selected else "#2f6fd0"
    mark = "#2b63c6" if theme.selected else "#ffffff"
    p.disc(12, 12, 9.0, disc)
    p.disc(12, 7.4, 1.6, mark)
    p.rect(10.9, 10.2, 13.1, 17.2, mark, radius=0.4)
    p.rect(9.6, 10.2, 13.1, 11.5, mark, radius=0.3)
    p.rect(9.6, 15.9, 14.4, 17.2, mark, radius=0.3)


def draw_grid(p, theme):
    sheet_edges(p, 4, 0.9, "#e6f3ff" if theme.selected else "#2f7a4f")


SIDE_ICONS = {"REN": draw_render, "SCA": draw_scale, "CEN": draw_center, "INF": draw_about,
              "GRI": draw_grid}

# -- view icons, 16 x 9 --------------------------------------------------------------------
LETTERS = {
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
}
# The letters take the colours of the axes they name.
AXIS_INK = {"X": "#b3302c", "Y": "#1f8a3a", "Z": "#2646b8"}


def draw_pair(pair, theme, scale):
    p = Painter(16, 9, scale=scale)
    p.rect(0, 0, 16, 9, theme.edge)
    p.rect(1, 1, 15, 8, theme.tile)
    for k, letter in enumerate(pair):
        ink = "#ffffff" if theme.selected else AXIS_INK[letter]
        p.pixels(LETTERS[letter], 2 + 7 * k, 1, ink)
    return p


def draw_oblique(theme, scale):
    """The three axes from a corner, seen from above and in front: x to the right and near, y to
    the right and far, z up, each in its axis colour."""
    p = Painter(16, 9, scale=scale)
    p.rect(0, 0, 16, 9, theme.edge)
    p.rect(1, 1, 15, 8, theme.tile)
    origin = (5.0, 5.5)
    ends = {"Z": (5.0, 1.5), "X": (10.0, 7.5), "Y": (13.5, 2.5)}
    for letter in ("Y", "Z", "X"):
        ink = "#ffffff" if theme.selected else AXIS_INK[letter]
        p.line(origin, ends[letter], 1.1, ink)
    return p


# Each picture of the views strip, in the strip's order.
VIEW_ICONS = {"XY": lambda theme, scale: draw_pair("XY", theme, scale),
              "YZ": lambda theme, scale: draw_pair("YZ", theme, scale),
              "XZ": lambda theme, scale: draw_pair("XZ", theme, scale),
              "OBL": draw_oblique}


# -- the application icon ------------------------------------------------------------------
def draw_app_icon():
    p = Painter(64, 64, background="#ffffff")
    p.svg.clear()
    p.rect(2, 2, 62, 62, "#1d3f7a", radius=12)
    p.rect(4, 4, 60, 60, "#2b63c6", radius=10)
    # Axes from a corner, behind the sheet.
    p.line((16, 48), (56, 48), 2.2, "#ffffff")
    p.line((16, 48), (16, 8), 2.2, "#ffffff")
    p.line((16, 48), (6, 58), 2.2, "#ffffff")
    n = 6
    warm = ["#f6c445", "#f39a3a", "#e8663a", "#c9413b"]

    def point(i, j):
        u, v = i / n, j / n
        height = 9.0 * math.sin(math.pi * u) * math.cos(math.pi * (v - 0.4))
        return (11 + 34 * u + 12 * v, 48 - 16 * v + 4 * u - height)

    for j in reversed(range(n)):
        for i in range(n):
            p.polygon([point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)],
                      warm[(i + 2 * j) % len(warm)])
    for j in range(n + 1):
        for i in range(n):
            p.line(point(i, j), point(i + 1, j), 0.8, "#40230f")
    for i in range(n + 1):
        for j in range(n):
            p.line(point(i, j), point(i, j + 1), 0.8, "#40230f")
    return p


# The pictures of each size: the file name's ending and the pixels per unit.
SCALES = (("", 1), ("@2x", 2))


def main():
    for ending, scale in SCALES:
        for name, draw in SIDE_ICONS.items():
            for selected, suffix in ((False, ""), (True, "S")):
                theme = Theme(selected)
                p = tile((24, 24), theme, scale)
                draw(p, theme)
                write_picture(name + suffix, ending, p)
        for name, draw in VIEW_ICONS.items():
            for selected, suffix in ((False, ""), (True, "S")):
                write_picture(name + suffix, ending, draw(Theme(selected), scale))
    app = draw_app_icon()
    write_xpm(os.path.join(HERE, "..", "orvex.xpm"), "orvex", app.image())
    write_svg(os.path.join(HERE, "..", "orvex.svg"), app)


if __name__ == "__main__":
    main()
