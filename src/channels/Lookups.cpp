/*
 * Translates a mass-table lookup or a notation reading into message boxes for the main window's
 * commands. TakeLookupResult copies a found record's name, values and flags, and each failure kind
 * gets its own message. Missing, unusable, out-of-range, damaged or empty tables also ask the
 * program to end. Every failure path returns false, so the caller stops its command.
 */
#include "channels/Lookups.h"

#include <cstring>
#include <string>

#include "format/TextConversions.h"

namespace nuk {

namespace {

const char* const kNotFoundTitle = "** Not Found **";
const char* const kErrorTitle = "** Error **";
const char* const kReadLineTitle = "Error in ReadLine";

// The file is named: "Is a directory" alone does not say which.
std::string ErrorText(int errorNumber, const std::filesystem::path& file) {
    // The text is "Error No.=" with the number, the system's description of it and "File: " with
    // the path, separated by CR LF.
    return "Error No.=" + std::to_string(errorNumber) + "\r\n" + std::strerror(errorNumber) +
           "\r\nFile: " + file.string();
}

// Gives the line number at which the table's layout broke, and the command that rebuilds it.
std::string DamagedText(std::size_t lineNumber) {
    return "MassTable.dat is not in the expected layout at line " + std::to_string(lineNumber) +
           ".\r\nConvert an AME mass file into the table with: ame2masstable SOURCE TABLE";
}

}  // namespace

bool FindNucleus(const MassTable& table, std::int16_t A, std::int16_t Z, NuclideRecord& record,
                 UserMessages& messages) {
    return TakeLookupResult(table.LookUp(A, Z), table.path(), A, Z, record, messages);
}

bool TakeLookupResult(const LookupResult& found, const std::filesystem::path& file, std::int16_t A,
                      std::int16_t Z, NuclideRecord& record, UserMessages& messages) {
    // Z and A are not copied; the caller sets them.
    if (found) {
        record.name = found->name;
        record.values = found->values;
        record.flags = found->flags;
        return true;
    }
    auto notFound = [&] {
        messages.ShowMessage(
            "Such Nucleus is NOT Found !!\r\n   Z=" + SignedText(Z) + "  A=" + SignedText(A),
            kNotFoundTitle, MessageIcon::Exclamation);
        return false;
    };
    // The program is asked to end after the box, but false is still returned so the command stops
    // at once.
    auto fatal = [&](const std::string& text, MessageIcon icon) {
        messages.ShowMessage(text, kErrorTitle, icon);
        messages.EndProgram();
        return false;
    };

    const LookupFailure& failure = found.error();
    switch (failure.kind) {
        case LookupFailure::Kind::NotFound:
            return notFound();
        case LookupFailure::Kind::ReadFailed:
            // The data end where the table could no longer be read.
            messages.ShowMessage(ErrorText(failure.errorNumber, file), kReadLineTitle,
                                 MessageIcon::Exclamation);
            // A read error shows two boxes: the system error first, then "Not Found" for the
            // nucleus.
            return notFound();
        case LookupFailure::Kind::Missing:
            return fatal("File MassTable.dat: Not Found", MessageIcon::Exclamation);
        case LookupFailure::Kind::Unusable:
        // Both kinds show the system error text with no icon.
        case LookupFailure::Kind::OutOfRange:
            return fatal(ErrorText(failure.errorNumber, file), MessageIcon::None);
        case LookupFailure::Kind::Damaged:
            return fatal(DamagedText(failure.lineNumber), MessageIcon::Exclamation);
        case LookupFailure::Kind::NoData:
            return fatal(
                "MassTable.dat holds no data line.\r\nConvert an AME mass file into "
                "the table with: ame2masstable SOURCE TABLE",
                MessageIcon::Exclamation);
    }
    // Reached only for a kind outside the cases above.
    return notFound();
}

Ele2ZAResult Ele2ZA(std::string_view name, UserMessages& messages) {
    const auto notation = ReadNotation(name);
    // The failure message names the key that the notation error holds. The default result has
    // blFound false and nz and ma at kNotSet.
    if (!notation) {
        messages.ShowMessage("Nucleus (" + notation.error().key + ") is NOT Found !!",
                             kNotFoundTitle, MessageIcon::Exclamation);
        return {};
    }
    return {notation->Z, notation->A, true};
}

}  // namespace nuk
