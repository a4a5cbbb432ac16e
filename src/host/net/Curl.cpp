/*
 * Makes libcurl's handles and reads facts from them. The first multi handle also sets up the
 * library for the whole process; an easy handle is given the app's common rules, to which the
 * caller adds its own options. Handles come back owned, and a null from libcurl becomes
 * std::bad_alloc.
 */
#include "host/net/Curl.h"

#include <new>

namespace Kesto::Host::Curl {

namespace {

template<typename Handle>
Handle* required(Handle* handle)
{
    if (!handle)
        throw std::bad_alloc();
    return handle;
}

struct Library {
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Library() { curl_global_cleanup(); }
};

} // namespace

Multi makeMulti()
{
    static const Library library;
    return {required(curl_multi_init()), curl_multi_cleanup};
}

Easy makeEasy(const std::string& url, const NetworkPolicy& policy)
{
    Easy handle(required(curl_easy_init()), curl_easy_cleanup);
    CURL* easy = handle.get();
    // libcurl copies this string, so `url` need not outlive the call.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for its timeouts, which do not go well with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Kesto");
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 65536L);
    // This replaces the system's bundle, but not its folder of the same certificates.
    if (!policy.trustedCertificate.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, policy.trustedCertificate.c_str());
    return handle;
}

int status(CURL* easy)
{
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

curl_off_t contentLength(CURL* easy)
{
    // Stays -1 if the query fails, as libcurl itself reports an unknown length.
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

} // namespace Kesto::Host::Curl
