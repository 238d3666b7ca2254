#pragma once
// The player's data blocks by data name, as the initial-data download parses them. Making the
// container registers, process-wide, the record type of every model's block with the envelope
// reader, so make it before the download starts. It keeps the blocks until the models take them.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Scripts/Game/Model/ModelRegistry.h"

namespace Game::Model {

class InitialData final : public Quarrowe::Common::Backend::IDataParser {
public:
    static constexpr std::string_view LogTag = "InitialData";

    // Registers the models of the game's list.
    InitialData();
    explicit InitialData(const ModelRegistry& assembly);

    // Each envelope in order under its data name; a later one of a name replaces an earlier one.
    // An envelope of an unknown name is kept with no block.
    void ParseData(const Quarrowe::Common::Backend::InitialDataResponse& responseData) override;

    // Null when no envelope of that name arrived.
    const Quarrowe::Common::Backend::InitialDataEnvelope* Find(std::string_view dataName) const;
    bool ContainsKey(std::string_view dataName) const { return Find(dataName) != nullptr; }
    std::size_t Count() const noexcept { return _blocks.size(); }

    // Stores an envelope as ParseData would.
    void Set(std::string dataName, std::shared_ptr<const Quarrowe::Common::Backend::InitialDataEnvelope> envelope);

private:
    std::unordered_map<std::string, std::shared_ptr<const Quarrowe::Common::Backend::InitialDataEnvelope>> _blocks;
};

} // namespace Game::Model
