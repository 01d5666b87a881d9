#include "model/SessionSettings.h"

#include "expr/TEq.h"
#include "model/DecimalText.h"
#include "model/DisplayOptionTable.h"
#include "model/EquationHistory.h"
#include "model/PictureZoom.h"

#include <charconv>
#include <cmath>

namespace {

// A view angle further than this from 0 is not one that turning the view leaves behind, and
// turning on from beyond it could overflow the arithmetic of a drag.
constexpr int32_t MaxAngle = 1'000'000;
// What a window system can place a window at.
constexpr int32_t MaxCoordinate = 32767;

std::string text(bool value) {
    return value ? "true" : "false";
}

std::string text(int32_t value) {
    return std::to_string(value);
}

// The shortest text that reads back as exactly this value.
std::string text(Extended value) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

std::optional<bool> readBool(const std::string& t) {
    if (t == "true")
        return true;
    if (t == "false")
        return false;
    return std::nullopt;
}

std::optional<int32_t> readWhole(const std::string& t, int32_t low, int32_t high) {
    int32_t value = 0;
    const auto read = std::from_chars(t.data(), t.data() + t.size(), value);
    if (read.ec != std::errc() || read.ptr != t.data() + t.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<Extended> readFinite(const std::string& t) {
    const std::optional<Extended> value = readDecimal(t, DecimalNotation::Script);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// A zoom the wheel and Fit can reach.
std::optional<Extended> readZoom(const std::string& t) {
    const std::optional<Extended> value = readFinite(t);
    return value && *value >= MinZoom && *value <= MaxZoom ? value : std::nullopt;
}

// A radius of 0 would leave the definition set without extent along its axis.
std::optional<Extended> readRadius(const std::string& t) {
    const std::optional<Extended> value = readFinite(t);
    return value && *value != 0 ? value : std::nullopt;
}

bool acceptedEquation(const std::string& t) {
    if (t.size() > MaxRememberedEquationLength)
        return false;
    TEq eq = surfaceEquation();
    eq.SetText(t);
    return !eq.Error;
}

std::optional<std::string> readEquation(const std::string& t) {
    if (t.empty() || acceptedEquation(t))
        return t;
    return std::nullopt;
}

const char* const axisNames[3] = {"X", "Y", "Z"};

std::string key(const std::string& group, const std::string& name) {
    return group + "/" + name;
}

std::string historyKey(std::size_t index) {
    return key("History", std::to_string(index + 1));
}

// Reads the values one by one into a session of start-up defaults, noting each that is unusable
// and counting what was restored.
class Reader {
public:
    explicit Reader(const SettingsMap& settings) : settings_(settings) {}

    // A value missing from the file keeps its default without a word (a file of an earlier
    // version lacks what came later), unless `missingIsDamage`. Returns whether the value was
    // taken.
    template <class T, class Parse>
    bool take(const std::string& name, T& into, Parse parse, bool missingIsDamage = false) {
        const auto found = settings_.find(name);
        if (found == settings_.end()) {
            if (missingIsDamage)
                reading.Reset.push_back(name);
            return false;
        }
        const auto value = parse(found->second);
        if (!value) {
            reading.Reset.push_back(name);
            return false;
        }
        into = *value;
        return true;
    }

    template <class T, class Parse> void restore(const std::string& name, T& into, Parse parse) {
        if (take(name, into, parse))
            ++restored_;
    }

    // Every option of the table, each within the bounds that its control keeps.
    void takeOptions() {
        DisplayOptions& options = reading.Session.Options;
        for (const DisplayOption& row : displayOptionTable()) {
            int32_t value = row.Get(options);
            if (row.Kind == OptionKind::Box)
                restore(row.Key, value, readBool);
            else if (row.Kind == OptionKind::Choice)
                restore(row.Key, value,
                        [&row](const std::string& t) { return choiceNamed(row, t); });
            else
                restore(row.Key, value, [&row](const std::string& t) {
                    return readWhole(t, row.Bounds.Low, row.Bounds.High);
                });
            row.Set(options, value);
            keepOneOfPair(row);
        }
    }

    void takeHistory() {
        for (std::size_t i = 0; i < EquationHistory::Capacity; ++i) {
            const auto found = settings_.find(historyKey(i));
            if (found == settings_.end())
                return;
            if (!found->second.empty() && acceptedEquation(found->second)) {
                reading.Session.History.push_back(found->second);
                ++restored_;
            } else {
                reading.Reset.push_back(found->first);
            }
        }
    }

    // All or nothing: a place without its size, or the reverse, is no place.
    void takeWindow() {
        static const char* const names[] = {"X", "Y", "Width", "Height", "Maximized"};
        bool any = false;
        for (const char* name : names)
            any = any || settings_.count(key("Window", name)) != 0;
        if (!any)
            return;
        WindowPlacement place;
        auto coordinate = [](const std::string& t) {
            return readWhole(t, -MaxCoordinate, MaxCoordinate);
        };
        auto side = [](const std::string& t) { return readWhole(t, 1, MaxCoordinate); };
        // Every key is read, so that each damaged one is named.
        bool whole = take(key("Window", "X"), place.X, coordinate, true);
        whole = take(key("Window", "Y"), place.Y, coordinate, true) && whole;
        whole = take(key("Window", "Width"), place.Width, side, true) && whole;
        whole = take(key("Window", "Height"), place.Height, side, true) && whole;
        whole = take(key("Window", "Maximized"), place.Maximized, readBool, true) && whole;
        if (whole) {
            reading.Session.Window = place;
            ++restored_;
        }
    }

    [[nodiscard]] bool nothingRestored() const { return restored_ == 0; }

    SessionReading reading;

private:
    // A mode that shows neither sign would show nothing; the page never leaves both boxes of a
    // pair off. Checked once the second box of the pair is read.
    void keepOneOfPair(const DisplayOption& row) {
        const DisplayOption* partner = partnerOf(row);
        if (!partner || partner > &row)
            return;
        DisplayOptions& options = reading.Session.Options;
        if (row.Get(options) || partner->Get(options))
            return;
        row.Set(options, true);
        partner->Set(options, true);
        reading.Reset.push_back(partner->Key);
        reading.Reset.push_back(row.Key);
    }

    const SettingsMap& settings_;
    std::size_t restored_ = 0;
};

} // namespace

SettingsMap writeSession(const RememberedSession& r) {
    SettingsMap m;
    m["Equation/Text"] = r.Equation;
    m["Equation/Strict"] = text(r.Rules == MathRules::Strict);
    m["View/Tilt"] = text(r.Tilt);
    m["View/Turn"] = text(r.Turn);
    for (int axis = 0; axis < 3; ++axis) {
        m[key("View", std::string("Center") + axisNames[axis])] = text(component(r.Center, axis));
        m[key("View", std::string("Radius") + axisNames[axis])] = text(component(r.Radius, axis));
    }
    m["View/Zoom"] = text(r.Zoom);
    m["View/ShiftX"] = text(r.ShiftX);
    m["View/ShiftY"] = text(r.ShiftY);
    m["View/KeepFitted"] = text(r.KeepFitted);
    for (const DisplayOption& row : displayOptionTable()) {
        const int32_t value = row.Get(r.Options);
        if (row.Kind == OptionKind::Choice)
            m[row.Key] = row.Choices[size_t(value)];
        else
            m[row.Key] = row.Kind == OptionKind::Box ? text(value != 0) : text(value);
    }
    for (std::size_t i = 0; i < r.History.size(); ++i)
        m[historyKey(i)] = r.History[i];
    if (r.Window) {
        m["Window/X"] = text(r.Window->X);
        m["Window/Y"] = text(r.Window->Y);
        m["Window/Width"] = text(r.Window->Width);
        m["Window/Height"] = text(r.Window->Height);
        m["Window/Maximized"] = text(r.Window->Maximized);
    }
    // Apart from the window's place, which is read all or nothing.
    m["Layout/OptionsFolded"] = text(r.OptionsFolded);
    return m;
}

SessionReading readSession(const SettingsMap& settings) {
    Reader in(settings);
    RememberedSession& s = in.reading.Session;
    in.restore("Equation/Text", s.Equation, readEquation);
    in.restore("Equation/Strict", s.Rules, [](const std::string& t) -> std::optional<MathRules> {
        const std::optional<bool> strict = readBool(t);
        if (!strict)
            return std::nullopt;
        return *strict ? MathRules::Strict : MathRules::Standard;
    });
    auto angle = [](const std::string& t) { return readWhole(t, -MaxAngle, MaxAngle); };
    in.restore("View/Tilt", s.Tilt, angle);
    in.restore("View/Turn", s.Turn, angle);
    for (int axis = 0; axis < 3; ++axis)
        in.restore(key("View", std::string("Center") + axisNames[axis]), component(s.Center, axis),
                   readFinite);
    for (int axis = 0; axis < 3; ++axis)
        in.restore(key("View", std::string("Radius") + axisNames[axis]), component(s.Radius, axis),
                   readRadius);
    in.restore("View/Zoom", s.Zoom, readZoom);
    in.restore("View/ShiftX", s.ShiftX, readFinite);
    in.restore("View/ShiftY", s.ShiftY, readFinite);
    in.restore("View/KeepFitted", s.KeepFitted, readBool);
    in.takeOptions();
    in.takeHistory();
    in.takeWindow();
    in.restore("Layout/OptionsFolded", s.OptionsFolded, readBool);
    in.reading.NothingUsable = in.nothingRestored();
    return in.reading;
}

std::string resetNote(const SessionReading& reading) {
    if (reading.NothingUsable)
        return "settings file unusable: started with the defaults";
    if (reading.Reset.empty())
        return {};
    // Short enough for the status row; the keys are those of the file, to find them there.
    constexpr std::size_t named = 2;
    std::string note = "settings reset: ";
    for (std::size_t i = 0; i < reading.Reset.size() && i < named; ++i)
        note += (i > 0 ? ", " : "") + reading.Reset[i];
    if (reading.Reset.size() > named)
        note += " and " + std::to_string(reading.Reset.size() - named) + " more";
    return note;
}
