/*
 * Turns loader operations into sizes, progress figures and display texts, and makes already failed
 * operations for two network errors. The readers check the operation through Valid first, so a
 * null or invalid one gives a fixed fallback (0, false or "N/A") and is not queried. Byte counts
 * shown as text go through BytesToString, whose units step by 1024.
 */
#include "Quarrowe.Common.AssetProvider/CatalogAssetProviderUtils.h"

#include "Engine/CatalogLoader/CatalogLoader.h"
#include "System/NumberFormat.h"

namespace Quarrowe::Common::AssetProvider {

namespace {

bool Valid(const Engine::Catalog::OperationPtr& operation) { return operation != nullptr && operation->IsValid(); }

std::string Decimal(float value, const char* unit) { return System::ToString(value, "0.##") + " " + unit; }

} // namespace

std::string CatalogAssetProviderUtils::BytesToString(std::int64_t byteCount) {
    // The magnitude in unsigned arithmetic: the smallest count has no signed magnitude.
    const std::uint64_t m =
        byteCount < 0 ? 0U - static_cast<std::uint64_t>(byteCount) : static_cast<std::uint64_t>(byteCount);
    if (m <= 1023U) return System::ToString(byteCount, "0") + " B";
    // 1536 bytes gives "1.5 KB". The unit is chosen before rounding, so 1048575 bytes prints as
    // "1024 KB", not "1 MB".
    if (m < (1ULL << 20)) return Decimal(static_cast<float>(byteCount) / 1024.0F, "KB");
    // The larger units are tested first because a terabyte count also passes the gigabyte test.
    // Shifting before the conversion leaves a single division by 1024: for 1572864 bytes, >> 10
    // gives 1536, which prints as "1.5 MB".
    if (m >= (1ULL << 40)) return Decimal(static_cast<float>(byteCount >> 30) / 1024.0F, "TB");
    if (m >= (1ULL << 30)) return Decimal(static_cast<float>(byteCount >> 20) / 1024.0F, "GB");
    return Decimal(static_cast<float>(byteCount >> 10) / 1024.0F, "MB");
}

bool CatalogAssetProviderUtils::TryGetDownloadSize(const Engine::Catalog::OperationPtr& operationHandle,
                                                   std::int64_t& downloadSize) {
    if (!Valid(operationHandle)) {
        downloadSize = 0;
        return false;
    }
    downloadSize = operationHandle->GetDownloadStatus().TotalBytes;
    return true;
}

std::string CatalogAssetProviderUtils::GetReadableDownloadSize(const Engine::Catalog::OperationPtr& operationHandle) {
    if (!Valid(operationHandle)) return "N/A";
    return BytesToString(operationHandle->GetDownloadStatus().TotalBytes);
}

std::string CatalogAssetProviderUtils::GetReadableDownloadSizeOfQuery(
    const Engine::Catalog::OperationPtr& sizeOperation) {
    if (!Valid(sizeOperation) || sizeOperation->Status() != Engine::Catalog::LoaderOperationStatus::Succeeded) {
        return "N/A";
    }
    auto size = sizeOperation->Result<std::int64_t>();
    // A query that succeeded but holds no result reads as "0 B", not "N/A".
    return BytesToString(size ? *size : 0);
}

float CatalogAssetProviderUtils::GetDownloadProgress(const Engine::Catalog::OperationPtr& operationHandle) {
    return Valid(operationHandle) ? operationHandle->GetDownloadStatus().Percent() : 0.0F;
}

std::string CatalogAssetProviderUtils::GetReadableDownloadProgress(
    const Engine::Catalog::OperationPtr& operationHandle) {
    if (!Valid(operationHandle)) return "N/A";
    const auto status = operationHandle->GetDownloadStatus();
    return BytesToString(status.DownloadedBytes) + "/" + BytesToString(status.TotalBytes);
}

// Because the error has no web request result, the retryer's GetRetryStatus answers NotAvailable
// for it.
Engine::Catalog::OperationPtr CatalogAssetProviderUtils::CreateNoInternetAsyncOperationHandle() {
    return Engine::Catalog::FailedOperation(
        std::make_exception_ptr(Engine::Catalog::RemoteProviderException(NoInternetConnection, std::nullopt)));
}

Engine::Catalog::OperationPtr CatalogAssetProviderUtils::CreateServerInaccessibleAsyncOperationHandle() {
    return Engine::Catalog::FailedOperation(std::make_exception_ptr(
        Engine::Catalog::RemoteProviderException(CannotConnectToDestinationHost, std::nullopt)));
}

} // namespace Quarrowe::Common::AssetProvider
