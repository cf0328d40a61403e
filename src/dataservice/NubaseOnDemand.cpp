/*
 * Keeps the NUBASE file read at construction and parses it at the first Get, under a
 * double-checked lock on taken_. A read or parse failure is kept as a sentence and returned by
 * every later Get.
 */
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

void NubaseOnDemand::TakeApart() {
    auto nubase = ame::LoadShippedNubaseText(*text_);
    // The text is dropped after parsing, whether it succeeded or not; it is never needed again.
    text_.reset();
    if (nubase) {
        nubase_.emplace(std::move(nubase).value());
    } else {
        error_ = NubaseErrorText(nubase.error());
    }
}

Result<const ame::Nubase*, std::string> NubaseOnDemand::Get() {
    // A table of every nuclide asks once per row, from several threads.
    if (!taken_.load(std::memory_order_acquire)) {
        const std::lock_guard lock(mutex_);
        if (!taken_.load(std::memory_order_relaxed)) {
            // A read failure from construction skips parsing; text_ was never filled then.
            if (!error_) {
                TakeApart();
            }
            taken_.store(true, std::memory_order_release);
        }
    }
    if (error_) {
        return *error_;
    }
    return &*nubase_;
}

}  // namespace nuk::data
