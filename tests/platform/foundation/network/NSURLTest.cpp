#include <gtest/gtest.h>
#include <string>

#include "platform/foundation/network/NSURLComponents.h"
#include "tests/support/TestProcess.h"

namespace {

using platform::NSURL;
using platform::NSURLComponents;
using platform::NSURLQueryItem;
using platform::Value;
using test_support::TestProcess;

TEST(NSURL, TakesAnAddressApart) {
  const auto url = NSURL::URLWithString("https://me:secret@example.org:8443/a%20b/c/?q=1&r#top");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->absoluteString(), "https://me:secret@example.org:8443/a%20b/c/?q=1&r#top");
  EXPECT_EQ(url->scheme(), "https");
  EXPECT_EQ(url->user(), "me");
  EXPECT_EQ(url->host(), "example.org");
  EXPECT_EQ(url->port(), 8443);
  EXPECT_EQ(url->path(), "/a b/c");
  EXPECT_EQ(url->query(), "q=1&r");
  EXPECT_EQ(url->fragment(), "top");
}

TEST(NSURL, PartsThatAreAbsentAreNone) {
  const auto url = NSURL::URLWithString("mailto:someone@example.org");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme(), "mailto");
  EXPECT_EQ(url->host(), std::nullopt);
  EXPECT_EQ(url->user(), std::nullopt);
  EXPECT_EQ(url->port(), std::nullopt);
  EXPECT_EQ(url->path(), "someone@example.org");
  EXPECT_EQ(url->query(), std::nullopt);
  EXPECT_EQ(url->fragment(), std::nullopt);
}

TEST(NSURL, EmptyPartsAreNotAbsent) {
  const auto url = NSURL::URLWithString("http://?#");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->host(), "");
  EXPECT_EQ(url->path(), "");
  EXPECT_EQ(url->query(), "");
  EXPECT_EQ(url->fragment(), "");
}

TEST(NSURL, TheEmptyTextIsAnAddressWithoutParts) {
  const auto url = NSURL::URLWithString("");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->absoluteString(), "");
  EXPECT_EQ(url->scheme(), std::nullopt);
  EXPECT_EQ(url->host(), std::nullopt);
}

TEST(NSURL, TextsWithCharactersThatNoAddressHoldsDoNotParse) {
  for (const char* text :
       {"not a url", "https://example.org/a b", "https://example.org/é", "http://x/\n",
        "http://<x>", "http://x/\"", "http://x/{}", "http://x/|", "http://x/\\", "http://x/^",
        "http://x/`", "http://x/%", "http://x/%2", "http://x/%zz", "http://x/#a#b"}) {
    EXPECT_FALSE(NSURL::URLWithString(text)) << text;
  }
}

TEST(NSURL, OtherSchemesAndPlainPathsParse) {
  for (const char* text : {"ftp://example.org/x", "file:///etc/passwd", "javascript:alert(1)",
                           "data:image/png;base64,AA==", "relative/path", "//example.org", ":",
                           "1http://x", "tel:+1"}) {
    EXPECT_TRUE(NSURL::URLWithString(text)) << text;
  }
  EXPECT_EQ(NSURL::URLWithString("1http://x")->scheme(), std::nullopt);
  EXPECT_EQ(NSURL::URLWithString("//example.org")->host(), "example.org");
}

TEST(NSURL, TheLastSignBeforeTheHostCounts) {
  const auto url = NSURL::URLWithString("https://example.org@other.example/");
  EXPECT_EQ(url->host(), "other.example");
  EXPECT_EQ(NSURL::URLWithString("https://a@b@c/")->host(), "c");
}

TEST(NSURL, AHostInBracketsKeepsItsColons) {
  const auto url = NSURL::URLWithString("http://[::1]:8080/");
  EXPECT_EQ(url->host(), "[::1]");
  EXPECT_EQ(url->port(), 8080);
}

TEST(NSURL, APortThatIsNoPortNumberIsNone) {
  for (const char* text : {"http://x:", "http://x:abc", "http://x:65536", "http://x:-1",
                           "http://x:99999999999999999999", "http://x:80a"}) {
    EXPECT_EQ(NSURL::URLWithString(text)->port(), std::nullopt) << text;
  }
  EXPECT_EQ(NSURL::URLWithString("http://x:65535")->port(), 65535);
}

TEST(NSURL, AnAddressOfAHundredThousandCharactersParses) {
  const std::string text = "https://example.org/" + std::string(100'000, 'a');
  const auto url = NSURL::URLWithString(text);
  ASSERT_TRUE(url);
  EXPECT_EQ(url->absoluteString(), text);
  EXPECT_EQ(url->path()->size(), 100'001U);
}

TEST(NSURL, EqualTextsAreEqualAddresses) {
  const auto url = NSURL::URLWithString("https://example.org/");
  EXPECT_TRUE(url->isEqual(*NSURL::URLWithString("https://example.org/")));
  EXPECT_FALSE(url->isEqual(*NSURL::URLWithString("https://example.org")));
  EXPECT_EQ(Value(url).description(), "https://example.org/");
}

TEST(NSURL, AnswersByNameAndKey) {
  TestProcess process;
  const Value url =
      process.classes().find("NSURL")->perform("URLWithString:", {"https://example.org:1/a?b"});
  const auto object = url.asObject();
  ASSERT_TRUE(object);
  EXPECT_EQ(object->valueForKey("absoluteString"), Value("https://example.org:1/a?b"));
  EXPECT_EQ(object->valueForKey("host"), Value("example.org"));
  EXPECT_EQ(object->valueForKey("port"), Value(1));
  EXPECT_EQ(object->valueForKey("query"), Value("b"));
  EXPECT_TRUE(process.classes().find("NSURL")->perform("URLWithString:", {"a b"}).isNone());
}

class Components : public testing::Test {
 protected:
  // Returns the components' text with one query item.
  static std::string withItem(std::string name, std::optional<std::string> value) {
    const auto components = NSURLComponents::componentsWithString("https://example.org/find");
    components->setQueryItems(NSURLComponents::QueryItems{
        NSURLQueryItem::queryItemWithName(std::move(name), std::move(value))});
    return components->URL()->absoluteString();
  }

 private:
  TestProcess _process;
};

TEST_F(Components, GiveTheAddressBackThatTheyWereMadeOf) {
  for (const char* text :
       {"https://me:secret@example.org:8443/a%20b/c/?q=1&r#top", "mailto:x@example.org", "",
        "//host", "http://[::1]:1/?#", "http://u@h", "http://h:/"}) {
    EXPECT_EQ(NSURLComponents::componentsWithString(text)->URL()->absoluteString(), text);
  }
}

TEST_F(Components, AreNotMadeOfWhatIsNoAddress) {
  for (const char* text : {"a b", "http://x/[1]", "http://x:port/", "http://x/?[", "http://x/%"}) {
    EXPECT_FALSE(NSURLComponents::componentsWithString(text)) << text;
  }
}

TEST_F(Components, EncodeTheValueOfAQueryItem) {
  EXPECT_EQ(withItem("user_id", "42"), "https://example.org/find?user_id=42");
  EXPECT_EQ(withItem("q", "a b"), "https://example.org/find?q=a%20b");
  EXPECT_EQ(withItem("q", "a&b=c#d"), "https://example.org/find?q=a%26b%3Dc%23d");
  EXPECT_EQ(withItem("q", "1+1/2?;:@"), "https://example.org/find?q=1+1/2?;:@");
  EXPECT_EQ(withItem("q", "é"), "https://example.org/find?q=%C3%A9");
  EXPECT_EQ(withItem("q", "100%"), "https://example.org/find?q=100%25");
  EXPECT_EQ(withItem("a&b", "c"), "https://example.org/find?a%26b=c");
}

TEST_F(Components, TellAnEmptyValueFromNone) {
  EXPECT_EQ(withItem("q", ""), "https://example.org/find?q=");
  EXPECT_EQ(withItem("q", std::nullopt), "https://example.org/find?q");
  EXPECT_EQ(withItem("q", "\xED\xA0\x80"), "https://example.org/find?q") << "a lone surrogate";
}

TEST_F(Components, JoinSeveralItemsAndTakeTheQueryAway) {
  const auto components = NSURLComponents::componentsWithString("https://example.org?old=1#f");
  components->setQueryItems(
      NSURLComponents::QueryItems{NSURLQueryItem::queryItemWithName("a", "1"), nullptr,
                                  NSURLQueryItem::queryItemWithName("b", std::nullopt)});
  EXPECT_EQ(components->URL()->absoluteString(), "https://example.org?a=1&b#f");
  components->setQueryItems(NSURLComponents::QueryItems{});
  EXPECT_EQ(components->URL()->absoluteString(), "https://example.org?#f");
  components->setQueryItems(std::nullopt);
  EXPECT_EQ(components->URL()->absoluteString(), "https://example.org#f");
}

TEST_F(Components, ReadTheItemsOfAQuery) {
  const auto items =
      NSURLComponents::componentsWithString("https://example.org?a=1%202&b&c=x=y&=")->queryItems();
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 4U);
  EXPECT_EQ((*items)[0]->name(), "a");
  EXPECT_EQ((*items)[0]->value(), "1 2");
  EXPECT_EQ((*items)[1]->name(), "b");
  EXPECT_EQ((*items)[1]->value(), std::nullopt);
  EXPECT_EQ((*items)[2]->value(), "x=y");
  EXPECT_EQ((*items)[3]->name(), "");
  EXPECT_EQ((*items)[3]->value(), "");
  EXPECT_FALSE(NSURLComponents::componentsWithString("https://example.org")->queryItems());
}

}  // namespace
