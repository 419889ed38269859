/*
 * Compiles small SVG sources from a scratch folder and checks the result by error text, clip
 * bounds, hit tests and painted pixels. A test bakes a source, adds a view of the package to the
 * stage and asks colourAt(), which paints the stage afresh each time. Two bakes within one test
 * share the folder and so the cache.
 */
#include <gmock/gmock.h>

#include "platform/painter.hpp"
#include "stage/stage.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/pack/compiler.hpp"

namespace latchwick::pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Pack : public testing::Test {
protected:
    /// `body` begins on line 2.
    std::shared_ptr<const Package> bake(const std::string& body) {
        folder.write("room.svg",
                     "<svg xmlns='http://www.w3.org/2000/svg' xmlns:lw='urn:latchwick:scene'>\n" + body + "</svg>");
        return std::make_shared<const Package>(compile(Source(folder / "room.svg"), folder / "cache"));
    }

    // The mask drops the alpha and keeps the top three bits of each channel, so 0xFF reads as 0xE0
    // and small losses from compression do not matter.
    std::uint32_t colourAt(int x, int y) const {
        Painter painter(800, 480);
        painter.paint(stage.root());
        return painter.pixels().at(static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) & 0xE0E0E0U;
    }

    ScratchFolder folder;
    Silence silence;
    Stage stage{silence};
};

TEST_F(Pack, AWrongSourceIsReportedWithFileLineAndName) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<defs><rect fill='url(#brass)'/></defs>", "brass"},
        {"<defs><g id='lid'/><g id='lid'/></defs>", "lid"},
        {"<defs><g lw:nmae='lid'/></defs>", "lw:nmae"},
        {"<lw:include href='gone.svg'/>", "gone.svg"},
        {"<defs><g id='a'><use href='#a'/></g></defs><lw:view name='v'><use href='#a'/></lw:view>", "uses itself"},
        {"<defs><g id='a'/></defs><lw:view name='v'><use href='#a'><g lw:at='lock'/></use></lw:view>", "lock"},
        {"<lw:view name='v'><g lw:focus='img9'/></lw:view>", "img9"},
        {"<lw:view name='v' lw:frames='5'><g lw:keys='1; 3 spin=4'/></lw:view>", "spin=4"},
        {"<lw:view name='v' lw:frames='5'><g lw:keys='1; 9 x=4'/></lw:view>", "beyond the last frame"},
        {"<lw:view name='v' camera='10 10 2'/>", "past the edge"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { bake(each.first); },
                    ThrowsMessage<SourceError>(AllOf(HasSubstr("room.svg:2: "), HasSubstr(each.second))));
    }
}

TEST_F(Pack, OnePlacementServesTheWideViewAndTheCloseUp) {
    const auto package = bake(R"svg(
        <defs><g id="box" lw:frames="15">
          <rect x="-20" y="-20" width="40" height="40" fill="#f00" lw:keys="0%; 100% x=50"/>
          <lw:place name="lock" transform="translate(0 30)"/>
        </g></defs>
        <lw:set>
          <rect width="800" height="480" fill="#00f"/>
          <use href="#box" x="300" y="200" lw:name="door1" lw:frames="5" lw:focus="img2">
            <rect lw:at="lock" lw:name="aol#" lw:repeat="2" lw:step="translate(10)" width="8" height="8"/>
          </use>
        </lw:set>
        <lw:view name="img1" camera="wide"/>
        <lw:view name="img2" camera="300 200 4"/>)svg");

    Clip& wide = stage.root().add(package, "img1");
    wide["aol2"].on(Event::click, [] {});
    // The use stands at (300, 200), the lock at (0, 30) within the box, and the second copy one
    // step of 10 further right.
    EXPECT_EQ(wide["aol2"].bounds(), (Rect{310, 230, 8, 8}));
    EXPECT_EQ(stage.hitTest({314, 234}), nullptr);

    Clip& close = stage.root().add(package, "img2");
    close["aol2"].on(Event::click, [] {});
    // The camera puts (300, 200) at (400, 209) and enlarges four times: (314, 234) comes to 400 +
    // 14 * 4 = 456 and 209 + 34 * 4 = 345.
    EXPECT_EQ(stage.hitTest({456, 345}), &close["aol2"]);
    EXPECT_EQ(colourAt(400, 209), 0xE00000U);
    // The use's 5 frames replace the box's 15, so this is the last key. The rectangle's centre is
    // now at x = 350, which the camera shows at 400 + 50 * 4 = 600.
    close["door1"].gotoAndStop(5);
    EXPECT_EQ(colourAt(400, 209), 0x0000E0U);
    EXPECT_EQ(colourAt(600, 209), 0xE00000U);
}

TEST_F(Pack, AHairlineKeepsItsColour) {
    // With the default stroke width of 1 the line covers x from 12 to 13, just the pixel column
    // that is read.
    stage.root().add(bake("<lw:view name='v'><path d='M12.5 8V92' stroke='#fff'/></lw:view>"), "v");
    EXPECT_EQ(colourAt(12, 50), 0xE0E0E0U);
}

TEST_F(Pack, TheCacheNoticesAChangeInWhatALayerRefersTo) {
    // The wall's own markup is the same both times and only the gradient differs, so a cache that
    // looked at the layer alone would give red again.
    for (const auto& [paint, colour] : {std::pair{"#f00", 0xE00000U}, {"#0f0", 0x00E000U}}) {
        stage.root().add(
            bake("<defs><linearGradient id='paint'><stop stop-color='" + std::string(paint) + R"svg('/></linearGradient>
            <rect id='wall' width='50' height='50' fill='url(#paint)'/></defs><lw:view name='v'><use href='#wall'/></lw:view>)svg"),
            "v");
        EXPECT_EQ(colourAt(25, 25), colour);
    }
}

}  // namespace
}  // namespace latchwick::pack
