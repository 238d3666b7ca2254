#include "Scripts/Game/Model/InitialData.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "System/String.h"

namespace Game::Model {

using Quarrowe::Common::Backend::InitialDataConverter;
using Quarrowe::Common::Backend::InitialDataEnvelope;

InitialData::InitialData() : InitialData(GameModels()) {}

InitialData::InitialData(const ModelRegistry& assembly) {
    for (const ModelRegistry::Entry& model : assembly.Types()) {
        if (!model.Annotation.Attribute) {
            Log::Error(System::String::Format("Model '{0}' is missing {1}!", model.FullName, "ModelAttribute"), LogTag);
            continue;
        }
        if (model.Annotation.EnvelopeType == nullptr) continue;
        InitialDataConverter::Add(std::string(model.Annotation.Attribute->DataName), *model.Annotation.EnvelopeType);
    }
}

void InitialData::ParseData(const Quarrowe::Common::Backend::InitialDataResponse& responseData) {
    if (!responseData.Data) return;
    for (const auto& envelope : *responseData.Data) {
        // The map is keyed by the name as it came; a missing element or name cannot be a
        // key, so such an envelope is reported and left out instead of failing the whole answer.
        if (envelope == nullptr || !envelope->Type) {
            Log::Warning("Initial data envelope without a type skipped", LogTag);
            continue;
        }
        _blocks.insert_or_assign(*envelope->Type, envelope);
    }
}

const InitialDataEnvelope* InitialData::Find(std::string_view dataName) const {
    const auto found = _blocks.find(std::string(dataName));
    return found == _blocks.end() ? nullptr : found->second.get();
}

void InitialData::Set(std::string dataName, std::shared_ptr<const InitialDataEnvelope> envelope) {
    _blocks.insert_or_assign(std::move(dataName), std::move(envelope));
}

} // namespace Game::Model
