#include "ui/FontConfigLoad.h"

#include <fontconfig/fontconfig.h>

namespace nuk {

// Qt's own FcInit then finds the configuration in place.
FontConfigLoad::FontConfigLoad() : thread_([] { FcInit(); }) {}

void FontConfigLoad::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace nuk
