#pragma once
// The configuration of the localization library, stored under "Configs/Localization": the
// language file entries, the dictionary loader's type name and the engine string table's name.
// Only the fields the client reads are kept; the settings of the editor tools that write the
// language files (with their access keys and database login) are no part of a shipped asset.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Resources.h"
#include "Quarrowe.Common.Localization/DictionaryLoaderBase.h"

namespace Quarrowe::Common::Localization {

class LanguageFile;

class LocalizationConfigDefinition final : public Engine::DataObject {
public:
    struct LanguageFilePath {
        std::string LanguageCode;
        // The locale the client offers and searches by ("en", "de", "zh-Hans").
        std::string Locale;
        std::string FileName;
        // The file's path in the resource store: the language file's Path.
        std::string ToolRelativePath;
        std::string ExportRelativePath;

        operator const std::string&() const noexcept { return ToolRelativePath; }
    };

    // A lazy sequence of language files: each walk makes new, unloaded files over one loader.
    class Files {
    public:
        Files(std::vector<LanguageFilePath> entries, std::shared_ptr<const DictionaryLoaderBase> loader)
            : _entries(std::move(entries)), _loader(std::move(loader)) {}
        std::vector<std::shared_ptr<LanguageFile>> Walk() const;

    private:
        std::vector<LanguageFilePath> _entries;
        std::shared_ptr<const DictionaryLoaderBase> _loader;
    };

    std::string DefaultDictionaryFileType;
    std::vector<LanguageFilePath> LanguageFilePaths;
    std::string DefaultStringTableName;

    std::string TypeName() const override { return "LocalizationConfigDefinition"; }

    int Count() const noexcept { return static_cast<int>(LanguageFilePaths.size()); }
    // Makes the dictionary loader now (the loader's errors leave here), the files on each walk.
    Files GetFiles() const;
    // Appends an entry unless one has the same file name, language code and relative path.
    void AddLanguageFilePath(const std::string& language, const std::string& languageFile,
                             const std::string& relativePath);
    // The first entry with that language code, or none.
    const LanguageFilePath* GetLanguageFilePathByCode(const std::string& language) const;

    // The shipped form: {"DefaultDictionaryFileType", "DefaultStringTableName", "LanguageFilePaths":
    // [{"LanguageCode", "Locale", "FileName", "ToolRelativePath", "ExportRelativePath"}]}. A path
    // that is not a safe resource path (letters, digits, "_", "-", "." in "/"-separated segments,
    // no "." or ".." segment) is an ArgumentException, as is a missing field.
    static std::unique_ptr<LocalizationConfigDefinition> FromJson(const nlohmann::json& json);

private:
    // Resolves DefaultDictionaryFileType by name, with or without its namespace.
    std::shared_ptr<const DictionaryLoaderBase> GetDictionaryLoader() const;
};

} // namespace Quarrowe::Common::Localization
