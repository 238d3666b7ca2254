#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "Quarrowe.Common.Backend/InitialData/InitialDataEnvelope.h"
#include "Quarrowe.Common.Backend/Responses/ResponseData.h"

namespace Quarrowe::Common::Backend {

// One answer of the initial-data download: its blocks in the order the backend listed them.
class InitialDataResponse : public ResponseData {
public:
    // A JSON null element stays a null pointer.
    std::optional<std::vector<std::shared_ptr<InitialDataEnvelope>>> Data;
};
void from_json(const Json& j, InitialDataResponse& value);
void read_json(OnDemandJson& j, InitialDataResponse& value);

// Receives the successful answers of the download, in order, on the main thread.
class IDataParser {
public:
    virtual ~IDataParser() = default;
    virtual void ParseData(const InitialDataResponse& responseData) = 0;
};

} // namespace Quarrowe::Common::Backend
