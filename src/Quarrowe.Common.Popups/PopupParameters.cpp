/*
 * Builds open requests, attaches metadata to them and maps the stored metadata record to and from
 * JSON. A request made from data alone gets its popup id by looking up the data's type in
 * PopupSystemContext, and a metadata record gets its category the same way, so both lookups need
 * the registries to know the type by then. Records are turned into text when they are attached, so
 * later changes to the record object do not reach the request.
 */
#include "Quarrowe.Common.Popups/PopupParameters.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/PopupSystemContext.h"

namespace Quarrowe::Common::Popups {

void to_json(PopupJson& json, const PopupMetadata& metadata) {
    json = PopupJson::object();
    json["Category"] = metadata.Category;
    json["Parameters"] = metadata.Parameters;
    json["Execution"] = static_cast<int>(metadata.Execution);
}

// All three keys are required: at() throws on an absent key and get() on a wrong type, and fields
// read before the throw keep their new values.
void from_json(const PopupJson& json, PopupMetadata& metadata) {
    metadata.Category = json.at("Category").get<std::string>();
    metadata.Parameters = json.at("Parameters").get<std::string>();
    metadata.Execution = static_cast<MetadataExecution>(json.at("Execution").get<int>());
}

PopupParametersPtr PopupParameters::Create(std::string popupId, std::string serializedData, PopupOptions options) {
    return std::make_shared<PopupParameters>(Token{}, std::move(popupId), std::move(serializedData), std::any(),
                                             options);
}

PopupParametersPtr PopupParameters::CreateWithData(std::string popupId, std::any data, PopupOptions options) {
    return std::make_shared<PopupParameters>(Token{}, std::move(popupId), std::string(), std::move(data), options);
}

PopupParametersPtr PopupParameters::CreateFromData(std::any data, PopupOptions options) {
    // The type is read before data is moved on below. An empty any reports the type void.
    const std::string* popupId = PopupSystemContext::PopupIdOfData(data.type());
    if (popupId == nullptr) {
        Log::Warning("No popup found for parameters of type " + PopupUtils::TypeName(data.type()) + ".",
                     PopupUtils::LogTag);
        return nullptr;
    }
    return CreateWithData(*popupId, std::move(data), options);
}

PopupParameters& PopupParameters::AddMetadata(const PopupMetadataList* metadata) {
    if (metadata == nullptr) return *this;
    // Null records are passed over, and a record that fails to attach does not stop the ones after
    // it.
    for (const auto& record : *metadata) {
        if (record != nullptr) AddMetadata(*record);
    }
    return *this;
}

PopupParameters& PopupParameters::AddMetadata(const IPopupMetadata& metadata) {
    std::string json;
    if (!metadata.TrySerializeSelf(json)) return *this;
    const std::string* category = PopupSystemContext::CategoryOfMetadata(metadata.DynamicType());
    if (category == nullptr) {
        Log::Error("No metadata category found for '" + metadata.DynamicTypeName() +
                       "'. Are you perhaps missing PopupMetadataAttribute?",
                   PopupUtils::LogTag);
        return *this;
    }
    Metadata.push_back(PopupMetadata{*category, std::move(json), metadata.Execution()});
    return *this;
}

} // namespace Quarrowe::Common::Popups
