#include "server/SampleServer.h"

// A file of its own: the path differs between checkouts, and would keep a larger one out of the compiler cache.
std::filesystem::path Kesto::Sample::tinyMedia()
{
    return KESTO_TINY_MEDIA;
}
