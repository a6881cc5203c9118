#pragma once

#include <functional>
#include <string>
#include <string_view>

// How the screens open a web address. In a windowed run it goes to UIUtils::OpenURL (which
// refuses anything but http and https); a headless run only logs the address, so no test or
// scripted run ever starts a browser. A test installs a hook of its own to record the calls.
class UrlOpener {
public:
    using Hook = std::function<bool(std::string_view url)>;

    // True when the address was handed on (or, headless, logged).
    static bool Open(std::string_view url);
    // Replaces the way out; an empty hook restores the default.
    static void Install(Hook hook);

private:
    static Hook &Installed();
};
