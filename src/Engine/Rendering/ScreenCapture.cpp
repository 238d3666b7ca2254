/*
 * Renders one frame, encodes it as PNG and writes it into the capture's folder. Both public
 * writers settle the name first and end in WriteFile; both stop early once a failure text is kept,
 * whether the constructor or a write set it.
 */
#include "Engine/Rendering/ScreenCapture.h"

#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

#include "Engine/ImageConversion.h"
#include "Engine/Texture2D.h"

namespace Engine {

namespace {

bool IsNameCharacter(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

} // namespace

ScreenCapture::ScreenCapture(std::filesystem::path folder, const std::string& fontPath)
    : _folder(std::move(folder)), _renderer(fontPath) {
    std::error_code error;
    // A folder that already exists gives no error here, so error is tested and not the returned
    // bool.
    std::filesystem::create_directories(_folder, error);
    if (error) {
        _failure = "cannot make the folder '" + _folder.string() + "': " + error.message();
    } else if (!std::filesystem::is_directory(_folder, error)) {
        _failure = "'" + _folder.string() + "' is not a folder";
    }
}

bool ScreenCapture::IsPictureName(std::string_view name) noexcept {
    if (name.empty() || name.size() > MaxNameLength || name.front() == '.') return false;
    for (const char c : name) {
        if (!IsNameCharacter(c)) return false;
    }
    return true;
}

bool ScreenCapture::Write(std::string_view name) {
    if (Failed() || !IsPictureName(name)) return false;
    return WriteFile(std::string(name));
}

bool ScreenCapture::WriteNumbered(std::string_view label) {
    if (Failed()) return false;
    char number[16];
    // 4 is a minimum width, so 9999 is followed by 10000.
    std::snprintf(number, sizeof number, "%04d-", ++_numbered);
    std::string name = number;
    // With "0001-" taking 5 of the 100 characters, 95 of the label stay.
    for (const char c : label.substr(0, MaxNameLength - name.size())) name += IsNameCharacter(c) ? c : '-';
    return WriteFile(name);
}

bool ScreenCapture::WriteFile(const std::string& name) {
    // Render gives the texture the screen's size.
    Texture2D picture(1, 1);
    _renderer.Render(picture);
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(picture);
    const std::filesystem::path path = _folder / (name + ".png");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffer, so a late write error shows in the test below.
    out.close();
    if (!out) {
        _failure = "cannot write '" + path.string() + "'";
        return false;
    }
    ++_written;
    return true;
}

} // namespace Engine
