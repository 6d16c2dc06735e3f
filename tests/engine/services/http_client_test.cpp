/*
 * Tests that HttpClient does its transfers away from the main thread and runs each callback there,
 * inside a frame. The tests drive the frames themselves: a callback can only fire while RunFrame
 * is executing, so waiting for an answer means running frames within the wait. Requests go to a
 * LocalServer owned by the fixture, which outlives the runtime.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LocalServer.h"
#include "engine/core/Runtime.h"
#include "engine/services/HttpClient.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Runtime;

namespace {

// The default limit of 10 seconds is shorter than WaitFor's 20, so a stuck request turns into a
// failed answer before the wait gives up.
HttpRequest Get(const std::string& url, double timeout = 10) {
  HttpRequest request;
  request.url = url;
  request.timeoutSeconds = timeout;
  return request;
}

// Waits (with a generous bound, so a fault fails instead of hanging) until `done` holds.
template <class Condition>
bool WaitFor(Condition done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Members are destroyed in reverse order, so the runtime goes before the server it talks to. The
// optional lets a test destroy the runtime early.
struct HttpClientTest : ::testing::Test {
  LocalServer server;
  std::optional<Runtime> rt{std::in_place};
  HttpClient& client() { return rt->service<HttpClient>(); }
};

}  // namespace

TEST_F(HttpClientTest, TheAnswerRunsOnTheMainThreadDuringAFrame) {
  std::vector<HttpResponse> answers;
  std::thread::id answeredOn;
  client().SendAsync(Get(server.url("/hello")), [&](HttpResponse response) {
    answers.push_back(std::move(response));
    answeredOn = std::this_thread::get_id();
  });

  // No frame runs in this wait; it only watches the main-thread queue fill, which shows the
  // finished answer waiting there undelivered.
  ASSERT_TRUE(WaitFor([&] { return !rt->mainThread().empty(); }));
  EXPECT_TRUE(answers.empty()) << "the answer must wait for the next frame";
  rt->RunFrame();

  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ok) << answers[0].error;
  EXPECT_EQ(answers[0].body, "hello farm");
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, ManyRequestsAllGetTheirOwnAnswer) {
  constexpr int kRequests = 12;
  std::vector<std::string> answers(kRequests);
  int answered = 0;
  for (int i = 0; i < kRequests; ++i) {
    const std::string path = i % 2 ? "/hello" : "/missing";
    // i is captured by value because the loop has moved on when the callback runs. The counter
    // needs no lock, since callbacks run on the thread that calls RunFrame.
    client().SendAsync(Get(server.url(path)), [&, i](HttpResponse response) {
      answers[i] = std::to_string(response.status) + " " + response.body;
      ++answered;
    });
  }
  ASSERT_TRUE(WaitFor([&] {
    rt->RunFrame();
    return answered == kRequests;
  }));
  for (int i = 0; i < kRequests; ++i)
    EXPECT_EQ(answers[i], i % 2 ? "200 hello farm" : "404 nothing here") << i;
}

TEST_F(HttpClientTest, FailuresArriveAsAnswersToo) {
  std::optional<HttpResponse> answer;
  client().SendAsync(Get(server.url("/hold"), 0.2), [&](HttpResponse r) { answer = std::move(r); });
  ASSERT_TRUE(WaitFor([&] {
    rt->RunFrame();
    return answer.has_value();
  }));
  EXPECT_FALSE(answer->ok);
  EXPECT_NE(answer->error, "");
}

TEST_F(HttpClientTest, ShuttingDownAbandonsTransfersAndDropsTheirAnswers) {
  bool answered = false;
  // A limit of 600 seconds is far beyond the 20 allowed for shutdown, so a timeout cannot be what
  // ends the transfer.
  client().SendAsync(Get(server.url("/hold"), 600), [&](HttpResponse) { answered = true; });
  client().SendAsync(Get(server.url("/hold"), 600), [&](HttpResponse) { answered = true; });
  // Both requests must have reached the server first, so that shutdown meets transfers in
  // progress.
  server.WaitForHeld(2);

  // The server keeps holding both requests: the runtime must go away without their answers.
  auto shutdown = std::async(std::launch::async, [&] { rt.reset(); });
  // The reset runs on another thread so that a hang is noticed here. Release then lets the server
  // answer, so that a stuck reset can end and the test reports a failure instead of blocking in
  // shutdown.wait().
  const bool finished = shutdown.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  server.Release();
  shutdown.wait();
  EXPECT_TRUE(finished) << "shutting down waited for the server";
  EXPECT_FALSE(answered);
}
