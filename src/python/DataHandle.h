#pragma once
// The data one nuk.Data stands for: a shipped edition or a mass file of the
// caller's, loaded by its own data service when the Data is made, and the
// reaction engine over it. The engine keeps no state between questions and
// NUBASE is taken apart under a lock, so one Data answers several threads
// at once.

#include <filesystem>
#include <memory>
#include <optional>

#include "dataservice/DataService.h"
#include "python/Results.h"
#include "reaction/Engine.h"

namespace nuk::python {

struct DataRequest {
    std::optional<int> edition;                  // 2020 when neither is given
    std::optional<std::filesystem::path> table;  // a mass file of any layout
    std::filesystem::path dataFolder;            // empty: none (a table alone, no NUBASE)
};

class DataHandle {
public:
    // Loads the data now; throws DataFailure with the data service's words.
    explicit DataHandle(const DataRequest& request);

    const reaction::Engine& engine() const { return *engine_; }
    // Where its answers come from, made once: the same for every engine.
    const std::shared_ptr<const DataFacts>& facts() const { return facts_; }
    // An engine over the same data for a beam in another charge state.
    reaction::Engine EngineFor(reaction::ChargeStates charges) const;
    const std::filesystem::path& dataFolder() const { return service_.dataFolder(); }

private:
    data::DataService service_;
    std::shared_ptr<const data::LoadedData> data_;
    std::unique_ptr<reaction::Engine> engine_;
    std::shared_ptr<const DataFacts> facts_;
};

}  // namespace nuk::python
