#pragma once
// A fresh, owner-only folder under the system's temporary folder, removed with everything in it
// when the object goes.
#include <filesystem>

namespace TestSupport {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const noexcept { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace TestSupport
