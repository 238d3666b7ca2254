/*
 * Creates a uniquely named folder on construction and deletes its whole tree on destruction.
 */
#include "TestSupport/TemporaryFolder.h"

#include <stdlib.h>

#include <string>
#include <system_error>
#include <vector>

#include "System/Exception.h"

namespace TestSupport {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvale-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a mutable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp makes the folder owner-only.
    if (mkdtemp(buffer.data()) == nullptr) throw System::IOException("Cannot create a temporary folder.");
    _path = buffer.data();
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace TestSupport
