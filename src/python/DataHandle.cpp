#include "python/DataHandle.h"

#include "python/Errors.h"

namespace nuk::python {

DataHandle::DataHandle(const DataRequest& request) : service_(request.dataFolder) {
    auto loaded = service_.Load(data::DataChoice{request.edition, request.table});
    if (!loaded) {
        throw DataFailure(loaded.error());
    }
    data_ = std::move(loaded).value();
    engine_ = std::make_unique<reaction::Engine>(EngineFor({}));
    facts_ = std::make_shared<const DataFacts>(DataFactsOf(*engine_));
}

reaction::Engine DataHandle::EngineFor(reaction::ChargeStates charges) const {
    // A table given where the shipped data cannot be found goes without
    // NUBASE (no isomers, no half-lives), as in nuk.
    return data_->nubase ? reaction::Engine(data_->table, *data_->nubase, charges)
                         : reaction::Engine(data_->table, nullptr, charges);
}

}  // namespace nuk::python
