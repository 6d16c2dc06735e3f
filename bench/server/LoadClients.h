/*
 * Drives a local HTTP server with many client threads at once and gathers what they measured.
 * RunLoad releases its threads together, lets each repeat the caller's request until time is up,
 * then merges their tallies into one LoadResult, whose rate and percentiles are worked out on
 * demand. PostJson is a helper for such requests, or for single calls outside a load run.
 */
#pragma once
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>
#include "common/BackendWire.h"

// Runs `clients` threads for `seconds`; each calls `request(client index, its HTTP client)` in
// a loop and counts the calls that succeeded, with each call's latency.
struct LoadResult {
  size_t succeeded = 0;
  size_t failed = 0;
  double seconds = 0;
  std::vector<double> latenciesMs;
  double rate() const { return succeeded / seconds; }
  // p is in percent. With 200 latencies, 99 picks sorted index 198; 100 would give index 200,
  // which the min pulls back to 199. Sorting a copy keeps the method const.
  double Percentile(double p) const {
    if (latenciesMs.empty()) return 0;
    std::vector<double> sorted = latenciesMs;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(p / 100.0 * sorted.size()))];
  }
};

// request runs on all client threads at the same time, so state it changes must be atomic, locked
// or kept apart by client index.
inline LoadResult RunLoad(int port, int clients, double seconds,
                          const std::function<bool(int, httplib::Client&)>& request) {
  LoadResult result;
  std::mutex mutex;
  std::atomic<bool> go{false}, stop{false};
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_connection_timeout(5);
      client.set_read_timeout(10);
      // Tallies stay local to the thread and are merged once under the mutex, so the clients don't
      // contend for a lock while being timed.
      std::vector<double> latencies;
      size_t ok = 0, bad = 0;
      while (!go) std::this_thread::yield();
      while (!stop) {
        const auto start = std::chrono::steady_clock::now();
        const bool succeeded = request(c, client);
        const auto end = std::chrono::steady_clock::now();
        if (succeeded) {
          ++ok;
          latencies.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        } else {
          ++bad;
        }
      }
      std::lock_guard lock(mutex);
      result.succeeded += ok;
      result.failed += bad;
      result.latenciesMs.insert(result.latenciesMs.end(), latencies.begin(), latencies.end());
    });
  const auto start = std::chrono::steady_clock::now();
  go = true;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  stop = true;
  for (auto& thread : threads) thread.join();
  // Taken after the joins, because calls in flight when stop was set still finish and are counted;
  // their time must count too.
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

// One call with a JSON body; the answer's JSON, or null when it failed.
inline nlohmann::json PostJson(httplib::Client& client, const char* path,
                               const nlohmann::json& body, const std::string& session = "") {
  httplib::Headers headers;
  if (!session.empty()) headers.emplace(common::wire::kSessionHeader, session);
  auto res = client.Post(path, headers, body.dump(), "application/json");
  if (!res || res->status != 200) return nullptr;
  // With exceptions turned off, a malformed body gives a discarded value instead of throwing in a
  // client thread; is_object() is false for it.
  return nlohmann::json::parse(res->body, nullptr, false);
}
