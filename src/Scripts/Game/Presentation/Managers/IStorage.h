#pragma once
// Save, load and delete of whole records by name, in the device-local store of the logged-in
// player. Records go through the JSON utility; T must be JSON-serializable.
#include <string>

namespace Game::Presentation {

class IStorage {
public:
    virtual ~IStorage() = default;
    virtual void Delete(const std::string& keyRaw) = 0;
};

} // namespace Game::Presentation
