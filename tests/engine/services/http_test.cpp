/*
 * Exercises the blocking calls Http::Get and Http::Send, over HTTP against a LocalServer and over
 * file addresses against a TempFolder. Failures come back as ordinary HttpResponse values with ok
 * false and a message in error. The status tells them apart further: a 404 keeps its number, while
 * a timeout or an unreadable file leaves 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

#include "FileText.h"
#include "LocalServer.h"
#include "TempFolder.h"
#include "engine/services/Http.h"

using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;
using ::testing::HasSubstr;

namespace {
struct HttpTest : ::testing::Test {
  LocalServer server;
};
}  // namespace

TEST_F(HttpTest, GetReturnsTheBody) {
  const HttpResponse response = Http::Get(server.url("/hello"), 5);
  EXPECT_TRUE(response.ok) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "hello farm");
  EXPECT_EQ(response.error, "");
}

TEST_F(HttpTest, ANonSuccessStatusIsNotOkButKeepsStatusAndBody) {
  const HttpResponse response = Http::Get(server.url("/missing"), 5);
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, "nothing here");
  EXPECT_THAT(response.error, HasSubstr("404"));
}

TEST_F(HttpTest, SendsMethodHeadersAndBody) {
  for (const std::string method : {"POST", "PUT", "DELETE"}) {
    HttpRequest request;
    request.method = method;
    request.url = server.url("/echo");
    request.headers = {{"X-Farm", "cows"}, {"Content-Type", "application/json"}};
    request.body = "{\"eggs\": 3}";
    const HttpResponse response = Http::Send(request);
    EXPECT_TRUE(response.ok) << response.error;
    // The echo holds the method, the X-Farm value and the body, so one comparison covers all
    // three.
    EXPECT_EQ(response.body, method + " cows {\"eggs\": 3}");
  }
}

TEST_F(HttpTest, FollowsRedirects) {
  const HttpResponse response = Http::Get(server.url("/redirect"), 5);
  EXPECT_TRUE(response.ok) << response.error;
  EXPECT_EQ(response.body, "hello farm");
}

TEST_F(HttpTest, GivesUpAtTheTimeLimit) {
  const HttpResponse response = Http::Get(server.url("/hold"), 0.3);
  server.Release();
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.status, 0);
  EXPECT_THAT(response.error, HasSubstr("timed out"));
}

TEST_F(HttpTest, StopsWhenCancelled) {
  // Set before the call, so the result does not depend on timing; the same address succeeds in
  // GetReturnsTheBody.
  const std::atomic<bool> cancelled{true};
  HttpRequest request;
  request.url = server.url("/hello");
  const HttpResponse response = Http::Send(request, cancelled);
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.error, "cancelled");
}

TEST(HttpFailures, AreAnswersWithAMessage) {
  struct Case {
    std::string url;
    std::string error;
  };
  const Case cases[] = {
      {"http://127.0.0.1:1/", "127.0.0.1"},  // nobody listens on port 1
      {"ftp://127.0.0.1/file", "unsupported address"},
      {"gopher://example/", "unsupported address"},
      {"not an address", "not a valid address"},
      {"", "not a valid address"},
      {"file://otherhost/etc/hostname", "not a valid address"},
  };
  // Each expected text is only a fragment of the message. The last address fails because of its
  // host: ReadsAFileExactly shows that an empty host and localhost are accepted.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const HttpResponse response = Http::Get(c.url, 5);
    EXPECT_FALSE(response.ok);
    EXPECT_THAT(response.error, HasSubstr(c.error));
  }
}

TEST(HttpFailures, ATimeLimitMustBePositive) {
  // A file address shows that the limit is checked even where no network is involved.
  const HttpResponse response = Http::Get("file:///etc/hostname", 0);
  EXPECT_FALSE(response.ok);
  EXPECT_THAT(response.error, HasSubstr("time limit"));
}

TEST(HttpFile, ReadsAFileExactly) {
  TempFolder folder;
  // The explicit length keeps the bytes from the NUL onwards, which a plain literal would lose: 15
  // of JSON, a newline, the NUL, 6 letters and 0xff make 24.
  const std::string contents("{\"ads\": [1, 2]}\n\0binary\xff", 24);
  WriteText(folder / "ads config.json", contents);

  // The file's name has a real space; the address spells it %20, so the read works only if the
  // path is decoded.
  const std::string path = (folder / "ads%20config.json").string();
  for (const std::string& url : {"file://" + path, "file://localhost" + path}) {
    SCOPED_TRACE(url);
    const HttpResponse response = Http::Get(url, 5);
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, contents);
  }
}

TEST(HttpFile, AMissingFileIsAFailureNamingThePath) {
  TempFolder folder;
  const std::string path = (folder / "absent.json").string();
  // The second address is the folder itself, which exists but cannot be read as a file.
  for (const std::string& url : {"file://" + path, "file://" + folder.path().string()}) {
    SCOPED_TRACE(url);
    const HttpResponse response = Http::Get(url, 5);
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, HasSubstr(url.substr(7)));
  }
}

TEST_F(HttpTest, AnAnswerLongerThanTheLimitIsAFailure) {
  HttpRequest request;
  request.url = server.url("/big");
  request.maxBodyBytes = 1 << 20;
  const HttpResponse refused = Http::Send(request);
  EXPECT_FALSE(refused.ok);
  // An oversized answer is dropped whole, not cut to the limit.
  EXPECT_TRUE(refused.body.empty());
  EXPECT_THAT(refused.error, HasSubstr("larger than the limit of 1048576 bytes"));
  // 3 << 20 is 3145728, exactly the size of the body, so an answer that just reaches the limit is
  // accepted.
  request.maxBodyBytes = 3 << 20;
  const HttpResponse taken = Http::Send(request);
  EXPECT_TRUE(taken.ok) << taken.error;
  EXPECT_EQ(taken.body.size(), 3u << 20);
}

TEST(HttpFile, AFileLongerThanTheLimitOrNotARegularFileIsAFailure) {
  TempFolder folder;
  WriteText(folder / "big.json", std::string(2000, 'x'));
  HttpRequest request;
  request.url = "file://" + (folder / "big.json").string();
  request.maxBodyBytes = 1000;
  const HttpResponse refused = Http::Send(request);
  EXPECT_FALSE(refused.ok);
  EXPECT_THAT(refused.error, HasSubstr("larger than the limit"));

  const auto fifo = folder / "fifo.json";
  // Opening a FIFO for reading normally waits for a writer, and this one has none, so it has to be
  // refused for its type rather than read.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const HttpResponse fromFifo = Http::Get("file://" + fifo.string(), 5);  // never blocks
  EXPECT_FALSE(fromFifo.ok);
}
