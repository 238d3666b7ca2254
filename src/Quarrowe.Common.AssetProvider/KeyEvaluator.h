#pragma once
// Keys of catalog entries: a text, or a key reference of the catalog (a runtime key with a
// validity test), or nothing.
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Quarrowe::Common::AssetProvider {

class IKeyEvaluator {
public:
    virtual ~IKeyEvaluator() = default;
    // The runtime key when it is a text.
    virtual std::optional<std::string> RuntimeKey() const = 0;
    virtual bool RuntimeKeyIsValid() const = 0;
    // The reference's type name, for error texts.
    virtual std::string TypeName() const = 0;
};

// A reference to an entry by its key text: valid when the text is not empty.
class AssetReference final : public IKeyEvaluator {
public:
    explicit AssetReference(std::string key) : _key(std::move(key)) {}
    std::optional<std::string> RuntimeKey() const override { return _key; }
    bool RuntimeKeyIsValid() const override { return !_key.empty(); }
    std::string TypeName() const override { return "AssetReference"; }

private:
    std::string _key;
};

using KeyEvaluatorPtr = std::shared_ptr<const IKeyEvaluator>;
using KeyOrEvaluator = std::variant<std::monostate, std::string, KeyEvaluatorPtr>;

// A text yields itself (true, also when empty); a reference whose runtime key is a text yields it
// and answers its validity test; anything else yields the empty text and false.
bool TryEvaluateKey(const KeyOrEvaluator& keyEvaluator, std::string& key);

} // namespace Quarrowe::Common::AssetProvider
