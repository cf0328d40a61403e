#pragma once
// Inside the engine: building integer combinations of mass excesses and the
// shapes of the tabulated quantities.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "reaction/QValue.h"

namespace nuk::reaction {

// Adds coefficient * ME(Z, A), keeping the list sorted and free of zeros;
// (0, 0) is nothing and is left out.
void AddTerm(std::vector<MassTerm>& terms, int Z, int A, int coefficient);

// Where a quantity's own nuclide stands relative to each nuclide of its
// combination: (dZ, dA) of every term that moves with it. An empty quantity
// means the mass table's beta-decay column.
struct TemplateOffset {
    int dZ = 0;
    int dA = 0;
};
std::span<const TemplateOffset> RelativeOffsets(std::optional<ame::ReactionEnergy> quantity);

// A quantity with a term `on` and another term (dZ, dA) away from it. Q with
// two heavy nuclides can only be a quantity that has a pair at their
// distance, centred so that `on` stands on the first.
struct TemplatePair {
    std::optional<ame::ReactionEnergy> quantity;  // empty: the beta-decay column
    TemplateOffset on;
    int dZ = 0;
    int dA = 0;
};
// Every such pair at (dZ, dA), in the order of the quantities (the beta-decay
// column last) and of their terms.
std::span<const TemplatePair> PairsAtDistance(int dZ, int dA);

// The combination of a tabulated quantity of (Z, A), held without
// allocation (the engine tries a hundred of them per Q). False when (Z, A)
// is too light for the quantity.
struct Shape {
    std::array<MassTerm, 4> terms;
    std::size_t size = 0;

    int CoefficientOf(int Z, int A) const {
        for (std::size_t i = 0; i < size; ++i) {
            if (terms[i].Z == Z && terms[i].A == A) {
                return terms[i].coefficient;
            }
        }
        return 0;
    }
};
bool ShapeAt(std::optional<ame::ReactionEnergy> quantity, int Z, int A, Shape& shape);

}  // namespace nuk::reaction
