#pragma once

#include "host/net/NetworkPolicy.h"

#include <curl/curl.h>

#include <memory>
#include <string>

/// libcurl's handles, and the rules that every request of the app obeys.
namespace Kesto::Host::Curl {

struct Deleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using List = std::unique_ptr<curl_slist, Deleter>;

Multi makeMulti();
/// A GET of `url` that speaks only http and https, follows redirects and verifies certificates.
Easy makeEasy(const std::string& url, const NetworkPolicy&);

int status(CURL*);
/// Of the latest reply; -1 when it has none.
curl_off_t contentLength(CURL*);

} // namespace Kesto::Host::Curl
