#pragma once
// Pictures of the screen written as PNG files into one folder: by name (FOLDER/NAME.png) or
// numbered in the order taken (FOLDER/0001-LABEL.png, ...). Each picture draws one frame with
// the screen renderer at the moment it is asked for; nothing is drawn otherwise.
//
// The first failure (a folder that cannot be made, a file that cannot be written) is kept and
// ends the capture: later pictures are skipped, so that whoever runs it reports the failure once
// and goes on without pictures.
#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Rendering/ScreenRenderer.h"

namespace Engine {

class ScreenCapture {
public:
    // Longest picture name, without ".png".
    static constexpr std::size_t MaxNameLength = 100;

    // Makes the folder (and its parents) now; a failure is kept as the capture's.
    explicit ScreenCapture(std::filesystem::path folder, const std::string& fontPath = GlyphRasterizer::MonospaceFontPath);

    // A name a picture may take: 1 to MaxNameLength letters, digits, '-', '_' or '.', not starting
    // with '.', so that it names a file inside the folder.
    static bool IsPictureName(std::string_view name) noexcept;

    // FOLDER/NAME.png; false (writing nothing) for a name IsPictureName refuses, or once the
    // capture has failed.
    bool Write(std::string_view name);
    // FOLDER/NNNN-LABEL.png, NNNN counting from 0001; characters of the label that a picture name
    // may not hold become '-'.
    bool WriteNumbered(std::string_view label);

    bool Failed() const noexcept { return !_failure.empty(); }
    // Why the capture failed; empty while it has not.
    const std::string& Failure() const noexcept { return _failure; }
    int WrittenCount() const noexcept { return _written; }
    const std::filesystem::path& Folder() const noexcept { return _folder; }

private:
    bool WriteFile(const std::string& name);

    std::filesystem::path _folder;
    ScreenRenderer _renderer;
    std::string _failure;
    int _numbered = 0;
    int _written = 0;
};

} // namespace Engine
