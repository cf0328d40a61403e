// Placeholder bodies so that the interface builds; replaced piece by piece.
#include "reaction/Engine.h"

namespace nuk::reaction {

namespace {
// The one error that every parse and query below returns: Syntax at position 0, so callers take
// their error path instead of getting an empty value.
Error NotYet() {
    return Error{ErrorKind::Syntax, 0, "not implemented yet"};
}
}  // namespace

std::string Name(const Species&, bool) {
    return {};
}
bool Reaction::IsDecay() const {
    return false;
}
Charges Sum(const std::vector<Term>&) {
    return {};
}
Reaction Reversed(const Reaction& reaction) {
    return reaction;
}
std::string Format(const Reaction&, bool) {
    return {};
}
// Fails for any text, the empty one included.
Result<Reaction, Error> ParseNotation(std::string_view) {
    return NotYet();
}
Result<Species, Error> ParseSpecies(std::string_view) {
    return NotYet();
}
std::string_view QuantityName(ame::ReactionEnergy) {
    return {};
}
std::string SourceText(const QValue&) {
    return {};
}
std::vector<MassTerm> QuantityCombination(ame::ReactionEnergy, int, int) {
    return {};
}
std::vector<MassTerm> BetaColumnCombination(int, int) {
    return {};
}
// Gives nullopt for any masses and Q, so no threshold is ever reported.
std::optional<ThresholdEnergy> ThresholdFromMasses(double, double, const QValue&) {
    return {};
}
std::string_view DecayCode(DecayKind) {
    return {};
}

Engine::Engine(const ame::Table& table, const ame::Nubase* nubase)
    : table_(table), nubase_(nubase) {}
Result<Reaction, Error> Engine::Parse(std::string_view) const {
    return NotYet();
}
Result<Species, Error> Engine::ParseNuclide(std::string_view) const {
    return NotYet();
}
Result<QValue, Error> Engine::Q(const Reaction&) const {
    return NotYet();
}
std::optional<ThresholdEnergy> Engine::Threshold(const Reaction&, const QValue&) const {
    return {};
}
Result<NuclideProperties, Error> Engine::Properties(int, int, char) const {
    return NotYet();
}
Result<std::vector<Decay>, Error> Engine::Decays(int, int, char) const {
    return NotYet();
}
// No species has a mass here, so TwoBodyOf stops with NotInTable on the beam before any
// arithmetic.
std::optional<double> Engine::MassKeV(const Species&) const {
    return {};
}
EngineProvenance Engine::provenance() const {
    // Carries the mass table's own provenance and the constants' name, with the middle part
    // default-constructed.
    return {table_.provenance(), {}, kConstantsName};
}

}  // namespace nuk::reaction
