// farmday-server under load, on loopback with 2 request threads and the SQLite store:
//   saves from 64 clients (rate, p99, and whether every acknowledged save survives a SIGKILL),
//   logins, and a top-100 leaderboard read among 100,000 players;
// and, in the same run, the two floors the save rate stands on: a bare cpp-httplib handler
// with the same threads and connection policy, and a loop of SQLite transactions of the same
// size and durability.
//   bench_server_load_bench [seconds per phase, default 5] [clients, default 64]
//                           [players, default 100000] [server threads, default 2]
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/server/LoadClients.h"
#include "common/BackendWire.h"
#include "server/ListenBacklog.h"
#include "server/SqliteStore.h"
#include "server/Tokens.h"
#include "tests/server/ServerProcess.h"

namespace {

using json = nlohmann::json;
namespace wire = common::wire;

// Changed at most once, from the command line before the first phase, so that the bare handler and
// farmday-server run with the same number.
int kServerThreads = 2;  // the request threads of farmday-server (its store's writer is one more)

// About the size of the game's save form.
std::string SavedRecord(int client, long counter) {
  // The text depends on nothing but the client and the counter, so main can rebuild the exact
  // record it expects to find after the restart. Padding to 1200 characters before the closing
  // quote and brace makes each record 1202 bytes, whatever the length of the counter.
  std::string text = R"({"LevelCompleted":)" + std::to_string(client % 12) + R"(,"TotalScores":)" +
                     std::to_string(counter) + R"(,"Coins":500,"Padding":")";
  text.resize(1200, 'x');
  return text + "\"}";
}

// The record travels as a JSON string inside the JSON body, so dump() escapes its quotes and the
// request is somewhat longer than the record itself.
std::string SaveBody(int client, long counter) {
  return json{{"data", {{"GameData", SavedRecord(client, counter)}}}}.dump();
}

void Print(const char* what, const LoadResult& r) {
  std::printf("%-34s %9.0f /s  p50 %6.2f ms  p99 %6.2f ms  (%zu ok, %zu failed, %.1f s)\n", what,
              r.rate(), r.Percentile(50), r.Percentile(99), r.succeeded, r.failed, r.seconds);
}

// Measures what the HTTP layer alone can answer: the handler returns a constant and stores
// nothing. The server runs on its own thread because listen_after_bind blocks until stop() is
// called, and the load begins once is_running() reports true.
LoadResult BareHandlerFloor(int clients, double seconds) {
  httplib::Server http;
  // The server takes ownership of the pool returned here and deletes it when listening ends.
  http.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
  http.set_keep_alive_max_count(1);  // as farmday-server
  http.Post("/save", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"updated":1})", "application/json");
  });
  const int port = http.bind_to_any_port("127.0.0.1");
  server::WidenListenBacklog(port);  // as farmday-server
  std::thread thread([&] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
  // Built once and shared read-only by the clients, so making the body costs nothing during the
  // measurement.
  const std::string body = SaveBody(0, 0);
  LoadResult result = RunLoad(port, clients, seconds, [&](int, httplib::Client& client) {
    auto res = client.Post("/save", body, "application/json");
    return res && res->status == 200;
  });
  // This is what makes listen_after_bind return; without it the join would wait forever.
  http.stop();
  thread.join();
  return result;
}

// Measures one thread committing one save per transaction, so each save pays for its own durable
// commit. The table has to be created before the upsert is prepared, since SQLite resolves table
// names while preparing.
LoadResult SqliteTransactionFloor(const std::filesystem::path& folder, double seconds) {
  std::filesystem::create_directories(folder);
  sqlite3* db = nullptr;
  sqlite3_open((folder / "floor.sqlite").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE IF NOT EXISTS "
               "user_data (account_id TEXT, data_key TEXT, data_value TEXT, updated_at INTEGER, "
               "PRIMARY KEY (account_id, data_key))",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO user_data VALUES (?1, 'GameData', ?2, ?3) ON CONFLICT "
                     "(account_id, data_key) DO UPDATE SET data_value = excluded.data_value, "
                     "updated_at = excluded.updated_at",
                     -1, &upsert, nullptr);
  LoadResult result;
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0;; ++i) {
    const auto begin = std::chrono::steady_clock::now();
    if (std::chrono::duration<double>(begin - start).count() > seconds) break;
    // 64 accounts take turns, so the first 64 passes insert rows and later ones update them: pass
    // 130 rewrites account2. The table therefore stays small however long the loop runs.
    const std::string account = "account" + std::to_string(i % 64);
    const std::string value = SavedRecord(static_cast<int>(i % 64), i);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_bind_text(upsert, 1, account.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(upsert, 3, i);
    const bool ok = sqlite3_step(upsert) == SQLITE_DONE;
    // A statement that has been stepped must be reset before it can be bound again; otherwise the
    // next pass's binds would be refused.
    sqlite3_reset(upsert);
    // Reads as (ok && the commit returned SQLITE_OK) ? succeeded : failed, so a save counts only
    // once its COMMIT has gone through.
    ok&& sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? ++result.succeeded
                                                                            : ++result.failed;
    result.latenciesMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The statement has to go first: sqlite3_close refuses to close a connection that still has
  // unfinalized statements.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
  return result;
}

// The list becomes a JSON object because each element is a pair that starts with a string. Logging
// in twice with the same device reaches the same account.
json DeviceLogin(const std::string& device) {
  return {{"titleId", "FARMDAY"}, {"deviceId", device}, {"os", "Linux"}, {"createAccount", true}};
}

// 100,000 players with a score each, written through the store (group commit from many threads).
void SeedPlayers(const std::filesystem::path& folder, int players) {
  // The store lives only as long as this function, so it is closed again before main starts a
  // server on the same folder.
  server::SqliteStore store(folder);
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 64; ++t)
    threads.emplace_back([&] {
      // next++ hands each index to exactly one thread, and a thread ends when it draws a number at
      // or past players.
      for (int i; (i = next++) < players;) {
        const std::string id = server::NewAccountId();
        store.Login({wire::kProviderAndroid, "seed-" + std::to_string(i), "Seed", "Linux"}, true,
                    id, {server::TokenHash(server::RandomToken()), 4102444800}, 0);
        // Spreads the scores instead of storing them in rising order: player 1 gets 7919 and
        // player 7 gets 55433 % 50000 = 5433. As 7919 and 50000 share no factor, the first 50,000
        // players all have different scores, and with 100,000 each score occurs twice.
        store.UpdateStatistic(id, "TotalScore", (i * 7919) % 50000, 0, i);
        if (i % 10 == 0) store.SetDisplayName(id, "Player " + std::to_string(i));
      }
    });
  for (auto& thread : threads) thread.join();
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  const int clients = argc > 2 ? std::atoi(argv[2]) : 64;
  const int players = argc > 3 ? std::atoi(argv[3]) : 100000;
  if (argc > 4) kServerThreads = std::atoi(argv[4]);
  const auto folder = std::filesystem::temp_directory_path() /
                      ("farmday-server-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);

  std::printf(
      "farmday-server load, %d clients, %d server threads, loopback, SQLite (WAL, "
      "synchronous FULL), %.0f s per phase\n\n",
      clients, kServerThreads, seconds);

  // Both floors are measured before farmday-server starts, so they don't share the machine with
  // it.
  const LoadResult bare = BareHandlerFloor(clients, seconds);
  Print("floor: bare cpp-httplib handler", bare);
  const LoadResult transactions = SqliteTransactionFloor(folder / "floor", seconds);
  Print("floor: SQLite transaction loop", transactions);

  ServerOptions options;
  options.dataFolder = folder / "server";
  options.extraArguments = {"--threads", std::to_string(kServerThreads)};
  auto server = std::make_unique<ServerProcess>(options);

  // Each client logs in with its own device, then saves with an increasing counter.
  std::vector<std::string> sessions(clients), devices(clients);
  // Atomics can't be moved, so the vector gets its full size here and can't grow later. Each slot
  // is written by its own client's thread and read after RunLoad has joined them.
  std::vector<std::atomic<long>> acknowledged(clients);
  {
    httplib::Client client("127.0.0.1", server->port());
    for (int c = 0; c < clients; ++c) {
      devices[c] = "bench-device-" + std::to_string(c);
      sessions[c] =
          PostJson(client, wire::kLoginAndroid, DeviceLogin(devices[c])).value("sessionToken", "");
      acknowledged[c] = -1;
    }
  }
  std::vector<long> counters(clients, 0);
  const LoadResult saves =
      RunLoad(server->port(), clients, seconds, [&](int c, httplib::Client& client) {
        // The counter advances even when the save fails, so a number is never sent twice.
        const long counter = counters[c]++;
        httplib::Headers headers{{wire::kSessionHeader, sessions[c]}};
        auto res =
            client.Post(wire::kUserDataUpdate, headers, SaveBody(c, counter), "application/json");
        if (!res || res->status != 200) return false;
        // Recorded only after a 200, which is the promise that the check after SIGKILL holds the
        // server to.
        acknowledged[c] = counter;
        return true;
      });
  Print("saves", saves);

  const LoadResult logins =
      RunLoad(server->port(), clients, seconds, [&](int c, httplib::Client& client) {
        return !PostJson(client, wire::kLoginAndroid, DeviceLogin(devices[c])).is_null();
      });
  Print("logins (existing accounts)", logins);

  // Every acknowledged save must be there after the hardest stop.
  server->Stop(SIGKILL);
  // The new process is started before the assignment destroys the old object, so the Stop above
  // must come first for the store folder to change hands.
  server = std::make_unique<ServerProcess>(options);
  size_t lost = 0;
  {
    httplib::Client client("127.0.0.1", server->port());
    for (int c = 0; c < clients; ++c) {
      const std::string session =
          PostJson(client, wire::kLoginAndroid, DeviceLogin(devices[c])).value("sessionToken", "");
      json data = PostJson(client, wire::kUserDataGet, json::object(), session);
      const std::string stored =
          data.is_object() ? data["data"]["GameData"].value("value", "") : "";
      // The record one past the acknowledged counter also passes, because a save can be stored
      // without its answer arriving. With 41 acknowledged, the records for 41 and 42 are accepted
      // and the one for 40 counts as lost. Clients without an acknowledged save are skipped.
      if (acknowledged[c] >= 0 && stored != SavedRecord(c, acknowledged[c]) &&
          stored != SavedRecord(c, acknowledged[c] + 1))
        ++lost;
    }
  }

  // The leaderboard among many players: seeded through the store while no server runs.
  server.reset();
  std::printf("seeding %d players ...\n", players);
  const auto seedStart = std::chrono::steady_clock::now();
  SeedPlayers(folder / "server", players);
  std::printf("seeded in %.1f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - seedStart).count());
  server = std::make_unique<ServerProcess>(options);
  {
    httplib::Client client("127.0.0.1", server->port());
    sessions[0] =
        PostJson(client, wire::kLoginAndroid, DeviceLogin(devices[0])).value("sessionToken", "");
  }
  // A single client, so the latencies are those of one read at a time, without waiting behind
  // other clients. An answer with fewer than 100 entries counts as failed, so this phase needs at
  // least 100 ranked players.
  const LoadResult board = RunLoad(server->port(), 1, seconds, [&](int, httplib::Client& client) {
    json answer = PostJson(client, wire::kLeaderboard, {{"statistic", "TotalScore"}, {"max", 100}},
                           sessions[0]);
    return answer.is_object() && answer["entries"].size() == 100;
  });
  char boardLabel[64];
  std::snprintf(boardLabel, sizeof boardLabel, "leaderboard top 100 of %d", players + clients);
  Print(boardLabel, board);

  // The share can pass 100%, because the store can commit saves from several threads together
  // while the transaction loop commits them singly. With floors of 20,000 and 4,000 per second,
  // 6,000 saves per second print as 150%.
  const double lowerFloor = std::min(bare.rate(), transactions.rate());
  std::printf("\nsave rate as a share of the lower floor: %.0f%%\n",
              100.0 * saves.rate() / lowerFloor);
  std::printf("acknowledged saves missing after SIGKILL and restart: %zu of %d clients\n", lost,
              clients);
  std::printf(
      "goals: saves >= 3000/s %s, save p99 < 20 ms %s, logins >= 2000/s %s, "
      "leaderboard p99 < 5 ms %s, no acknowledged save lost %s\n",
      saves.rate() >= 3000 ? "MET" : "MISSED", saves.Percentile(99) < 20 ? "MET" : "MISSED",
      logins.rate() >= 2000 ? "MET" : "MISSED", board.Percentile(99) < 5 ? "MET" : "MISSED",
      lost == 0 ? "MET" : "MISSED");
  server.reset();
  std::filesystem::remove_all(folder);
  // The goals are reported, not enforced: a missed one still ends with status 0.
  return 0;
}
