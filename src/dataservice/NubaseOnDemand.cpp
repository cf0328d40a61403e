#include "dataservice/NubaseOnDemand.h"

#include <utility>

#include "ame/ShippedData.h"
#include "dataservice/LoadErrorText.h"

namespace nuk::data {

namespace {

std::string NubaseErrorText(const ame::LoadError& error) {
    return "cannot use NUBASE " + LoadErrorText(error);
}

}  // namespace

NubaseOnDemand::NubaseOnDemand(Result<ame::TextFile, ame::LoadError> read) {
    if (read) {
        source_ = read->source;
        text_.emplace(std::move(read).value());
    } else {
        error_ = NubaseErrorText(read.error());
    }
}

Result<const ame::Nubase*, std::string> NubaseOnDemand::Get() {
    const std::lock_guard lock(mutex_);
    if (!nubase_ && !error_) {
        auto nubase = ame::LoadShippedNubaseText(*text_);
        text_.reset();
        if (nubase) {
            nubase_.emplace(std::move(nubase).value());
        } else {
            error_ = NubaseErrorText(nubase.error());
        }
    }
    if (error_) {
        return *error_;
    }
    return &*nubase_;
}

}  // namespace nuk::data
