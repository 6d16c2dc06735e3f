#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "server/Store.h"

namespace server {

// `storeUrl` empty: the SQLite store in `dataFolder`; postgresql://... or postgres://...: that
// database. Throws StoreError when the store cannot be opened.
std::unique_ptr<Store> OpenStore(const std::string& storeUrl,
                                 const std::filesystem::path& dataFolder);
// "sqlite" or "postgresql", for the health call.
std::string StoreKind(const std::string& storeUrl);

}  // namespace server
