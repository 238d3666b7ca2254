#pragma once
// Metadata handlers: one per metadata category, handed the JSON text of every matching record at
// each phase the record names, and told when the popup stack has become empty.
//
// PopupMetadataHandler<> is the base, PopupMetadataHandler<TContext> adds the static context and
// PopupMetadataHandler<TMetadata, TContext> reads the record as TMetadata.
#include <string>
#include <string_view>

#include "Quarrowe.Common.Popups/PopupContextEntry.h"
#include "Quarrowe.Common.Popups/PopupUtils.h"

namespace Quarrowe::Common::Popups {

template <class... Ts>
class PopupMetadataHandler;

template <>
class PopupMetadataHandler<> {
public:
    virtual ~PopupMetadataHandler() = default;
    virtual void OnStackEmptied() {}
    virtual void Process(const std::string& jsonMetadata) = 0;
    void ProcessStackEmptied() { OnStackEmptied(); }
};

template <class TContext>
class PopupMetadataHandler<TContext> : public PopupMetadataHandler<>,
                                       public Detail::ContextEntry<PopupMetadataHandler<TContext>, TContext> {};

template <class TMetadata, class TContext>
class PopupMetadataHandler<TMetadata, TContext> : public PopupMetadataHandler<TContext> {
public:
    using MetadataType = TMetadata;

    // A text that cannot be read as TMetadata is logged by the reader and goes no further.
    void Process(const std::string& jsonMetadata) final {
        TMetadata metadata{};
        if (!PopupUtils::TryDeserialize(jsonMetadata, metadata)) return;
        Process(metadata);
    }

protected:
    virtual void Process(const TMetadata& metadata) = 0;
};

} // namespace Quarrowe::Common::Popups
