/*
 * Reads an initial-data answer by two routes that fill the same record: from a parsed JSON value
 * or straight from the text. Both pass the non-null elements of the array to the default
 * InitialDataConverter, keeping their order. An absent or null "Data" leaves the optional empty,
 * which stays distinct from an empty array.
 */
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"

#include "Quarrowe.Common.Backend/InitialData/InitialDataConverter.h"

namespace Quarrowe::Common::Backend {

void from_json(const Json& j, InitialDataResponse& value) {
    ReadEnvelope(j, value);
    const Json* data = BackendJson::Find(j, "Data");
    if (data == nullptr || data->is_null()) {
        value.Data.reset();
        return;
    }
    if (!data->is_array()) throw System::FormatException("Expected a JSON array of initial-data envelopes.");
    // Built aside, so an element that throws leaves the previous Data in place.
    std::vector<std::shared_ptr<InitialDataEnvelope>> envelopes;
    envelopes.reserve(data->size());
    for (const Json& item : *data) {
        envelopes.push_back(item.is_null() ? nullptr : InitialDataConverter::Default().Read(item));
    }
    value.Data = std::move(envelopes);
}

void read_json(OnDemandJson& j, InitialDataResponse& value) {
    static constexpr std::string_view names[] = {QUARROWE_BACKEND_ENVELOPE_MEMBER_NAMES, "Data"};
    bool data = false;
    BackendJson::ReadMembers(j, names, [&value, &data](std::size_t index, OnDemandJson& member) {
        // The index is a position in names, so the envelope members must stay ahead of "Data".
        if (index < EnvelopeMemberCount) {
            ReadEnvelopeMember(index, member, value);
            return;
        }
        data = true;
        if (member.IsNull()) {
            value.Data.reset();
            return;
        }
        std::vector<std::shared_ptr<InitialDataEnvelope>> envelopes;
        BackendJson::ReadElements(member, envelopes,
                                  [](OnDemandJson& item, std::shared_ptr<InitialDataEnvelope>& envelope) {
                                      if (!item.IsNull()) envelope = InitialDataConverter::Default().Read(item);
                                  });
        value.Data = std::move(envelopes);
    });
    // The callback never runs for an absent key; without this a reused record would keep its
    // earlier blocks.
    if (!data) value.Data.reset();
}

} // namespace Quarrowe::Common::Backend
