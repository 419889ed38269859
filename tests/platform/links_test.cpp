/*
 * Checks which links are passed on to the browser, and how a path relative to a folder becomes a
 * file link.
 */
#include "platform/links.hpp"

#include <gmock/gmock.h>

#include "tests/support/fake_device.hpp"
#include "tests/support/scratch_folder.hpp"

namespace latchwick {
namespace {

TEST(Links, OnlyWebLinksAndFilesThatExistReachTheBrowser) {
    const ScratchFolder folder;
    folder.write("my games/100% #1.webm", "");
    const std::string video = resolveLink("my games/100% #1.webm", folder.path());
    // The space, the percent sign and the hash are escaped, as a bare hash would begin a fragment
    // and a bare percent sign an escape.
    EXPECT_THAT(video, testing::EndsWith("/my%20games/100%25%20%231.webm"));

    const std::vector<std::pair<std::string, bool>> links{
        {"https://example.org/a?b=c;d", true},
        {"HTTP://example.org", true},
        {video, true},
        {video + "#t=10", true},
        {video + "%00", false},
        {video + "%", false},
        {resolveLink("my games", folder.path()), false},
        {resolveLink("absent.webm", folder.path()), false},
        {"", false},
        {"--help", false},
        {"https://", false},
        {"http:example.org", false},
        {"https://example.org/\nls", false},
        {resolveLink("javascript:alert(1)", folder.path()), false},
    };
    for (const auto& [link, allowed] : links) {
        FakeDevice device;
        EXPECT_EQ(device.browser.canOpen(link), allowed) << link;
        device.browser.open(link);
        // A refused link must leave a message in the log, and an opened one must leave none. The
        // device is new for each link, so neither count carries over.
        EXPECT_EQ(device.openedLinks.size(), allowed ? 1 : 0) << link;
        EXPECT_EQ(device.log.str().empty(), allowed) << link;
    }
}

}  // namespace
}  // namespace latchwick
