#pragma once

#include "services/ContentDelivery.h"
#include "services/local/ContentCatalog.h"
#include "services/local/EngagementConfig.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace services
{

// Content delivery over folders: the shipped content (with its catalogue in Content/), a download
// cache in the data folder, and an optional "remote" folder standing in for the content server.
// A file is used only when its bytes match the catalogue's SHA-256; a download whose hash does not
// match is refused and the content that was there before stays in use.
class LocalContentDelivery final : public ContentDelivery
{
public:
    static constexpr const char* kCatalogFile = "Content/catalog.json";
    static constexpr const char* kRemoteCatalog = "remote";

    // None with `error` when the shipped catalogue cannot be read. A damaged cache catalogue is
    // reported in the log and set aside; the shipped one is used.
    static std::unique_ptr<LocalContentDelivery> Open(std::filesystem::path contentRoot,
                                                      std::filesystem::path cacheFolder,
                                                      EngagementConfig::Content settings, std::string& error);

    void CheckForCatalogUpdates(std::function<void(Result, std::vector<std::string>)> done) override;
    void UpdateCatalogs(std::vector<std::string> catalogs, std::function<void(Result)> done) override;
    void DownloadDependencies(const std::string& label, std::function<void(int, int)> progress,
                              std::function<void(Result)> done) override;
    void Initialize(std::function<void(Result)> done) override;
    void LocateResources(const std::string& label,
                         std::function<void(Result, std::vector<Location>)> done) override;
    std::vector<Location> LocateNow(const std::string& label) const override;
    void LoadAsset(const std::string& address, std::function<void(Asset)> done) override;
    Asset ResolveNow(const std::string& address) const override;
    Asset ReadNow(const std::string& address) const override;
    int CatalogVersion() const override { return active_.version; }

    // Lowercase hex SHA-256 of a file's bytes; none when it cannot be read.
    static std::optional<std::string> HashOfFile(const std::filesystem::path& file);
    static std::string HashOf(std::string_view bytes);

private:
    LocalContentDelivery(std::filesystem::path contentRoot, std::filesystem::path cacheFolder,
                         EngagementConfig::Content settings, ContentCatalog shipped);
    // Copies one file of the pending catalogue into the cache; false when refused.
    bool Download(const ContentCatalog::Entry& entry, std::string& error) const;
    // True when the entry's bytes are already held (shipped or cached) with its hash.
    bool Holds(const ContentCatalog::Entry& entry) const;
    // The asset of `address` whose bytes match the catalogue (`read`: with the bytes checked).
    Asset Verified(const std::string& address, bool read) const;
    bool WriteCacheCatalog(const ContentCatalog& catalog, std::string& error) const;
    // Makes the downloaded catalogue current, keeping the old entries of refused addresses.
    Result Finish(const std::set<std::string>& refusedAddresses, const std::vector<std::string>& refused);

    std::filesystem::path contentRoot_;
    std::filesystem::path cacheFolder_;
    EngagementConfig::Content settings_;
    ContentCatalog shipped_;
    ContentCatalog active_;
    std::optional<ContentCatalog> pending_;
    int checks_ = 0;
    // A running download holds it weakly, so it stops when the service is destroyed.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace services
