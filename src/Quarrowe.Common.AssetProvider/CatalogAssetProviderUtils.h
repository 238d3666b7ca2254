#pragma once
// Texts and helpers the provider, its handles and the retryer share.
#include <cstdint>
#include <string>

#include "Engine/CatalogLoader/LoaderOperation.h"

namespace Quarrowe::Common::AssetProvider {

class CatalogAssetProviderUtils {
public:
    CatalogAssetProviderUtils() = delete;

    static constexpr const char* SslCaCertificateError = "SSL CA certificate error";
    static constexpr const char* UnableToWriteData = "Unable to write data";
    static constexpr const char* OutOfMemory = "Out of memory";
    static constexpr const char* NoInternetConnection = "No Internet Connection";
    static constexpr const char* CannotConnectToDestinationHost = "Cannot connect to destination host";
    static constexpr std::uint32_t HrErrorHandleDiskFull = 0x80070027U;
    static constexpr std::uint32_t HrErrorDiskFull = 0x80070070U;

    // "1023 B", "1.5 KB", "1 MB", "1.5 GB", "2 TB" (count / 1024 in single precision, up to two
    // decimals, invariant culture).
    static std::string BytesToString(std::int64_t byteCount);
    // The total bytes of a valid operation's download status; 0 and false otherwise.
    static bool TryGetDownloadSize(const Engine::Catalog::OperationPtr& operationHandle, std::int64_t& downloadSize);
    static std::string GetReadableDownloadSize(const Engine::Catalog::OperationPtr& operationHandle);
    // For a size query: its result when valid and succeeded, else "N/A".
    static std::string GetReadableDownloadSizeOfQuery(const Engine::Catalog::OperationPtr& sizeOperation);
    static float GetDownloadProgress(const Engine::Catalog::OperationPtr& operationHandle);
    static std::string GetReadableDownloadProgress(const Engine::Catalog::OperationPtr& operationHandle);
    // Operations already failed with a network error of that kind and no web request result.
    static Engine::Catalog::OperationPtr CreateNoInternetAsyncOperationHandle();
    static Engine::Catalog::OperationPtr CreateServerInaccessibleAsyncOperationHandle();
};

} // namespace Quarrowe::Common::AssetProvider
