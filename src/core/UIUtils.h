#pragma once

#include <string_view>

// Shared UI services reached through the single instance: opening a web address and the line
// separator of the table loaders. The image flashes join it with the canvas toolkit.
class UIUtils {
public:
    static UIUtils &GetInstance();

    // Asks the desktop to open an http or https address in its browser. The address goes to the
    // opener (xdg-open) as one argument of a process started without a shell; any other scheme,
    // and control characters, are refused. True when the opener was started.
    bool OpenURL(std::string_view url);
    // Whether OpenURL accepts the address.
    static bool IsOpenableUrl(std::string_view url);
    // The line separator: a line feed.
    std::string_view GetNewLine() const { return "\n"; }
};
