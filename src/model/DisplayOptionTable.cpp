/*
 * Holds the one table of display options and the lookups over it. Templates turn a member of
 * DisplayOptions into a getter and setter pair, the Row builder joins that pair with the option's
 * key, control and limits, and makeTable lists the finished rows. The table is built on first use
 * and then kept, so the lookups can hand out pointers and references into it. DisplayOptions takes
 * its start-up values from the same rows, and the flags are tied to rows by name alone.
 */
#include "model/DisplayOptionTable.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace {

// Reads and writes one member of DisplayOptions, a box's as 0 or 1.
template <auto Member> int32_t getMember(const DisplayOptions& o) {
    return static_cast<int32_t>(o.*Member);
}
// The member is a template argument, so each instance is a plain function whose address fits the
// row's Set pointer.
template <auto Member> void setMember(DisplayOptions& o, int32_t value) {
    using T = std::remove_reference_t<decltype(o.*Member)>;
    // The cast goes back to the member's own type, so for a bool any value but 0 becomes true. No
    // bounds are checked here.
    o.*Member = static_cast<T>(value);
}
template <auto Group, auto Member> int32_t getInGroup(const DisplayOptions& o) {
    return static_cast<int32_t>(o.*Group.*Member);
}
template <auto Group, auto Member> void setInGroup(DisplayOptions& o, int32_t value) {
    using T = std::remove_reference_t<decltype(o.*Group.*Member)>;
    // Read from the left: Group picks the group within o, then Member picks the value within that
    // group.
    o.*Group.*Member = static_cast<T>(value);
}

// Where a row's value lives, and the mode it belongs to.
struct Place {
    DrawingMode mode;
    // Both functions must reach the same member, which the helpers below ensure by passing one
    // Member to the two templates.
    int32_t (*get)(const DisplayOptions&);
    void (*set)(DisplayOptions&, int32_t);
};

// Fixes the mode together with the group, so a row made with rr cannot end up storing its value in
// the wf group.
template <auto Member> Place rr() {
    return {DrawingMode::Render, getInGroup<&DisplayOptions::rr, Member>,
            setInGroup<&DisplayOptions::rr, Member>};
}
template <auto Member> Place wf() {
    return {DrawingMode::Wireframe, getInGroup<&DisplayOptions::wf, Member>,
            setInGroup<&DisplayOptions::wf, Member>};
}
// An option of the page that only one mode has.
template <auto Member> Place only(DrawingMode mode) {
    return {mode, getMember<Member>, setMember<Member>};
}

// Builds a row: the place, key, control and start-up value first, the rest only where needed.
class Row {
public:
    // Whatever is not set here keeps DisplayOption's own defaults: bounds 0..1, effect Repaint, no
    // flag, no partner, not in the menu.
    Row(Place place, OptionKind kind, std::string key, std::string control, int32_t start) {
        row_.Key = std::move(key);
        row_.Control = std::move(control);
        row_.Mode = place.mode;
        row_.Kind = kind;
        row_.Default = start;
        row_.Get = place.get;
        row_.Set = place.set;
    }
    Row bounds(NumberBounds limits) const {
        return with([&](DisplayOption& r) { r.Bounds = limits; });
    }
    Row flag(std::string name) const {
        return with([&](DisplayOption& r) { r.Flag = name; });
    }
    Row choices(std::vector<std::string> names) const {
        return with([&](DisplayOption& r) { r.Choices = names; });
    }
    Row keptWith(std::string partner) const {
        return with([&](DisplayOption& r) { r.Partner = partner; });
    }
    // This and atOnce write the same field, so the later call in a chain would win.
    Row resamples() const {
        return with([](DisplayOption& r) { r.Effect = OptionEffect::Resample; });
    }
    Row inMenu() const {
        return with([](DisplayOption& r) { r.InMenu = true; });
    }
    Row atOnce() const {
        return with([](DisplayOption& r) { r.Effect = OptionEffect::AtOnce; });
    }
    operator DisplayOption() const { return row_; }

private:
    // Each step changes a copy and returns it, so a chain must be used as a whole: calling a step
    // and dropping its result changes nothing.
    template <class Change> Row with(Change change) const {
        Row copy = *this;
        change(copy.row_);
        return copy;
    }
    DisplayOption row_;
};

Row box(Place place, std::string key, std::string control, bool start) {
    // The bool start becomes the 0 or 1 that Default holds, which fits the default bounds.
    return Row(place, OptionKind::Box, std::move(key), std::move(control), start);
}
Row choice(Place place, std::string key, std::string control, std::vector<std::string> names) {
    // Taken before names is moved away below. Four names give last = 3 and so the bounds 0..3, and
    // the start value 0 picks the first name.
    const int32_t last = int32_t(names.size()) - 1;
    Row row = Row(place, OptionKind::Choice, std::move(key), std::move(control), 0)
                  .bounds({0, last, 0, 1});
    return row.choices(std::move(names));
}
Row number(Place place, std::string key, std::string control, int32_t start, NumberBounds bounds) {
    return Row(place, OptionKind::Number, std::move(key), std::move(control), start).bounds(bounds);
}

// The render base size can be stepped down to 0; the wireframe's arrows stop at 5, although a
// smaller size can still be typed there.
constexpr NumberBounds RenderBaseSizes{0, MaxBaseSize, 0, 1};
constexpr NumberBounds WireBaseSizes{0, MaxBaseSize, 5, 1};
// ArrowLow equals Low here, so the arrows can reach the lowest density, moving in fives.
constexpr NumberBounds Densities{MinGridDensity, MaxGridDensity, MinGridDensity, 5};

// Each group from the top of the page down: its four boxes, its two numbers, then the boxes that
// only this mode has. A damaged file's keys are named in this order.
std::vector<DisplayOption> makeTable() {
    using M = ModeOptions;
    using P = DisplayOptions;
    using D = DrawingMode;
    // A pair of boxes must name each other through keptWith, since partnerOf follows only the row
    // it is given. The position of a choice's name is the value stored in the member, "auto" being
    // 2 for the edges, so reordering names changes what each one means. When both modes share a
    // flag, the render row has to come first for optionOfFlag to fall back on it.
    return {
        box(rr<&M::ColDifVal>(), "Render/ColorBySign", "cbrrColDifVal", false).flag("--color-sign"),
        box(rr<&M::ShwPosVal>(), "Render/ShowPositive", "cbrrShwPosVal", true)
            .flag("--hide-positive")
            .keptWith("Render/ShowNegative"),
        box(rr<&M::ShwNegVal>(), "Render/ShowNegative", "cbrrShwNegVal", true)
            .flag("--hide-negative")
            .keptWith("Render/ShowPositive"),
        box(rr<&M::ShwDefSet>(), "Render/ShowDefinitionSet", "cbrrShwDefSet", true)
            .flag("--hide-defset"),
        number(rr<&M::BaseSize>(), "Render/BaseSize", "merrBaseSize", 5, RenderBaseSizes)
            .flag("--base-size"),
        number(rr<&M::GrdDns>(), "Render/Density", "merrGrdDns", 30, Densities)
            .resamples()
            .flag("--density"),
        box(only<&P::BasAllVis>(D::Render), "Render/BasesAlwaysVisible", "cbBasAllVis", true)
            .flag("--axes-in-list"),
        box(only<&P::ShwPrg>(D::Render), "Render/ShowProgress", "cbShwPrg", false).atOnce(),

        box(wf<&M::ColDifVal>(), "Wireframe/ColorBySign", "cbwfColDifVal", false)
            .flag("--color-sign"),
        box(wf<&M::ShwPosVal>(), "Wireframe/ShowPositive", "cbwfShwPosVal", true)
            .flag("--hide-positive")
            .keptWith("Wireframe/ShowNegative"),
        box(wf<&M::ShwNegVal>(), "Wireframe/ShowNegative", "cbwfShwNegVal", true)
            .flag("--hide-negative")
            .keptWith("Wireframe/ShowPositive"),
        box(wf<&M::ShwDefSet>(), "Wireframe/ShowDefinitionSet", "cbwfShwDefSet", true)
            .flag("--hide-defset"),
        number(wf<&M::BaseSize>(), "Wireframe/BaseSize", "mewfBaseSize", 5, WireBaseSizes)
            .flag("--base-size"),
        number(wf<&M::GrdDns>(), "Wireframe/Density", "mewfGrdDns", 20, Densities)
            .resamples()
            .flag("--density"),
        box(only<&P::wfShwRngBox>(D::Wireframe), "Wireframe/ShowRangeBox", "cbwfShwRngBox", true)
            .flag("--no-range-box"),

        // The first name of each choice is the start-up look.
        choice(only<&P::Colors>(D::None), "Picture/Colors", "miColors",
               {"parts", "height", "diverging", "shaded"})
            .inMenu()
            .flag("--colors"),
        choice(only<&P::Edges>(D::None), "Picture/Edges", "miEdges", {"on", "off", "auto"})
            .inMenu()
            .flag("--edges"),
        box(only<&P::AxisNumbers>(D::None), "Picture/AxisNumbers", "miAxisNumbers", false)
            .inMenu()
            .flag("--axis-numbers"),
        box(only<&P::Title>(D::None), "Picture/Title", "miTitle", false).inMenu().flag("--title"),
    };
}

// SetsOn, On and Off keep their defaults, as this flag's value comes from the argument after it.
DisplayFlag valueFlag(std::string name, std::string help) {
    DisplayFlag flag;
    flag.Name = std::move(name);
    flag.Help = std::move(help);
    return flag;
}

DisplayFlag switchFlag(std::string name, std::string help, bool setsOn, std::string on,
                       std::string off) {
    DisplayFlag flag = valueFlag(std::move(name), std::move(help));
    // False for the flags that hide something: their options start at 1 and the switch sets them
    // to 0.
    flag.SetsOn = setsOn;
    flag.On = std::move(on);
    flag.Off = std::move(off);
    return flag;
}

} // namespace

DisplayOptions::DisplayOptions() {
    // Going through the rows keeps the start-up values in one place; it gives the render density
    // 30 and the wireframe density 20, for example. The table must therefore never need a
    // DisplayOptions while it is being built, or its initialization would re-enter itself.
    for (const DisplayOption& row : displayOptionTable())
        row.Set(*this, row.Default);
}

const std::vector<DisplayOption>& displayOptionTable() {
    // Initialized on the first call, so even a DisplayOptions constructed before main finds the
    // table complete. It is const and lives until the program ends, which keeps pointers to its
    // rows valid.
    static const std::vector<DisplayOption> table = makeTable();
    return table;
}

const std::vector<DisplayFlag>& displayFlags() {
    // Each name must match the Flag of at least one row exactly, or optionOfFlag throws for it.
    static const std::vector<DisplayFlag> flags = {
        valueFlag("--density", "grid of the drawn mode"),
        valueFlag("--base-size", "base size of the drawn mode"),
        switchFlag("--color-sign", "colour by the sign of z", true, "on", "off"),
        switchFlag("--hide-positive", "hide where z > 0", false, "shown", "hidden"),
        switchFlag("--hide-negative", "hide where z < 0", false, "shown", "hidden"),
        switchFlag("--hide-defset", "hide the definition set", false, "shown", "hidden"),
        switchFlag("--no-range-box", "hide the wireframe's range box", false, "shown", "hidden"),
        valueFlag("--colors", "colours of the surface by sign as above, or by height"),
        valueFlag("--edges", "outlines of the render mode's cells; auto leaves out those "
                             "too small to show their colour"),
        switchFlag("--axis-numbers", "numbered ticks along three edges of the range box", true,
                   "on", "off"),
        switchFlag("--title", "the equation as typed above the picture", true, "on", "off"),
        switchFlag("--axes-in-list", "axes sorted among the cells, not on top", false, "on top",
                   "among the cells"),
    };
    return flags;
}

std::string optionGroup(DrawingMode mode) {
    switch (mode) {
    case DrawingMode::Render:
        return "Render";
    case DrawingMode::Wireframe:
        return "Wireframe";
    case DrawingMode::None:
        // None leaves the switch for the shared return below.
        break;
    }
    return "Picture";
}

std::optional<int32_t> choiceNamed(const DisplayOption& row, std::string_view name) {
    // The match is exact, case included: "diverging" in Picture/Colors gives 2. A row without
    // choices never matches.
    for (size_t k = 0; k < row.Choices.size(); ++k)
        if (row.Choices[k] == name)
            return int32_t(k);
    return std::nullopt;
}

const DisplayOption& optionOfControl(std::string_view control) {
    for (const DisplayOption& row : displayOptionTable())
        if (row.Control == control)
            return row;
    // Reached only when no row matched, so callers always get a real row and need no null check.
    throw std::logic_error("no display option is shown by " + std::string(control));
}

const DisplayOption* partnerOf(const DisplayOption& row) {
    // Rows without a partner stop here; the search below compares full keys, so
    // Render/ShowPositive finds Render/ShowNegative and not the wireframe's box.
    if (row.Partner.empty())
        return nullptr;
    for (const DisplayOption& other : displayOptionTable())
        if (other.Key == row.Partner)
            return &other;
    return nullptr;
}

std::vector<const DisplayOption*> optionsOfFlag(std::string_view flag) {
    std::vector<const DisplayOption*> rows;
    // Rows without a flag, such as Render/ShowProgress, are skipped even when the given name is
    // empty. Table order is kept.
    for (const DisplayOption& row : displayOptionTable())
        if (!row.Flag.empty() && row.Flag == flag)
            rows.push_back(&row);
    return rows;
}

const DisplayOption& optionOfFlag(std::string_view flag, DrawingMode drawn) {
    const std::vector<const DisplayOption*> rows = optionsOfFlag(flag);
    if (rows.empty())
        throw std::logic_error("no display option is set by " + std::string(flag));
    // A single row is taken whatever the mode, so "--title" works although its row's mode is None.
    // With two rows the mode decides: "--density" with Wireframe drawn gives Wireframe/Density.
    for (const DisplayOption* row : rows)
        if (rows.size() == 1 || row->Mode == drawn)
            return *row;
    // Two rows and neither of the drawn mode, as when drawn is None: the first in the table, the
    // render row, is used.
    return *rows.front();
}
