#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace services
{

// The content delivery service: the catalogue of addressable content, its update from the
// content server, and verified access to each asset. Every completion arrives on the main thread
// on a later frame, never inside the call that asked.
class ContentDelivery
{
public:
    struct Result
    {
        bool ok = true;
        // What went wrong, with the file or address it concerns.
        std::string error;
    };
    struct Location
    {
        std::string address;
        // "sprite", "sprite-data" (the borders and scale beside a sprite) or "template".
        std::string type;
    };
    // An asset whose bytes matched the catalogue's hash.
    struct Asset
    {
        Result result;
        std::string type;
        // The catalogue's path of the file, relative to its content folder.
        std::string file;
        // Where the verified bytes are now: the shipped content or the download cache.
        std::filesystem::path path;
        bool shipped = true;
        // The verified bytes themselves (ReadNow only).
        std::string bytes;
    };

    virtual ~ContentDelivery() = default;

    // The names of the catalogues that have a newer version on the server; none when up to date.
    virtual void CheckForCatalogUpdates(std::function<void(Result, std::vector<std::string>)> done) = 0;
    // Fetches those catalogues; their content is downloaded by DownloadDependencies.
    virtual void UpdateCatalogs(std::vector<std::string> catalogs, std::function<void(Result)> done) = 0;
    // Downloads every changed file under `label`, checking each hash; a refused file keeps the
    // content that was there before. `progress` gets (done, total).
    virtual void DownloadDependencies(const std::string& label, std::function<void(int, int)> progress,
                                      std::function<void(Result)> done) = 0;
    // Makes the current catalogue the one that lookups use.
    virtual void Initialize(std::function<void(Result)> done) = 0;
    // The locations under `label`, in catalogue order.
    virtual void LocateResources(const std::string& label,
                                 std::function<void(Result, std::vector<Location>)> done) = 0;
    virtual std::vector<Location> LocateNow(const std::string& label) const = 0;
    // Verifies and finds the asset of `address`.
    virtual void LoadAsset(const std::string& address, std::function<void(Asset)> done) = 0;
    virtual Asset ResolveNow(const std::string& address) const = 0;
    // Reads the asset of `address` and checks the bytes read, so what is checked is what is used.
    virtual Asset ReadNow(const std::string& address) const = 0;
    // The version of the catalogue in use.
    virtual int CatalogVersion() const = 0;
};

} // namespace services
