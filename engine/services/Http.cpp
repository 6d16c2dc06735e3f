/*
 * Carries out one HTTP or file request at a time, blocking the caller until it ends, and reports
 * failures in the response instead of throwing. Send wraps Dispatch, which checks the request,
 * parses the address and picks a path by scheme: a local file is read directly, a web address goes
 * through a libcurl transfer. During a transfer libcurl calls back into this code, once to collect
 * the body up to its limit and once to poll the caller's cancel flag. Handles from libcurl sit in
 * unique_ptrs whose deleters go through the same function table.
 */
#include "engine/services/Http.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/services/CurlLibrary.h"
#include "engine/services/RegularFile.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kWebProtocols = "http,https";

const CurlLibrary& Curl() {
  return CurlLibrary::Get();
}

HttpResponse Failure(std::string error, long status = 0, std::string body = {}) {
  HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  response.error = std::move(error);
  return response;
}

struct UrlDeleter {
  void operator()(CURLU* url) const { Curl().url_cleanup(url); }
};
struct CurlStringDeleter {
  void operator()(char* text) const { Curl().free(text); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// Copies the part into a std::string and frees curl's own buffer on return. A part that is absent
// or cannot be decoded gives nullopt.
std::optional<std::string> UrlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* raw = nullptr;
  if (Curl().url_get(url, part, &raw, flags) != CURLUE_OK) return std::nullopt;
  std::unique_ptr<char, CurlStringDeleter> owned(raw);
  return std::string(raw);
}

std::string TooLarge(std::size_t limit) {
  return "the answer is larger than the limit of " + std::to_string(limit) + " bytes";
}

// file:// addresses name a local file (host empty or localhost, path percent-decoded). Only a
// regular file is read, so a FIFO or a device cannot hold the caller.
HttpResponse ReadFileUrl(CURLU* url, std::size_t maxBytes) {
  const auto path = UrlPart(url, CURLUPART_PATH, CURLU_URLDECODE);
  if (!path || path->empty()) return Failure("file address without a path");
  // This overload throws on errors other than a missing file; Send turns that into a failed
  // response.
  if (!std::filesystem::is_regular_file(*path)) return Failure("no such file: " + *path);
  RegularFileText file = ReadRegularFile(*path, maxBytes);
  if (!file.text) return Failure("cannot read " + *path + ": " + file.error);
  HttpResponse response;
  response.ok = true;
  // Files have no status of their own; 200 lets callers treat them like a successful web answer.
  response.status = 200;
  response.body = std::move(*file.text);
  return response;
}

// Shared between the transfer and AppendBody: tooLarge records why the callback stopped curl,
// which the result code alone would not tell.
struct BodySink {
  std::string text;
  std::size_t limit;
  bool tooLarge = false;
};

// Returning less than was handed over makes curl stop the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* sink) {
  auto* body = static_cast<BodySink*>(sink);
  // The limit itself is allowed: with a limit of 10 and 8 bytes held, a chunk of 2 fits, while a
  // chunk of 3 is refused whole.
  if (body->text.size() + size * count > body->limit) {
    body->tooLarge = true;
    return 0;
  }
  body->text.append(data, size * count);
  return size * count;
}

// A non-zero return makes curl abort with CURLE_ABORTED_BY_CALLBACK, which SendOverNetwork reports
// as "cancelled".
int CheckCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

struct EasyDeleter {
  void operator()(CURL* easy) const { Curl().easy_cleanup(easy); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

// On failure the old list is untouched and still owned by `list`. On success ownership must be
// released before the reset, or the reset would free the nodes that `grown` still points to.
bool AppendHeader(HeaderList& list, const std::string& line) {
  curl_slist* grown = Curl().slist_append(list.get(), line.c_str());
  if (!grown) return false;
  (void)list.release();  // `grown` is the same list, or a new one when it was empty
  list.reset(grown);
  return true;
}

// Converts to whole milliseconds between 1 and one day: 0.0004 s truncates to 0 and becomes 1, and
// 100000 s is cut to 86400000. Capping before the cast also keeps an infinite limit within the
// range of long.
long TimeLimitMilliseconds(double seconds) {
  constexpr double kLongest = 24.0 * 3600.0;
  // 0 would mean "no limit" to curl.
  return std::max(1L, static_cast<long>(std::min(seconds, kLongest) * 1000.0));
}

// HEAD ignores any body, and a GET without one keeps curl's default. Everything else, a POST with
// an empty body included, sends its size and contents.
void SetMethodAndBody(CURL* easy, const HttpRequest& request) {
  if (request.method == "HEAD") {
    Curl().easy_setopt(easy, CURLOPT_NOBODY, 1L);
    return;
  }
  if (request.method == "GET" && request.body.empty()) return;
  // Must come before COPYPOSTFIELDS, which copies this many bytes; without it curl would stop at
  // the first zero byte.
  Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
  Curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  // A body makes curl say POST; any other method is named explicitly.
  if (request.method != "POST")
    Curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

HttpResponse SendOverNetwork(const HttpRequest& request, const std::atomic<bool>& cancelled) {
  std::unique_ptr<CURL, EasyDeleter> easy(Curl().easy_init());
  if (!easy) return Failure("cannot start an HTTP transfer");
  CURL* e = easy.get();

  HeaderList headers;
  for (const auto& [name, value] : request.headers)
    if (!AppendHeader(headers, name + ": " + value)) return Failure("cannot build the headers");
  // Waiting for "100 Continue" only adds a round trip for our small bodies.
  if (!AppendHeader(headers, "Expect:")) return Failure("cannot build the headers");

  // curl stores only pointers to the sink, the error text, the header list and the cancel flag, so
  // all of them must stay alive until easy_perform returns.
  BodySink body{{}, request.maxBodyBytes};
  char errorText[CURL_ERROR_SIZE] = {};
  Curl().easy_setopt(e, CURLOPT_URL, request.url.c_str());
  Curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, kWebProtocols);
  // Dispatch checks the scheme of the first address only; this keeps a redirect from leading to
  // file: or another protocol.
  Curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
  Curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  Curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
  Curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, TimeLimitMilliseconds(request.timeoutSeconds));
  Curl().easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());
  Curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, AppendBody);
  Curl().easy_setopt(e, CURLOPT_WRITEDATA, &body);
  Curl().easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
  // The progress callback is not called unless this is switched off, and cancelling depends on it.
  Curl().easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  Curl().easy_setopt(e, CURLOPT_XFERINFOFUNCTION, CheckCancelled);
  Curl().easy_setopt(e, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancelled));
  SetMethodAndBody(e, request);

  const CURLcode result = Curl().easy_perform(e);
  // Cancellation and the size limit are checked before the general case, where curl would describe
  // them only as an aborted transfer or a write error.
  if (result == CURLE_ABORTED_BY_CALLBACK) return Failure("cancelled");
  if (body.tooLarge) return Failure(TooLarge(request.maxBodyBytes));
  if (result != CURLE_OK) return Failure(errorText[0] ? errorText : Curl().easy_strerror(result));

  long status = 0;
  Curl().easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
  // Redirects have been followed by now, so a remaining 3xx is a failure too. The body is passed
  // on with the status.
  if (status < 200 || status > 299)
    return Failure("HTTP status " + std::to_string(status), status, std::move(body.text));
  HttpResponse response;
  response.ok = true;
  response.status = status;
  response.body = std::move(body.text);
  return response;
}

HttpResponse Dispatch(const HttpRequest& request, const std::atomic<bool>& cancelled) {
  // Written as a negation so that NaN is refused along with zero and negative limits.
  if (!(request.timeoutSeconds > 0.0)) return Failure("the time limit must be positive");
  // An address left unset is common (no ad configuration at start): it needs no libcurl.
  if (request.url.empty()) return Failure("not a valid address: ");
  UrlHandle url(Curl().url());
  if (!url) return Failure("cannot parse addresses");
  // The flag lets schemes unknown to curl parse, so they reach the "unsupported address" answer
  // below.
  if (Curl().url_set(url.get(), CURLUPART_URL, request.url.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
      CURLUE_OK)
    return Failure("not a valid address: " + request.url);
  const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME).value_or("");
  if (scheme == "file") return ReadFileUrl(url.get(), request.maxBodyBytes);
  if (scheme == "http" || scheme == "https") return SendOverNetwork(request, cancelled);
  return Failure("unsupported address (only http, https and file): " + request.url);
}

}  // namespace

HttpResponse Http::Send(const HttpRequest& request) {
  // A flag that stays false; it can live on the stack because Send returns only after the transfer
  // has ended.
  const std::atomic<bool> never{false};
  return Send(request, never);
}

// Also catches the exception CurlLibrary::Get throws when libcurl cannot be loaded, so a missing
// library becomes a failed response.
HttpResponse Http::Send(const HttpRequest& request, const std::atomic<bool>& cancelled) {
  try {
    return Dispatch(request, cancelled);
  } catch (const std::exception& e) {
    return Failure(std::string("HTTP failure: ") + e.what());
  }
}

HttpResponse Http::Get(const std::string& url, double timeoutSeconds) {
  HttpRequest request;
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  return Send(request);
}

}  // namespace engine
