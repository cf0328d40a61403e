#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ame/MassLine.h"
#include "ame/ReactionLine.h"
#include "ame/Table.h"
#include "ame/TextFile.h"
#include "ame/ValueText.h"
#include "format/TextHelpers.h"

namespace nuk::ame {
namespace {

bool IsBlank(std::string_view line) {
    return TrimBlanks(line).empty();
}

// MassTable.dat closes with this line; nothing after it is read.
constexpr std::string_view kEndLine = "/end/";

// A page feed alone on its line ("1" in the carriage-control column).
bool IsPageFeed(std::string_view line) {
    return line.starts_with('1') && IsBlank(line.substr(1));
}

// How many of the line's fields hold a value placed as the layout places it.
int StandardFields(std::string_view line, ReactionLayout layout) {
    int count = 0;
    for (const ValueField& field : ColumnsOf(layout).values) {
        const std::string_view text = Columns(line, field.first, field.width);
        count += !TrimBlanks(text).empty() && ReadField(text, field, Placement::Standard);
    }
    return count;
}

// The layout of a reaction-energy file: that of its first nuclide line that
// fits one layout only. A short line of "*" may fit both; when every line
// does, the layout that places more of their values in its columns.
Result<ReactionLayout, LoadError> ReactionLayoutOf(const TextFile& file) {
    LineCursor cursor(file.bytes);
    std::string_view line;
    int oldScore = 0;
    int recentScore = 0;
    bool fitsBoth = false;
    while (cursor.Next(line)) {
        if (auto error = CheckLineLength(file.path, cursor.lineNumber(), line)) {
            return *error;
        }
        if (!HasReactionIdentity(line)) {
            continue;
        }
        const bool old = IsReactionLine(line, ReactionLayout::Ame2003);
        const bool recent = IsReactionLine(line, ReactionLayout::Ame2020);
        if (!old && !recent) {
            return LineError(file.path, cursor.lineNumber(),
                             "This nuclide's line fits neither layout of the reaction-energy "
                             "files (2003/2012/2016 or 2020).");
        }
        if (old != recent) {
            return old ? ReactionLayout::Ame2003 : ReactionLayout::Ame2020;
        }
        fitsBoth = true;
        oldScore += StandardFields(line, ReactionLayout::Ame2003);
        recentScore += StandardFields(line, ReactionLayout::Ame2020);
    }
    if (fitsBoth) {
        return recentScore > oldScore ? ReactionLayout::Ame2020 : ReactionLayout::Ame2003;
    }
    return LineError(file.path, 0,
                     "No data line of a reaction-energy file (2003/2012/2016 or 2020 layout) "
                     "found.");
}

// The nuclide of a reaction-energy file's line in messages: "12C".
std::string NuclideNamed(const ReactionLine& read, std::string_view line) {
    return std::to_string(read.A) + std::string(TrimBlanks(Columns(line, kReactionElement)));
}

// Reads one reaction-energy file (which: 0 for rct1, 1 for rct2) into the
// table's energies, each line as it comes. Of several faults the first of
// the file wins, but a line that cannot be read wins over a nuclide listed
// twice or missing from the mass file, and so does an edition that differs
// from the mass file's.
std::optional<LoadError> AddReactionFile(const TextFile& file, std::size_t which, Table& table) {
    const std::filesystem::path& path = file.path;
    const auto layout = ReactionLayoutOf(file);
    if (!layout) {
        return layout.error();
    }
    const auto firstEnergy = static_cast<ReactionEnergy>(which * kReactionValuesPerFile);
    // By position in the table: the nuclides this file has listed.
    std::vector<bool> listed(table.entries().size());
    std::optional<LoadError> misplaced;
    std::vector<std::string> header;
    bool inData = false;
    // The heading of the columns, before the data and wherever a page
    // repeats it, must name this file's energies: rct2 copied over rct1
    // would otherwise give S(n) for S(2n).
    bool headed = false;
    const std::string energies = EnergiesOfFile(which == 1);
    const char* const fileName = which == 1 ? "second (rct2)" : "first (rct1)";
    LineCursor cursor(file.bytes);
    std::string_view line;
    while (cursor.Next(line)) {
        if (auto error = CheckLineLength(path, cursor.lineNumber(), line)) {
            return error;
        }
        if (IsColumnHeading(line)) {
            if (HeadingEnergies(line) != energies) {
                return LineError(path, cursor.lineNumber(),
                                 "The columns named here are " + HeadingEnergies(line) +
                                     "; those of the " + fileName + " reaction-energy file are " +
                                     energies + ".");
            }
            headed = true;
            continue;
        }
        if (!inData && !HasReactionIdentity(line)) {
            header.emplace_back(line);
            continue;
        }
        if (!headed) {
            return LineError(path, cursor.lineNumber(),
                             "No heading of the columns (\"1 A  elt  Z  " + energies +
                                 "\") stands before the data: this is no " + fileName +
                                 " reaction-energy file.");
        }
        inData = true;
        if (IsPageFeed(line)) {
            break;  // what follows the last page is the evaluation program's log
        }
        if (IsBlank(line)) {
            continue;
        }
        // ReadReactionLine checks the whole line: a line out of place is
        // refused as no data line of the layout.
        auto read = ReadReactionLine(line, *layout, which == 1);
        if (!read) {
            return LineError(path, cursor.lineNumber(), read.error());
        }
        if (misplaced) {
            continue;  // only a line that cannot be read may still win
        }
        const MassEntry* const entry = table.Find(read->Z, read->A);
        if (!entry) {
            misplaced = LineError(path, cursor.lineNumber(),
                                  "The nuclide " + NuclideNamed(*read, line) + " (Z = " +
                                      std::to_string(read->Z) + ") is not in the mass file.");
            continue;
        }
        const auto position = static_cast<std::size_t>(entry - table.entries().data());
        if (listed[position]) {
            misplaced = LineError(path, cursor.lineNumber(),
                                  "The nuclide " + NuclideNamed(*read, line) + " is listed twice.");
            continue;
        }
        listed[position] = true;
        table.SetEnergies(read->Z, read->A, firstEnergy, read->energies);
    }
    const std::string edition = EditionNamedIn(header);
    const std::string& massEdition = table.provenance().edition;
    if (!edition.empty() && !massEdition.empty() && edition != massEdition) {
        return LineError(path, 0,
                         "This reaction-energy file is of " + edition + ", the mass file of " +
                             massEdition + ".");
    }
    if (misplaced) {
        return misplaced;
    }
    table.provenance().files.push_back(file.source);
    return std::nullopt;
}

}  // namespace

Result<Table, LoadError> LoadMassFile(const std::filesystem::path& path) {
    ReadBuffer buffer;
    return LoadMassFile(path, buffer);
}

Result<Table, LoadError> LoadMassFile(const std::filesystem::path& path, ReadBuffer& buffer) {
    auto read = ReadTextFile(path, buffer);
    if (!read) {
        return read.error();
    }
    auto table = LoadMassText(*read);
    buffer.GiveBack(std::move(*read));
    return table;
}

Result<Table, LoadError> LoadMassText(const TextFile& file) {
    const std::filesystem::path& path = file.path;
    // The entries in the order of the file, read in place; indexed once at
    // the end. Data lines of either layout are 100 to 135 bytes long.
    std::vector<MassEntry> entries;
    entries.reserve(file.bytes.size() / 100);
    std::vector<std::string> header;
    std::optional<Layout> layout;
    // MassTable.dat: header lines all "*" comments, values right-justified
    // in the 2003 layout (IsTableLine).
    bool commentHeader = true;
    Placement placement = Placement::Standard;
    // The greatest (A, Z) so far; a Z below it within its A is put in
    // place at the end.
    int lastA = 0;
    int lastZ = -1;
    bool sorted = true;
    // Takes the entry last in entries; an error when it breaks the order of
    // the file or is listed twice.
    auto take = [&](std::size_t lineNumber) -> std::optional<LoadError> {
        MassEntry& entry = entries.back();
        entry.lineNumber = lineNumber;
        const int Z = entry.Z;
        const int A = entry.A;
        if (A < lastA) {
            return LineError(path, lineNumber, "The nuclides are not sorted by A.");
        }
        auto twice = [&] {
            return LineError(path, lineNumber,
                             "The nuclide Z = " + std::to_string(Z) + ", A = " + std::to_string(A) +
                                 " is listed twice.");
        };
        if (Z < 0 || Z > A) {
            return twice();  // as Table::Add refuses it
        }
        if (A == lastA && Z <= lastZ) {
            for (auto other = entries.rbegin() + 1; other != entries.rend() && other->A == A;
                 ++other) {
                if (other->Z == Z) {
                    return twice();
                }
            }
            sorted = false;
            return std::nullopt;
        }
        lastA = A;
        lastZ = Z;
        return std::nullopt;
    };
    LineCursor cursor(file.bytes);
    std::string_view line;
    while (cursor.Next(line)) {
        const std::size_t lineNumber = cursor.lineNumber();
        if (auto error = CheckLineLength(path, lineNumber, line)) {
            return *error;
        }
        if (!layout && !IsBlank(line) && HasIdentity(line) && commentHeader && !header.empty() &&
            IsTableLine(line)) {
            layout = Layout::Ame2003;
            placement = Placement::RightJustified;
        }
        if (!layout) {
            switch (Classify(line)) {
                case LineKind::Header:
                    commentHeader = commentHeader && (line.empty() || line.front() == '*');
                    header.emplace_back(line);
                    continue;
                case LineKind::BrokenNuclide:
                    return LineError(path, lineNumber,
                                     "This nuclide's line fits neither AME layout (2003/2012/2016 "
                                     "or 2020): a column is out of place or the line is cut "
                                     "short.");
                case LineKind::Ambiguous:
                    return LineError(path, lineNumber,
                                     "This line fits both AME layouts; its layout is ambiguous.");
                case LineKind::Ame2003:
                    layout = Layout::Ame2003;
                    break;
                case LineKind::Ame2020:
                    layout = Layout::Ame2020;
                    break;
            }
        }
        if (line == kEndLine) {
            break;
        }
        if (IsBlank(line)) {
            continue;
        }
        auto entry = ReadMassLine(line, *layout, placement);
        if (!entry) {
            return LineError(path, lineNumber, entry.error());
        }
        entries.push_back(*entry);
        if (auto error = take(lineNumber)) {
            return *error;
        }
    }
    if (!layout) {
        return LineError(path, 0,
                         "No data line of either AME layout (2003/2012/2016 or 2020) found.");
    }
    if (!sorted) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const MassEntry& left, const MassEntry& right) {
                             return std::tie(left.A, left.Z) < std::tie(right.A, right.Z);
                         });
    }
    Table table;
    table.AddSorted(std::move(entries));  // checked line by line above
    table.provenance().edition = EditionNamedIn(header);
    table.provenance().files.push_back(file.source);
    return table;
}

Result<Table, LoadError> LoadEdition(const std::filesystem::path& massFile,
                                     const std::filesystem::path& rct1File,
                                     const std::filesystem::path& rct2File) {
    ReadBuffer buffer;
    return LoadEdition(massFile, rct1File, rct2File, buffer);
}

Result<Table, LoadError> LoadEdition(const std::filesystem::path& massFile,
                                     const std::filesystem::path& rct1File,
                                     const std::filesystem::path& rct2File, ReadBuffer& buffer,
                                     FileCheck check) {
    buffer.ReserveFor({massFile, rct1File, rct2File});
    // Each file read into the buffer's room, checked, read, and given back.
    auto readChecked = [&](const std::filesystem::path& path,
                           auto readLines) -> std::optional<LoadError> {
        auto read = ReadTextFile(path, buffer);
        if (!read) {
            return read.error();
        }
        std::optional<LoadError> error = check ? check(*read) : std::nullopt;
        if (!error) {
            error = readLines(*read);
        }
        buffer.GiveBack(std::move(*read));
        return error;
    };
    std::optional<Table> table;
    if (auto error = readChecked(massFile, [&](const TextFile& mass) -> std::optional<LoadError> {
            auto loaded = LoadMassText(mass);
            if (!loaded) {
                return loaded.error();
            }
            table.emplace(std::move(*loaded));
            return std::nullopt;
        })) {
        return *std::move(error);
    }
    const std::filesystem::path* const files[] = {&rct1File, &rct2File};
    for (std::size_t file = 0; file < 2; ++file) {
        if (auto error = readChecked(*files[file], [&](const TextFile& rct) {
                return AddReactionFile(rct, file, *table);
            })) {
            return *std::move(error);
        }
    }
    return *std::move(table);
}

Result<Table, LoadError> LoadEditionTexts(const TextFile& mass, const TextFile& rct1,
                                          const TextFile& rct2) {
    auto loaded = LoadMassText(mass);
    if (!loaded) {
        return loaded.error();
    }
    Table table = std::move(*loaded);
    const TextFile* const files[] = {&rct1, &rct2};
    for (std::size_t file = 0; file < 2; ++file) {
        if (auto error = AddReactionFile(*files[file], file, table)) {
            return *std::move(error);
        }
    }
    return table;
}

}  // namespace nuk::ame
