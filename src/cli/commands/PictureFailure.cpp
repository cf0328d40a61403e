#include "cli/commands/PictureFailure.h"

namespace nuk::cli {

// Joins the path and, when one is given, the reason into one message.
std::string CannotWritePictureText(const plot::PlotError& error) {
    std::string text = "cannot write the picture to " + error.path.string();
    if (!error.reason.empty()) {
        text += ": " + error.reason;
    }
    return text;
}

}  // namespace nuk::cli
