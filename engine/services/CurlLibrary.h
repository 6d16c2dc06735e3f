#pragma once
#include <curl/curl.h>

namespace engine {

// The libcurl functions the HTTP service uses, looked up on the first request instead of linked:
// linked, libcurl and the thirty-odd TLS, Kerberos and LDAP libraries behind it would be loaded
// and bound before the game's main on every start (see SharedLibrary).
struct CurlLibrary {
  static constexpr const char* kFileName = "libcurl.so.4";

  // Opens the library and initialises it, once per process. Throws std::runtime_error when it is
  // missing or lacks a function; a later call tries again.
  static const CurlLibrary& Get();

  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_free) free = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;
  decltype(&curl_url) url = nullptr;
  decltype(&curl_url_cleanup) url_cleanup = nullptr;
  decltype(&curl_url_get) url_get = nullptr;
  decltype(&curl_url_set) url_set = nullptr;
};

}  // namespace engine
