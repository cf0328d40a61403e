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
std::span<const TemplateOffset> RelativeOffsets(std::optional<ame::ReactionEnergy> quantity,
                                                std::array<TemplateOffset, 4>& storage);

}  // namespace nuk::reaction
