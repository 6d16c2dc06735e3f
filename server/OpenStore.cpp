/*
 * Picks the store implementation from the form of the address. StoreKind alone decides, so the
 * name it reports and the store that is opened agree.
 */
#include "server/OpenStore.h"

#include "server/PostgresStore.h"
#include "server/SqliteStore.h"

namespace server {

std::string StoreKind(const std::string& storeUrl) {
  if (storeUrl.empty()) return "sqlite";
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  if (storeUrl.rfind("postgresql://", 0) == 0 || storeUrl.rfind("postgres://", 0) == 0)
    return "postgresql";
  return "";
}

std::unique_ptr<Store> OpenStore(const std::string& storeUrl,
                                 const std::filesystem::path& dataFolder) {
  const std::string kind = StoreKind(storeUrl);
  if (kind == "sqlite") return std::make_unique<SqliteStore>(dataFolder);
  if (kind == "postgresql") return std::make_unique<PostgresStore>(storeUrl);
  throw StoreError("--store takes a postgresql:// address");
}

}  // namespace server
