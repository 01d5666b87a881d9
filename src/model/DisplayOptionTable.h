#pragma once

#include "model/DisplayOptions.h"
#include "model/SceneState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every display option described once: where it lives, its start-up value and bounds, its key in
// the settings file, its control on the Visuals page and its flag in orvex-cli. The page, the
// Update command, the session and orvex-cli all work from these rows, so an option is added by
// giving DisplayOptions its member, the table its row and the page its control.

// A choice is one of the names of its row, held as the name's index.
enum class OptionKind : uint8_t { Box, Number, Choice };

// What a change of the option does besides storing it.
enum class OptionEffect : uint8_t {
    Repaint,  // the picture of its mode changes
    Resample, // its mode's grid is sampled anew, then its picture changes
    AtOnce,   // no picture changes; its box applies it at once, not through Update
};

// What a number may be, typed or read from a file; its arrows step it by Step, down no further
// than ArrowLow and up no further than High.
struct NumberBounds {
    int32_t Low = 0;
    int32_t High = 1;
    int32_t ArrowLow = 0;
    int32_t Step = 1;
};

struct DisplayOption {
    std::string Key; // in the settings file: "Group/Name", the group named after Mode
    // The control that shows it: on the Visuals page, or with InMenu a group of the graph's
    // context menu, whose choices apply at once.
    std::string Control;
    bool InMenu = false;
    // The mode whose picture or grid it belongs to; None for the picture of both modes.
    DrawingMode Mode = DrawingMode::Render;
    OptionKind Kind = OptionKind::Box;
    OptionEffect Effect = OptionEffect::Repaint;
    int32_t Default = 0; // a box's as 0 or 1
    NumberBounds Bounds; // a box's are 0..1, a choice's 0..(names - 1)
    // A choice's names, as the settings file and orvex-cli spell them; empty for other kinds.
    std::vector<std::string> Choices;
    // The key of the other box of a pair that is never off together with this one; empty when
    // the option has no partner.
    std::string Partner;
    std::string Flag; // orvex-cli's flag that sets it; empty when it has none

    int32_t (*Get)(const DisplayOptions&) = nullptr; // a box's as 0 or 1
    void (*Set)(DisplayOptions&, int32_t) = nullptr;
};

// A scene option of orvex-cli that sets a display option: the option of the drawn mode when both
// modes have it, the one option otherwise. A number's flag takes the number after it, a choice's
// one of its names; a switch gives its option the value SetsOn says.
struct DisplayFlag {
    std::string Name; // "--hide-positive"
    std::string Help; // the usage's text, which bounds and default follow
    bool SetsOn = false;
    std::string On;  // how the usage names a switch's option when it is on
    std::string Off; // and when it is off
};

// In the order the session reads them: the render group, then the wireframe group, each from
// the top of the page down, then the picture's choices in the order of the context menu.
[[nodiscard]] const std::vector<DisplayOption>& displayOptionTable();

// In the order the usage lists them.
[[nodiscard]] const std::vector<DisplayFlag>& displayFlags();

// The settings group of a mode's options: "Render", "Wireframe", or "Picture" for both modes.
[[nodiscard]] std::string optionGroup(DrawingMode mode);

// The value of a choice row that the name stands for, or nothing for a name it does not have.
[[nodiscard]] std::optional<int32_t> choiceNamed(const DisplayOption& row, std::string_view name);

// The row shown by this control. A name no row has is a page built wrong: std::logic_error.
[[nodiscard]] const DisplayOption& optionOfControl(std::string_view control);

// The other box of the row's pair, or null.
[[nodiscard]] const DisplayOption* partnerOf(const DisplayOption& row);

// The rows that the flag sets, render first; empty for a name no flag has.
[[nodiscard]] std::vector<const DisplayOption*> optionsOfFlag(std::string_view flag);

// The row that the flag sets when `drawn` is the mode that will be drawn.
[[nodiscard]] const DisplayOption& optionOfFlag(std::string_view flag, DrawingMode drawn);
