// Kills farmday-server with SIGKILL during a stream of saves, again and again on the same store,
// and checks after each restart that every save it had acknowledged is there and that the store
// still opens.
//   bench_server_kill_bench [kills, default 100] [clients, default 16]
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "bench/server/LoadClients.h"
#include "common/BackendWire.h"
#include "tests/server/ServerProcess.h"

namespace {

using json = nlohmann::json;
namespace wire = common::wire;

// Logging in with the same device name again is how a later round reaches the account of an
// earlier one. A failed login gives an empty string, for which PostJson sends no session header.
std::string Login(httplib::Client& client, const std::string& device) {
  json answer = PostJson(client, wire::kLoginAndroid,
                         {{"titleId", "FARMDAY"}, {"deviceId", device}, {"createAccount", true}});
  return answer.is_object() ? answer.value("sessionToken", "") : "";
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 100;
  const int clients = argc > 2 ? std::atoi(argv[2]) : 16;
  ServerOptions options;
  options.dataFolder = std::filesystem::temp_directory_path() /
                       ("farmday-server-kill-" + std::to_string(::getpid()));
  std::filesystem::remove_all(options.dataFolder);
  options.extraArguments = {"--threads", "2"};

  std::vector<std::string> devices(clients);
  for (int c = 0; c < clients; ++c) devices[c] = "kill-device-" + std::to_string(c);
  // -1 means that nothing has been acknowledged yet, and the check after a restart skips such a
  // client.
  std::vector<long> acknowledged(clients, -1);  // the highest counter each client saw acknowledged
  // Counters run on across rounds and are never reused, so a larger stored number always means a
  // later save. The loss check depends on this.
  std::vector<long> next(clients, 0);
  std::mt19937 random(12345);
  size_t totalAcknowledged = 0, lost = 0, failedStarts = 0;

  for (int round = 0; round < kills; ++round) {
    std::unique_ptr<ServerProcess> server;
    try {
      server = std::make_unique<ServerProcess>(options);
    } catch (const std::exception& e) {
      std::printf("round %d: the server did not start on its store: %s\n", round, e.what());
      ++failedStarts;
      // Leaves the rounds but not the program: the final start below is still tried and the totals
      // are still printed.
      break;
    }
    // First: everything acknowledged before the last kill is there.
    {
      httplib::Client client("127.0.0.1", server->port());
      for (int c = 0; c < clients; ++c) {
        if (acknowledged[c] < 0) continue;
        json data = PostJson(client, wire::kUserDataGet, json::object(), Login(client, devices[c]));
        long stored = -1;
        // If the answer has no "data", operator[] adds it as null and contains() is false, so an
        // account without a save reads as -1.
        if (data.is_object() && data["data"].contains("GameData"))
          stored = std::atol(data["data"]["GameData"].value("value", "-1").c_str());
        // Only a smaller number is a loss. If 41 was acknowledged and the kill cut off the answer
        // to 42, the store may rightly hold 41 or 42, but 40 means a lost save.
        if (stored < acknowledged[c]) {
          ++lost;
          std::printf("round %d: client %d has %ld, %ld was acknowledged\n", round, c, stored,
                      acknowledged[c]);
        }
        // A save found in the store counts from now on as acknowledged, even if its answer never
        // arrived, so the next restart must show it too.
        acknowledged[c] = std::max(acknowledged[c], stored);
      }
    }
    // Then a stream of saves, cut by SIGKILL at a random moment.
    std::atomic<bool> killed{false};
    std::vector<std::thread> threads;
    std::vector<size_t> counts(clients, 0);
    for (int c = 0; c < clients; ++c)
      threads.emplace_back([&, c] {
        httplib::Client client("127.0.0.1", server->port());
        client.set_connection_timeout(2);
        client.set_read_timeout(2);
        const std::string session = Login(client, devices[c]);
        while (!killed) {
          // The number is used up even when the call fails, since a save without an answer may
          // still have been stored.
          const long counter = next[c]++;
          if (!PostJson(client, wire::kUserDataUpdate,
                        {{"data", {{"GameData", std::to_string(counter)}}}}, session)
                   .is_null()) {
            acknowledged[c] = counter;
            ++counts[c];
          }
        }
      });
    // Waits 100 to 399 ms. The fixed seed above repeats the same series of waits in each run.
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 300));
    // The signal comes before the flag so that the clients are still sending when the server dies.
    // Raising the flag first would let the stream run dry. Calls that fail in between return null
    // and are not recorded as acknowledged.
    server->Stop(SIGKILL);
    killed = true;
    for (auto& thread : threads) thread.join();
    for (size_t count : counts) totalAcknowledged += count;
  }
  // One more start to check the last round.
  size_t lastChecked = 0;
  try {
    ServerProcess server(options);
    httplib::Client client("127.0.0.1", server.port());
    for (int c = 0; c < clients; ++c) {
      json data = PostJson(client, wire::kUserDataGet, json::object(), Login(client, devices[c]));
      long stored = data.is_object() && data["data"].contains("GameData")
                        ? std::atol(data["data"]["GameData"].value("value", "-1").c_str())
                        : -1;
      if (stored < acknowledged[c]) ++lost;
      ++lastChecked;
    }
  } catch (const std::exception& e) {
    ++failedStarts;
  }
  std::printf(
      "%d SIGKILLs during saves from %d clients: %zu saves acknowledged, %zu lost, "
      "%zu starts on the store failed (last round checked for %zu clients)\n",
      kills, clients, totalAcknowledged, lost, failedStarts, lastChecked);
  std::filesystem::remove_all(options.dataFolder);
  // A lost save or a failed start gives a nonzero exit status, so a script can act on the result.
  return lost == 0 && failedStarts == 0 ? 0 : 1;
}
