#include "ame/Table.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace nuk::ame {

void Table::Index::Clear() {
    rows.clear();
    slots.clear();
}

void Table::Index::Put(int Z, int A, std::int32_t position) {
    const auto a = static_cast<std::size_t>(A);
    if (rows.size() <= a) {
        rows.resize(a + 1);
    }
    Row& row = rows[a];
    if (row.count == 0) {
        // Rows are filled in order of A; a row once started grows at its end.
        row.first = static_cast<std::int32_t>(slots.size());
        row.minZ = Z;
    }
    const int offset = Z - row.minZ;
    if (offset == row.count && static_cast<std::size_t>(row.first + row.count) == slots.size()) {
        // The next Z of the last row: the way a file fills the index.
        slots.push_back(position);
        ++row.count;
        return;
    }
    if (offset >= row.count) {
        slots.resize(slots.size() + static_cast<std::size_t>(offset - row.count + 1), -1);
        row.count = offset + 1;
    }
    slots[static_cast<std::size_t>(row.first + offset)] = position;
}

std::int32_t Table::Index::Get(int Z, int A) const {
    if (A < 0 || static_cast<std::size_t>(A) >= rows.size()) {
        return -1;
    }
    const Row& row = rows[static_cast<std::size_t>(A)];
    const int offset = Z - row.minZ;
    if (offset < 0 || offset >= row.count) {
        return -1;
    }
    return slots[static_cast<std::size_t>(row.first + offset)];
}

void Table::Reserve(std::size_t entries) {
    entries_.reserve(entries);
    index_.slots.reserve(entries);
}

double Measured::SigmaLastDigit() const {
    return sigmaPlaces < 0 ? 0.0 : std::pow(10.0, -sigmaPlaces);
}

const MassEntry* Table::Find(int Z, int A) const {
    const std::int32_t position = index_.Get(Z, A);
    return position < 0 ? nullptr : &entries_[static_cast<std::size_t>(position)];
}

std::optional<Measured> Table::Energy(int Z, int A, ReactionEnergy which) const {
    const std::int32_t position = index_.Get(Z, A);
    if (position < 0 || !hasReactionEnergies_) {
        return std::nullopt;
    }
    if (energies_.empty()) {
        return std::nullopt;
    }
    const Measured& value =
        energies_[static_cast<std::size_t>(position)][static_cast<std::size_t>(which)];
    if (!value.known()) {
        return std::nullopt;
    }
    return value;
}

bool Table::Add(MassEntry entry) {
    if (entry.Z < 0 || entry.A < 0 || entry.Z > entry.A) {
        return false;
    }
    // An entry after the last one cannot be held yet.
    const bool inOrder = entries_.empty() || std::tie(entries_.back().A, entries_.back().Z) <
                                                 std::tie(entry.A, entry.Z);
    if (!inOrder && Find(entry.Z, entry.A)) {
        return false;
    }
    if (inOrder) {
        const auto position = static_cast<std::int32_t>(entries_.size());
        index_.Put(entry.Z, entry.A, position);
        entries_.push_back(std::move(entry));
        if (!energies_.empty()) {
            energies_.emplace_back();
        }
        return true;
    }
    // Out of order (only tests and hand-built tables): insert in place and
    // index anew.
    const auto at = std::lower_bound(
        entries_.begin(), entries_.end(), entry, [](const MassEntry& left, const MassEntry& right) {
            return std::tie(left.A, left.Z) < std::tie(right.A, right.Z);
        });
    const auto offset = at - entries_.begin();
    entries_.insert(at, std::move(entry));
    if (!energies_.empty()) {
        energies_.insert(energies_.begin() + offset, std::array<Measured, kReactionEnergyCount>{});
    }
    index_.Clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        index_.Put(entries_[i].Z, entries_[i].A, static_cast<std::int32_t>(i));
    }
    return true;
}

bool Table::AddSorted(std::vector<MassEntry> entries) {
    if (entries.empty()) {
        return true;
    }
    const std::size_t first = entries_.size();
    if (entries_.empty()) {
        entries_ = std::move(entries);
    } else {
        entries_.insert(entries_.end(), entries.begin(), entries.end());
    }
    // One pass over the entries both checks and indexes them: they are
    // large, and a second pass would read them from memory again.
    index_.rows.resize(
        std::max(index_.rows.size(), static_cast<std::size_t>(entries_.back().A) + 1));
    index_.slots.reserve(index_.slots.size() + entries_.size() - first);
    for (std::size_t i = first; i < entries_.size(); ++i) {
        const MassEntry& entry = entries_[i];
        if (entry.Z < 0 || entry.Z > entry.A ||
            (i > 0 &&
             std::tie(entries_[i - 1].A, entries_[i - 1].Z) >= std::tie(entry.A, entry.Z))) {
            // Not as promised: the table as it was.
            entries_.resize(first);
            index_.Clear();
            for (std::size_t j = 0; j < first; ++j) {
                index_.Put(entries_[j].Z, entries_[j].A, static_cast<std::int32_t>(j));
            }
            return false;
        }
        index_.Put(entry.Z, entry.A, static_cast<std::int32_t>(i));
    }
    if (!energies_.empty()) {
        energies_.resize(entries_.size());
    }
    return true;
}

bool Table::SetEnergy(int Z, int A, ReactionEnergy which, Measured value) {
    const std::int32_t position = index_.Get(Z, A);
    if (position < 0) {
        return false;
    }
    // Energies take room only once a reaction-energy file is read.
    energies_.resize(entries_.size());
    energies_[static_cast<std::size_t>(position)][static_cast<std::size_t>(which)] = value;
    hasReactionEnergies_ = true;
    return true;
}

bool Table::SetEnergies(int Z, int A, ReactionEnergy first, std::span<const Measured> values) {
    const std::int32_t position = index_.Get(Z, A);
    const auto from = static_cast<std::size_t>(first);
    if (position < 0 || from + values.size() > kReactionEnergyCount) {
        return false;
    }
    if (energies_.size() != entries_.size()) {
        // Copies of one value: value-initialising each of thousands of
        // entries in place zeroes them one by one, which costs more.
        static constexpr std::array<Measured, kReactionEnergyCount> kNotGiven{};
        energies_.resize(entries_.size(), kNotGiven);
    }
    std::copy(
        values.begin(), values.end(),
        energies_[static_cast<std::size_t>(position)].begin() + static_cast<std::ptrdiff_t>(from));
    hasReactionEnergies_ = true;
    return true;
}

}  // namespace nuk::ame
