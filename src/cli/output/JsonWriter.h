#pragma once

#include <iosfwd>

#include "cli/output/Writer.h"

namespace nuk::cli {

// JSON Lines: one object per result, written as it comes. Numbers carry
// every digit (the shortest text that reads back as the same double).
class JsonWriter : public Writer {
public:
    JsonWriter(std::ostream& out, const WriterOptions& options);

    void Write(const Record& record) override;
    void Write(const ErrorRecord& error) override;
    void Finish() override;

private:
    std::ostream& out_;
    WriterOptions options_;
};

}  // namespace nuk::cli
