#include "cli/SceneOptions.h"

#include "cli/CliArgs.h"
#include "model/DecimalText.h"
#include "model/DisplayOptionTable.h"
#include "model/FitZ.h"
#include "model/FormatValue.h"
#include "model/MenuCommands.h"
#include "model/PageCommands.h"
#include "model/PictureZoom.h"
#include "surface/PixelRatio.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

std::string badValue(const std::string& option, const std::string& value,
                     const std::string& expected) {
    return "orvex-cli: bad value '" + value + "' for " + option + ": expected " + expected;
}

std::string sizeRange() {
    return "WxH, each from 0 to " + std::to_string(MaxImageSide);
}

std::string scaleRange() {
    return "a number from " + FormatValue(MinPixelRatio, CliSeparator) + " to " +
           FormatValue(MaxPixelRatio, CliSeparator);
}

bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A whole decimal number in [min, max]; a sign only where negative numbers are allowed.
std::optional<int32_t> parseWhole(const std::string& text, int32_t min, int32_t max) {
    const bool negative = !text.empty() && text[0] == '-' && min < 0;
    const std::string digits = negative ? text.substr(1) : text;
    if (!isDigits(digits) || digits.size() > 10)
        return std::nullopt;
    const long long magnitude = std::stoll(digits);
    const long long value = negative ? -magnitude : magnitude;
    if (value < min || value > max)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<TVector> parseTriple(const std::string& text, bool allowZero) {
    Extended parts[3];
    size_t start = 0;
    for (int k = 0; k < 3; ++k) {
        const size_t comma = text.find(',', start);
        if ((k < 2) != (comma != std::string::npos))
            return std::nullopt;
        const std::string part =
            text.substr(start, comma == std::string::npos ? comma : comma - start);
        const std::optional<Extended> value = readDecimal(part, DecimalNotation::Script);
        if (!value || (!allowZero && *value == 0))
            return std::nullopt;
        parts[k] = *value;
        start = comma + 1;
    }
    return Vector(parts[0], parts[1], parts[2]);
}

template <class Choice>
std::optional<Choice> parseChoice(const std::string& text,
                                  const std::map<std::string, Choice>& choices) {
    const auto found = choices.find(text);
    if (found == choices.end())
        return std::nullopt;
    return found->second;
}

// Reads the value of an option into the options; returns the error text, empty when good.
using ValueReader = std::function<std::string(const std::string& option, const std::string& value,
                                              SceneOptions& o)>;

std::string readSize(const std::string& option, const std::string& value, SceneOptions& o) {
    const size_t x = value.find('x');
    const auto width = parseWhole(value.substr(0, x), 0, MaxImageSide);
    const auto height =
        x == std::string::npos ? std::nullopt : parseWhole(value.substr(x + 1), 0, MaxImageSide);
    if (!width || !height)
        return badValue(option, value, sizeRange().c_str());
    o.width = width;
    o.height = height;
    return {};
}

// A decimal number from MinPixelRatio to MaxPixelRatio.
std::string readScale(const std::string& option, const std::string& value, SceneOptions& o) {
    const std::optional<Extended> ratio = readDecimal(value, DecimalNotation::Script);
    if (!ratio || !(*ratio >= MinPixelRatio && *ratio <= MaxPixelRatio))
        return badValue(option, value, scaleRange().c_str());
    o.scale = double(*ratio);
    return {};
}

std::string readMode(const std::string& option, const std::string& value, SceneOptions& o) {
    o.mode = parseChoice<SideItem>(
        value,
        {{"render", SideItem::Render}, {"scale", SideItem::Scale}, {"center", SideItem::Center}});
    return o.mode ? std::string() : badValue(option, value, "render, scale or center");
}

const std::map<std::string, PresetView>& viewsByName() {
    static const std::map<std::string, PresetView> views = {{"xy", PresetView::XY},
                                                            {"yz", PresetView::YZ},
                                                            {"xz", PresetView::XZ},
                                                            {"oblique", PresetView::Oblique}};
    return views;
}

std::string readView(const std::string& option, const std::string& value, SceneOptions& o) {
    o.view = parseChoice<PresetView>(value, viewsByName());
    return o.view ? std::string() : badValue(option, value, "xy, yz, xz or oblique");
}

ValueReader readAngle(std::optional<int32_t> SceneOptions::*angle) {
    return [angle](const std::string& option, const std::string& value, SceneOptions& o) {
        o.*angle = parseWhole(value, INT32_MIN, INT32_MAX);
        return o.*angle ? std::string() : badValue(option, value, "whole degrees");
    };
}

// A number of the Visuals page, within the bounds of its option.
ValueReader readDisplayNumber(const NumberBounds& bounds) {
    return [bounds](const std::string& option, const std::string& value, SceneOptions& o) {
        const std::optional<int32_t> number = parseWhole(value, bounds.Low, bounds.High);
        if (!number)
            return badValue(option, value,
                            "a whole number from " + std::to_string(bounds.Low) + " to " +
                                std::to_string(bounds.High));
        o.display[option] = *number;
        return std::string();
    };
}

// A choice of the display options, by one of its names.
ValueReader readDisplayChoice(const DisplayOption& row) {
    return [&row](const std::string& option, const std::string& value, SceneOptions& o) {
        const std::optional<int32_t> index = choiceNamed(row, value);
        if (!index) {
            std::string names;
            for (size_t k = 0; k < row.Choices.size(); ++k)
                names += (k == 0                        ? ""
                          : k + 1 == row.Choices.size() ? " or "
                                                        : ", ") +
                         row.Choices[k];
            return badValue(option, value, names);
        }
        o.display[option] = *index;
        return std::string();
    };
}

ValueReader readTriple(std::optional<TVector> SceneOptions::*field, bool allowZero,
                       const char* expected) {
    return [=](const std::string& option, const std::string& value, SceneOptions& o) {
        o.*field = parseTriple(value, allowZero);
        return o.*field ? std::string() : badValue(option, value, expected);
    };
}

// One axis of --range: empty, or LOW:HIGH with LOW below HIGH.
bool readAxisRange(const std::string& part, int axis, DefinitionSetEntry& entry) {
    if (part.empty())
        return true;
    const size_t colon = part.find(':');
    if (colon == std::string::npos)
        return false;
    const auto low = readDecimal(part.substr(0, colon), DecimalNotation::Script);
    const auto high = readDecimal(part.substr(colon + 1), DecimalNotation::Script);
    if (!low || !high || !(*low < *high))
        return false;
    const Extended radius = *high / 2 - *low / 2;
    if (!(radius > 0) || !std::isfinite(radius))
        return false;
    entry.Center[axis] = *low / 2 + *high / 2;
    entry.Radius[axis] = radius;
    return true;
}

std::string readRange(const std::string& option, const std::string& value, SceneOptions& o) {
    const std::string expected = "X0:X1,Y0:Y1,Z0:Z1, each low end below its high end or empty";
    DefinitionSetEntry entry;
    size_t start = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const size_t comma = value.find(',', start);
        if ((axis < 2) != (comma != std::string::npos))
            return badValue(option, value, expected);
        const std::string part =
            value.substr(start, comma == std::string::npos ? comma : comma - start);
        if (!readAxisRange(part, axis, entry))
            return badValue(option, value, expected);
        start = comma + 1;
    }
    o.range = entry;
    return {};
}

std::map<std::string, ValueReader> makeValueOptions() {
    std::map<std::string, ValueReader> options = {
        {"--size", readSize},
        {"--scale", readScale},
        {"--mode", readMode},
        {"--view", readView},
        {"--tilt", readAngle(&SceneOptions::tilt)},
        {"--turn", readAngle(&SceneOptions::turn)},
        {"--center", readTriple(&SceneOptions::center, true, "three numbers X,Y,Z")},
        {"--radius",
         readTriple(&SceneOptions::radius, false, "three numbers X,Y,Z, none of them 0")},
        {"--range", readRange},
    };
    for (const DisplayFlag& flag : displayFlags()) {
        const DisplayOption& row = *optionsOfFlag(flag.Name).front();
        if (row.Kind == OptionKind::Number)
            options[flag.Name] = readDisplayNumber(row.Bounds);
        else if (row.Kind == OptionKind::Choice)
            options[flag.Name] = readDisplayChoice(row);
    }
    return options;
}

const std::map<std::string, ValueReader>& valueOptions() {
    static const std::map<std::string, ValueReader> options = makeValueOptions();
    return options;
}

// The flag of a box of the Visuals page, or null.
const DisplayFlag* switchFlag(const std::string& arg) {
    for (const DisplayFlag& flag : displayFlags())
        if (flag.Name == arg && optionsOfFlag(flag.Name).front()->Kind == OptionKind::Box)
            return &flag;
    return nullptr;
}

bool turnsOff(const SceneOptions& o, const DisplayOption& row) {
    const auto given = o.display.find(row.Flag);
    return given != o.display.end() && given->second == 0;
}

// Two flags that would turn off both boxes of a pair, which the page never allows.
std::string bothOfAPair(const SceneOptions& o) {
    for (const DisplayOption& row : displayOptionTable()) {
        const DisplayOption* partner = partnerOf(row);
        if (partner && partner > &row && turnsOff(o, row) && turnsOff(o, *partner))
            return "orvex-cli: " + row.Flag + " and " + partner->Flag + " cannot be given together";
    }
    return {};
}

// Combinations the window cannot reach.
std::string conflicts(const SceneOptions& o) {
    if (o.scale) {
        const int32_t width = scaledPixels(o.width.value_or(DefaultGraphWidth), *o.scale);
        const int32_t height = scaledPixels(o.height.value_or(DefaultGraphHeight), *o.scale);
        if (width > MaxImageSide || height > MaxImageSide)
            return "orvex-cli: --scale makes the picture " + std::to_string(width) + "x" +
                   std::to_string(height) + ", larger than " + std::to_string(MaxImageSide) +
                   " on a side";
    }
    if (o.view && (o.tilt || o.turn))
        return "orvex-cli: --view cannot be combined with --tilt or --turn";
    if (o.range && (o.center || o.radius))
        return "orvex-cli: --range cannot be combined with --center or --radius";
    return bothOfAPair(o);
}

} // namespace

std::string viewName(PresetView view) {
    for (const auto& [name, named] : viewsByName())
        if (named == view)
            return name;
    return {};
}

SceneOptionsParse parseSceneOptions(const std::vector<std::string>& args) {
    SceneOptionsParse result;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (arg == "--fit" || arg == "--fit-z") {
            (arg == "--fit" ? result.options.fit : result.options.fitZ) = true;
            continue;
        }
        // "--" makes the next argument the equation, whatever it looks like; it stays with the
        // rest, which tells TEXT from the command's own options.
        if (arg == EndOfOptions && k + 1 < args.size()) {
            result.rest.push_back(arg);
            result.rest.push_back(args[++k]);
            continue;
        }
        if (const DisplayFlag* flag = switchFlag(arg)) {
            result.options.display[arg] = flag->SetsOn ? 1 : 0;
            continue;
        }
        const auto option = valueOptions().find(arg);
        if (option == valueOptions().end()) {
            result.rest.push_back(arg);
            continue;
        }
        if (k + 1 == args.size()) {
            result.error = "orvex-cli: " + arg + " needs a value";
            return result;
        }
        result.error = option->second(arg, args[++k], result.options);
        if (!result.error.empty())
            return result;
    }
    result.error = conflicts(result.options);
    return result;
}

namespace {

// The Visuals page as the window shows it, with the options given set in the group of the mode
// that will be drawn.
DisplayOptions visualsPage(const SceneState& s, const SceneOptions& o, DrawingMode drawn) {
    DisplayOptions page = s.Options;
    for (const auto& [flag, value] : o.display)
        optionOfFlag(flag, drawn).Set(page, value);
    return page;
}

void applyView(SceneState& s, const SceneOptions& o) {
    if (o.view)
        choosePresetView(s, itemIndex(*o.view));
    else if (o.tilt || o.turn)
        turnViewTo(s, o.tilt.value_or(s.Tilt), o.turn.value_or(s.Turn));
}

// The Views page's fields; those not given keep the values in force.
void applyDefinitionSet(SceneState& s, const SceneOptions& o) {
    if (o.range) {
        applyViews(s, *o.range);
        return;
    }
    if (!o.center && !o.radius)
        return;
    DefinitionSetEntry entry;
    for (int axis = 0; axis < 3; ++axis) {
        if (o.center)
            entry.Center[axis] = component(*o.center, axis);
        if (o.radius)
            entry.Radius[axis] = component(*o.radius, axis);
    }
    applyViews(s, entry);
}

} // namespace

void applySceneOptions(SceneState& s, const SceneOptions& options) {
    const DrawingMode drawn = options.mode && *options.mode != SideItem::Render
                                  ? DrawingMode::Wireframe
                                  : DrawingMode::Render;
    if (options.width || options.scale)
        resizeGraph(s, options.width.value_or(DefaultGraphWidth),
                    options.height.value_or(DefaultGraphHeight), options.scale.value_or(1));
    ApplyVisuals(s, visualsPage(s, options, drawn));
    applyView(s, options);
    applyDefinitionSet(s, options);
    if (options.mode)
        chooseSideItem(s, itemIndex(*options.mode));
}

void applySurfaceOptions(SceneState& s, const SceneOptions& options) {
    if (options.fitZ)
        fitZToSurface(s);
    if (options.fit)
        fitView(s);
}
