#pragma once
// Developer tool: writes a header declaring a class of text constants, one per source string,
// e.g. "AudioLibrary" becomes AUDIO_LIBRARY = "AudioLibrary".
#include <span>
#include <string>
#include <string_view>

namespace Quarrowe::Common::Utils {

class ConstCollectionGenerator {
public:
    ConstCollectionGenerator() = delete;

    static constexpr std::string_view GeneratedFolder = "Assets/Scripts/Generated/";

    // Writes GeneratedFolder + name + "Collection.h" under the working folder, replacing an existing
    // file; the folder must exist. Failures (IOException) reach the caller.
    static void CreateFile(std::string_view name, std::span<const std::string> source);
    // The same under another root folder.
    static void CreateFile(const std::string& root, std::string_view name, std::span<const std::string> source);

    // The declaration of one constant: the identifier has "_" before every capital letter but the
    // first character and is upper-cased; the value is the name itself.
    static std::string AddToCollection(std::string_view name);
    // The whole file text.
    static std::string GenerateSource(std::string_view name, std::span<const std::string> source);
};

} // namespace Quarrowe::Common::Utils
