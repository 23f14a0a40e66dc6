/*
 * Tests FindBitmap, which gives a resource id's PNG data with a stated width and height at a given
 * scale. ReadPngInfo reads the PNG's own header, so the test checks the stated size against the
 * header and confirms the data is whole.
 */
#include "PngInfo.h"
#include "resources/Bitmap.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

namespace {

TEST(Bitmap, LogoIsAWhole249By36RgbaPng) {
    const BitmapImage logo = FindBitmap(IDB_LOGO);
    EXPECT_EQ(logo.width, 249);
    EXPECT_EQ(logo.height, 36);
    const PngInfo info = ReadPngInfo(logo.png);
    EXPECT_TRUE(info.whole);
    EXPECT_EQ(info.width, 249u);
    EXPECT_EQ(info.height, 36u);
    EXPECT_EQ(info.bitDepth, 8);
    EXPECT_EQ(info.colourType, kPngColourTypeRgba);
}

TEST(Bitmap, LogoIsRenderedForDenserScreens) {
    struct Rendering {
        int scale;
        std::uint16_t width;
        std::uint16_t height;
    };
    // Each scale multiplies 249 by 36: scale 2 gives 498 by 72, and scale 3 gives 747 by 108.
    for (const Rendering expected : {Rendering{1, 249, 36}, Rendering{2, 498, 72},
                                     Rendering{3, 747, 108}}) {
        const BitmapImage logo = FindBitmap(IDB_LOGO, expected.scale);
        EXPECT_EQ(logo.width, expected.width) << expected.scale;
        EXPECT_EQ(logo.height, expected.height) << expected.scale;
        const PngInfo info = ReadPngInfo(logo.png);
        EXPECT_TRUE(info.whole) << expected.scale;
        EXPECT_EQ(info.width, expected.width) << expected.scale;
        EXPECT_EQ(info.height, expected.height) << expected.scale;
        EXPECT_EQ(info.colourType, kPngColourTypeRgba) << expected.scale;
    }
    // Scales below 1 or above kLargestBitmapScale give no data.
    for (const int scale : {0, -1, kLargestBitmapScale + 1}) {
        EXPECT_TRUE(FindBitmap(IDB_LOGO, scale).png.empty()) << scale;
    }
}

TEST(Bitmap, OtherIdsAreEmpty) {
    // Ids of other kinds of resource, and the ids next to IDB_LOGO, give an empty image.
    const std::uint16_t ids[] = {
        0, IDI_PROGRAM_ICON, IDI_DOCUMENT_ICON, IDR_LICENCE_TEXT, IDB_LOGO - 1, IDB_LOGO + 1};
    for (const std::uint16_t id : ids) {
        const BitmapImage image = FindBitmap(id);
        EXPECT_TRUE(image.png.empty()) << id;
        EXPECT_EQ(image.width, 0) << id;
    }
}

} // namespace
