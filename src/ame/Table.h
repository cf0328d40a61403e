#pragma once
// AME tables in memory. A mass file of any layout the project knows
// (MassTable.dat and the AME 2003, 2012, 2016 and 2020 mass files) is read
// once into a Table indexed by (Z, A); the two reaction-energy files of the
// same edition ("rct1", "rct2") add the twelve tabulated reaction energies
// with their own uncertainties, which carry correlations between masses that
// a sum of mass uncertainties cannot know. NUBASE (Nubase.h) adds isomers,
// half-lives, spins and decay modes.
//
// Values are kept as the files give them: energies in keV, atomic masses in
// micro-u. A Table is a plain value: the engine and the command line load
// one and pass it by reference; nothing here is global.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "format/Result.h"

namespace nuk::ame {

enum class Flag : std::uint8_t {
    Experimental,   // measured
    Estimated,      // "#": from systematics
    NotCalculable,  // "*": the file gives no value
};

// One tabulated value and its uncertainty, in the unit of its column.
struct Measured {
    double value = 0.0;
    double sigma = 0.0;
    Flag flag = Flag::NotCalculable;
    // Places the file printed the uncertainty with ("0.00": 2; "918#": 0);
    // -1 when not read from a file. A printed zero only says that the
    // uncertainty lies below half a unit of that last place.
    std::int8_t sigmaPlaces = -1;

    bool known() const { return flag != Flag::NotCalculable; }
    bool estimated() const { return flag == Flag::Estimated; }
    // One unit of the uncertainty's last printed place; 0 when unknown.
    double SigmaLastDigit() const;
};

// A text of at most Capacity characters kept in place, so that an entry
// holds no pointer and copies as plain bytes. Longer texts are cut short.
template <std::size_t Capacity>
class ShortText {
public:
    ShortText() = default;
    explicit ShortText(std::string_view text) { Assign(text); }
    ShortText& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }

    void Assign(std::string_view text) {
        size_ = static_cast<std::uint8_t>(text.size() < Capacity ? text.size() : Capacity);
        // Character by character: a copy of a few bytes of unknown count
        // would be a call to memcpy, and the readers assign two a line.
        for (std::size_t i = 0; i < Capacity; ++i) {
            chars_[i] = i < size_ ? text[i] : '\0';
        }
    }
    std::string_view view() const { return {chars_.data(), size_}; }
    operator std::string_view() const { return view(); }  // NOLINT: used wherever text is
    std::string str() const { return std::string(view()); }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

    bool operator==(const ShortText&) const = default;
    friend bool operator==(const ShortText& left, std::string_view right) {
        return left.view() == right;
    }
    friend std::string operator+(std::string left, const ShortText& right) {
        return left.append(right.view());
    }

private:
    std::array<char, Capacity> chars_{};  // zeros after the text
    std::uint8_t size_ = 0;
};

struct MassEntry {
    int Z = 0;
    int A = 0;
    ShortText<3> element;        // as the file writes it: "n", "H", "C", "Og"
    Measured massExcess;         // keV
    Measured bindingPerNucleon;  // keV
    ShortText<2> betaDecayCode;  // "B-" (or blank where the file has none)
    Measured betaDecay;          // keV: M(Z,A) - M(Z+1,A)
    Measured atomicMass;         // micro-u, whole: 12 000000.0 for 12C
    std::size_t lineNumber = 0;  // 1-based, in the mass file

    int N() const { return A - Z; }
};

// The twelve energies of the reaction-energy files, in their order there
// (rct1: the first six, rct2: the last six).
enum class ReactionEnergy : std::uint8_t {
    S2n,          // S(2n)
    S2p,          // S(2p)
    Qalpha,       // Q(a)
    Q2betaMinus,  // Q(2B-)
    QepsilonP,    // Q(ep)
    QbetaMinusN,  // Q(B- n)
    Sn,           // S(n)
    Sp,           // S(p)
    Q4betaMinus,  // Q(4B-)
    QdAlpha,      // Q(d,a)
    QpAlpha,      // Q(p,a)
    QnAlpha,      // Q(n,a)
};
inline constexpr std::size_t kReactionEnergyCount = 12;

// Where a table came from: shown with every result.
struct SourceFile {
    std::filesystem::path path;
    std::string shortHash;  // first 12 hex digits of the XXH64 hash of the file's bytes
};

struct Provenance {
    std::string edition;  // "AME2020", or the name the header gives; empty if unnamed
    std::vector<SourceFile> files;
};

// Why a file could not be read: the path, the 1-based line (0 when the fault
// is not tied to one line) and a sentence for the user.
struct LoadError {
    std::filesystem::path path;
    std::size_t lineNumber = 0;
    std::string message;
};

class Table {
public:
    // The nuclide (Z, A), or nullptr when the table does not hold it.
    const MassEntry* Find(int Z, int A) const;

    // A tabulated reaction energy of (Z, A) in keV; nullopt when no
    // reaction-energy file was read or it holds no value ("*") for it.
    std::optional<Measured> Energy(int Z, int A, ReactionEnergy which) const;
    bool hasReactionEnergies() const { return hasReactionEnergies_; }

    // Every nuclide, sorted by A, then Z.
    std::span<const MassEntry> entries() const { return entries_; }
    const Provenance& provenance() const { return provenance_; }

    // Building (readers and tests). Add refuses (false) a nuclide already
    // held or with Z outside 0..A; entries added in order of A, then Z (as
    // the files list them) are appended, others inserted in place.
    // SetEnergy refuses (false) a nuclide the table does not hold.
    bool Add(MassEntry entry);
    void Reserve(std::size_t entries);
    // A reader's whole file at once: entries sorted by A, then Z, each after
    // the table's last, none twice, with Z in 0..A, indexed in one pass;
    // false (and nothing added) when they are not so.
    bool AddSorted(std::vector<MassEntry> entries);
    bool SetEnergy(int Z, int A, ReactionEnergy which, Measured value);
    // SetEnergy of values.size() energies in their order from first on: a
    // reader's one call for a line. Also refuses (false) values reaching
    // past the last energy.
    bool SetEnergies(int Z, int A, ReactionEnergy first, std::span<const Measured> values);
    Provenance& provenance() { return provenance_; }

private:
    std::vector<MassEntry> entries_;
    // Parallel to entries_ once a reaction-energy file is read; empty before.
    std::vector<std::array<Measured, kReactionEnergyCount>> energies_;
    bool hasReactionEnergies_ = false;
    Provenance provenance_;

    // Constant-time (Z, A) -> position in entries_: one row per A holding
    // the positions of Z = minZ .. minZ + count - 1 (-1 for a gap).
    struct Index {
        struct Row {
            std::int32_t first = 0;
            int minZ = 0;
            int count = 0;
        };
        std::vector<Row> rows;  // by A
        std::vector<std::int32_t> slots;

        void Clear();
        void Put(int Z, int A, std::int32_t position);
        std::int32_t Get(int Z, int A) const;
    };
    Index index_;
};

// Reads a mass file of any known layout (told from its data lines).
Result<Table, LoadError> LoadMassFile(const std::filesystem::path& path);

struct TextFile;   // TextFile.h: a file's checked bytes
class ReadBuffer;  // TextFile.h: room for files read one after another

// The same, for files already read (ReadTextFile, TextFileFromBytes).
Result<Table, LoadError> LoadMassText(const TextFile& mass);
Result<Table, LoadError> LoadEditionTexts(const TextFile& mass, const TextFile& rct1,
                                          const TextFile& rct2);

// Reads a mass file and the two reaction-energy files of its edition. Each
// nuclide of the reaction-energy files must be one of the mass file, and the
// editions their headers name must agree; the provenance lists all three.
Result<Table, LoadError> LoadEdition(const std::filesystem::path& massFile,
                                     const std::filesystem::path& rct1File,
                                     const std::filesystem::path& rct2File);

// What a loader asks of each file it has read before it reads its lines:
// nothing when the file may be read, or why not.
using FileCheck = std::optional<LoadError> (*)(const TextFile& file);

// The same, the files read one after another into buffer's room. Each file
// is checked (by check too, where given) and read in turn: a fault of the
// mass file is reported before a reaction-energy file is looked at.
Result<Table, LoadError> LoadMassFile(const std::filesystem::path& path, ReadBuffer& buffer);
Result<Table, LoadError> LoadEdition(const std::filesystem::path& massFile,
                                     const std::filesystem::path& rct1File,
                                     const std::filesystem::path& rct2File, ReadBuffer& buffer,
                                     FileCheck check = nullptr);

}  // namespace nuk::ame
