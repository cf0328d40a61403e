#include "cli/PictureModule.h"

#include <dlfcn.h>

namespace nuk::cli {
namespace {

Result<const plot::PictureEntries*, std::string> Load(const std::filesystem::path& file) {
    if (file.empty()) {
        // Code is run only from the installation, never from a folder that
        // the working folder or a search path would name.
        return std::string("where this program lies is unknown (no /proc/self/exe)");
    }
    // Never closed: Qt, once started, stays until the program ends.
    void* const module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* const reason = ::dlerror();
        return std::string(reason != nullptr ? reason : file.string() + ": cannot be loaded");
    }
    using EntriesFunction = const plot::PictureEntries* (*)();
    const auto entries =
        reinterpret_cast<EntriesFunction>(::dlsym(module, plot::kPictureEntriesSymbol));
    const plot::PictureEntries* const found = entries != nullptr ? entries() : nullptr;
    if (found == nullptr || found->version != plot::kPictureEntriesVersion ||
        found->size != sizeof(plot::PictureEntries) || found->writeChart == nullptr ||
        found->writeLinePlot == nullptr) {
        return file.string() + ": not the pictures module of this nuk";
    }
    return found;
}

}  // namespace

Result<const plot::PictureEntries*, std::string> PictureModule::Entries() {
    if (!loaded_) {
        loaded_ = Load(file_);
    }
    return *loaded_;
}

}  // namespace nuk::cli
