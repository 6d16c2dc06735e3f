/*
 * Fills one table of libcurl function pointers from the shared library and hands that same table
 * to every caller.
 */
#include "engine/services/CurlLibrary.h"

#include "engine/services/SharedLibrary.h"

namespace engine {
namespace {

CurlLibrary Open() {
  const SharedLibrary library(CurlLibrary::kFileName);
  CurlLibrary curl;
  library.Get("curl_global_init", curl.global_init);
  library.Get("curl_easy_init", curl.easy_init);
  library.Get("curl_easy_cleanup", curl.easy_cleanup);
  library.Get("curl_easy_setopt", curl.easy_setopt);
  library.Get("curl_easy_perform", curl.easy_perform);
  library.Get("curl_easy_getinfo", curl.easy_getinfo);
  library.Get("curl_easy_strerror", curl.easy_strerror);
  library.Get("curl_free", curl.free);
  library.Get("curl_slist_append", curl.slist_append);
  library.Get("curl_slist_free_all", curl.slist_free_all);
  library.Get("curl_url", curl.url);
  library.Get("curl_url_cleanup", curl.url_cleanup);
  library.Get("curl_url_get", curl.url_get);
  library.Get("curl_url_set", curl.url_set);
  // Runs before the table is returned, so no caller can reach another libcurl function ahead of
  // the global initialisation.
  curl.global_init(CURL_GLOBAL_DEFAULT);
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  // Threads that race to the first call wait here while one of them runs Open().
  static const CurlLibrary library = Open();
  return library;
}

}  // namespace engine
