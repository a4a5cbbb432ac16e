/*
 * Checks how a command assembles its URL from a base and its parameters, how repeated parameters
 * and headers behave, and which strings count as web addresses. Parameters are kept apart from the
 * base and joined to it when the URL is asked for.
 */
#include "cache/HttpCommand.h"

#include <gtest/gtest.h>

namespace Kesto {
namespace {

TEST(HttpCommand, JoinsItsQueryToAnyBaseUrl)
{
    // The separator depends on whether the base already has a "?". A final "&" is reused after a
    // query, but without a "?" it is just part of the path.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/p", "http://h/p?a=1"},
        {"http://h/p&", "http://h/p&?a=1"},
        {"http://h/p?x=y", "http://h/p?x=y&a=1"},
        {"http://h/p?x=y&", "http://h/p?x=y&a=1"},
    };
    for (const auto& [base, expected] : cases) {
        HttpCommand command(HttpCommand::Verb::get, base);
        EXPECT_EQ(command.url(), base);
        command.setParameter("a", 1);
        EXPECT_EQ(command.url(), expected);
    }
}

TEST(HttpCommand, EscapesValuesAndKeepsTheOrderOfFirstSetting)
{
    HttpCommand command(HttpCommand::Verb::post, "http://h/", "text/plain", "body");
    // Setting a name again replaces its value but keeps its place, so "stops[]" stays ahead of
    // "n".
    command.setParameter("stops[]", "old");
    command.setParameter("n", 2);
    command.setParameter("stops[]", "a b&c=é/");
    command.addHeader("Cookie", "old");
    command.addHeader("Cookie", "new");

    // Values are escaped, names are not: the brackets survive, a space becomes "+", and "é"
    // becomes its two UTF-8 bytes.
    EXPECT_EQ(command.url(), "http://h/?stops[]=a+b%26c%3d%c3%a9%2f&n=2");
    EXPECT_EQ(command.parameter("n"), "2");
    EXPECT_EQ(command.parameter("m"), std::nullopt);
    EXPECT_EQ(command.headers(), (HttpCommand::Fields{{"Cookie", "new"}}));

    // The copy changes the verb but keeps the query, so it asks about the same resource.
    const HttpCommand head = command.headCommand();
    EXPECT_EQ(head.verb, HttpCommand::Verb::head);
    EXPECT_EQ(head.url(), command.url());
}

TEST(WebUrl, IsHttpOrHttpsWithAHost)
{
    // The scheme may be in capitals, and a space is allowed in the path though not in the host.
    for (const char* url : {"http://h.example", "HTTPS://127.0.0.1:8443/a b.jpg?x#y"})
        EXPECT_TRUE(isWebUrl(url)) << url;
    // Besides other schemes, this refuses an empty host, an address without a scheme and a line
    // break, which would otherwise end the request line and start a header.
    for (const char* url : {"file:///etc/a.conf", "ftp://h.example/a", "concat:http://h.example/a", "/a.jpg",
             "http:///a", "http://", "//h.example/a", "http://h.example/a\r\nHost: b", "http://a b/", ""})
        EXPECT_FALSE(isWebUrl(url)) << url;
}

} // namespace
} // namespace Kesto
