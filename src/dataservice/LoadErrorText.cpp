/*
 * Words a load error: the path whole or by file name, a line only above zero, the message alone
 * without a path.
 */
#include "dataservice/LoadErrorText.h"

namespace nuk::data {

std::string LoadErrorText(const ame::LoadError& error, PathShown shown) {
    if (error.path.empty()) {
        return error.message;
    }
    std::string text =
        shown == PathShown::Whole ? error.path.string() : error.path.filename().string();
    if (error.lineNumber > 0) {
        text += ", line " + std::to_string(error.lineNumber);
    }
    return text + ": " + error.message;
}

}  // namespace nuk::data
