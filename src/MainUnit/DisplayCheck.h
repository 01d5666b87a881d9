#pragma once

#include <memory>

class QApplication;

// Whether the environment names anything to show a window on: an X display, a Wayland display,
// or a platform chosen outright (QT_QPA_PLATFORM, such as "offscreen"). Unset and empty values
// name nothing.
[[nodiscard]] bool namesADisplay(const char* display, const char* waylandDisplay,
                                 const char* platform);

// The line said when there is nothing to show a window on.
inline constexpr const char* NoDisplayMessage =
    "orvex: no display: set DISPLAY or WAYLAND_DISPLAY (or QT_QPA_PLATFORM=offscreen)";

// Makes the application object. A display that is named but cannot be opened (no server
// listens, access is refused) ends the program there with one line on stderr and status 2,
// where the toolkit would abort with its own lines. Messages of the toolkit during the start are
// held back and passed on once the start has succeeded.
[[nodiscard]] std::unique_ptr<QApplication> openApplication(int& argc, char** argv);
