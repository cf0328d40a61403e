#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "ame/Nubase.h"
#include "ame/TextFile.h"
#include "format/Result.h"

namespace nuk::data {

// The shipped NUBASE, read with the tables (its hash names it in every
// result) and taken apart at the first question that needs it: one of an
// isomer, a half-life or a decay. A file that cannot be read or taken apart
// fails only those questions, which say why. Safe to ask from several
// threads at once.
class NubaseOnDemand {
public:
    // The file read (or why not), not yet taken apart.
    explicit NubaseOnDemand(Result<ame::TextFile, ame::LoadError> read);

    // NUBASE, or why it cannot be had: a sentence for the user.
    Result<const ame::Nubase*, std::string> Get();

    // The file when it could be read: known before it is taken apart.
    const std::optional<ame::SourceFile>& source() const { return source_; }

private:
    void TakeApart();  // under the lock, once

    std::mutex mutex_;
    // Set once the file is taken apart (or failed): from then on nubase_ and
    // error_ never change, and readers need no lock.
    std::atomic<bool> taken_{false};
    std::optional<ame::SourceFile> source_;
    std::optional<ame::TextFile> text_;  // until taken apart
    std::optional<ame::Nubase> nubase_;
    std::optional<std::string> error_;
};

}  // namespace nuk::data
