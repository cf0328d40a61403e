#pragma once
// The quantities a chart of nuclides can be coloured by, with the names the
// command line knows them by and the words and unit a picture shows.

#include <optional>
#include <span>
#include <string_view>

namespace nuk::plot {

enum class Quantity {
    MassExcess,
    BindingPerNucleon,
    Sn,
    Sp,
    S2n,
    Qalpha,
    QbetaMinus,
    MassUncertainty,
    Origin,  // experimental or estimated
};

// How values map to colours: signed quantities diverge from a visible 0,
// magnitudes run one way, uncertainties span decades, the origin is a category.
enum class ScaleKind { Diverging, Sequential, Logarithmic, Categorical };

struct QuantityInfo {
    Quantity quantity;
    std::string_view key;     // as given on the command line: "Sn"
    std::string_view title;   // "Neutron separation energy S(n)"
    std::string_view symbol;  // "S(n)"; empty for the origin
    std::string_view unit;    // of the values a chart holds; empty for the origin
    ScaleKind scale;
};

std::span<const QuantityInfo> Quantities();
const QuantityInfo& Info(Quantity quantity);

// The quantity of a key, without regard to ASCII case; nullopt if none.
std::optional<Quantity> QuantityFromKey(std::string_view key);

}  // namespace nuk::plot
