/*
 * Holds the table of chart quantities, one entry for each Quantity value, and finds entries either
 * by value or by command-line key. Quantities exposes the table as a span. Info looks an entry up
 * by its enum value, and QuantityFromKey matches a key without regard to ASCII case.
 */
#include "plot/Quantity.h"

#include <algorithm>
#include <array>

namespace nuk::plot {
namespace {

constexpr std::array kQuantities{
    QuantityInfo{Quantity::MassExcess, "ME", "Mass excess", "ME", "MeV", ScaleKind::Diverging},
    QuantityInfo{Quantity::BindingPerNucleon, "BA", "Binding energy per nucleon", "B/A", "MeV",
                 ScaleKind::Sequential},
    QuantityInfo{Quantity::Sn, "Sn", "Neutron separation energy S(n)", "S(n)", "MeV",
                 ScaleKind::Diverging},
    QuantityInfo{Quantity::Sp, "Sp", "Proton separation energy S(p)", "S(p)", "MeV",
                 ScaleKind::Diverging},
    QuantityInfo{Quantity::S2n, "S2n", "Two-neutron separation energy S(2n)", "S(2n)", "MeV",
                 ScaleKind::Diverging},
    QuantityInfo{Quantity::Qalpha, "Qa", "Alpha-decay energy Q(\u03b1)", "Q(\u03b1)", "MeV",
                 ScaleKind::Diverging},
    QuantityInfo{Quantity::QbetaMinus, "Qb", "Beta-minus decay energy Q(\u03b2\u2212)",
                 "Q(\u03b2\u2212)", "MeV", ScaleKind::Diverging},
    QuantityInfo{Quantity::MassUncertainty, "dM", "Uncertainty of the mass excess", "\u03c3(ME)",
                 "keV", ScaleKind::Logarithmic},
    QuantityInfo{Quantity::Origin, "est", "Experimental or estimated mass", "", "",
                 ScaleKind::Categorical},
};

// Only ASCII letters are lowered; every other byte, including those of UTF-8 sequences, passes
// through unchanged.
constexpr char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::span<const QuantityInfo> Quantities() {
    return kQuantities;
}

const QuantityInfo& Info(Quantity quantity) {
    // The result of find is dereferenced unchecked, so every Quantity value must have an entry in
    // kQuantities.
    return *std::ranges::find(kQuantities, quantity, &QuantityInfo::quantity);
}

std::optional<Quantity> QuantityFromKey(std::string_view key) {
    for (const QuantityInfo& info : kQuantities) {
        // The lengths must match as well: "sn" and "SN" both give Sn, but "s" matches nothing. The
        // first entry that matches wins.
        if (std::ranges::equal(info.key, key, {}, Lower, Lower)) {
            return info.quantity;
        }
    }
    return std::nullopt;
}

}  // namespace nuk::plot
