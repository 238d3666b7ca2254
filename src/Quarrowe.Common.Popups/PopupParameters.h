#pragma once
// One request to open a popup: its id, its parameters as an object or as JSON text, its options
// and the metadata attached to it. Requests are shared: the stack entry and the caller see the
// same object.
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Quarrowe.Common.Popups/PopupMetadata.h"
#include "Quarrowe.Common.Popups/PopupOptions.h"

namespace Quarrowe::Common::Popups {

class PopupParameters;
using PopupParametersPtr = std::shared_ptr<PopupParameters>;
using PopupMetadataList = std::vector<std::shared_ptr<const IPopupMetadata>>;

class PopupParameters {
public:
    std::string PopupId;
    // The empty text when the parameters are given as an object.
    std::string SerializedData;
    // Empty when only SerializedData is given.
    std::any Data;
    PopupOptions Options = PopupOptions::None;
    std::vector<PopupMetadata> Metadata;

    static PopupParametersPtr Create(std::string popupId, std::string serializedData,
                                     PopupOptions options = PopupOptions::None);
    // Carries data under the given id, with no registry lookup.
    template <class T>
    static PopupParametersPtr Create(std::string popupId, T data, PopupOptions options = PopupOptions::None) {
        return CreateWithData(std::move(popupId), std::any(std::move(data)), options);
    }
    // The popup id of data's type from the registry; null (with a warning) when it has none.
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, std::any>) static PopupParametersPtr
        Create(T data, PopupOptions options = PopupOptions::None) {
        return CreateFromData(std::any(std::move(data)), options);
    }
    // The same for parameters held by value in an any; its held type selects the popup.
    static PopupParametersPtr CreateFromData(std::any data, PopupOptions options = PopupOptions::None);

    // Adds each record in order; a null sequence adds nothing.
    PopupParameters& AddMetadata(const PopupMetadataList* metadata);
    PopupParameters& AddMetadata(const PopupMetadataList& metadata) { return AddMetadata(&metadata); }
    // Unchanged when the record cannot be written or its type has no category (both logged).
    PopupParameters& AddMetadata(const IPopupMetadata& metadata);

private:
    struct Token {};

public:
    PopupParameters(Token, std::string popupId, std::string serializedData, std::any data, PopupOptions options)
        : PopupId(std::move(popupId)), SerializedData(std::move(serializedData)), Data(std::move(data)),
          Options(options) {}

private:
    static PopupParametersPtr CreateWithData(std::string popupId, std::any data, PopupOptions options);
};

} // namespace Quarrowe::Common::Popups
