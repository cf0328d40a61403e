#pragma once
// fontconfig reads its configuration, some forty XML files, the first time
// any font is asked for: a third of the work before the main window shows.
// The read needs neither Qt nor the display, so it runs on a thread of its
// own while Qt connects to the display. It must be over before Qt's first
// font call: two first calls at once would each read everything.

#include <thread>

namespace nuk {

class FontConfigLoad {
public:
    // Starts the read at once.
    FontConfigLoad();

    // Returns once the configuration is read; at once after the first call.
    void Wait();

private:
    std::jthread thread_;
};

}  // namespace nuk
