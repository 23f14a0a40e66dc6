/*
 * Checks the embedded icon groups. The program group and the document group must each hold PNG
 * images of sizes 256, 48, 32, 24 and 16, in that order. ReadPngInfo must find each image
 * complete, square at its stated size, 8 bits per channel and RGBA. The two groups must differ
 * image by image, and any other id, including neighbours of the icon ids and ids of other
 * resources, must give an empty group.
 */
#include "PngInfo.h"
#include "resources/IconGroup.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

class IconGroupImages : public ::testing::TestWithParam<std::uint16_t> {};

// Sizes are collected while each image is checked, so the single comparison at the end pins both
// the count and the order.
TEST_P(IconGroupImages, AreWholeRgbaPngsOfTheFiveSizesLargestFirst) {
    std::vector<std::uint16_t> sizes;
    for (const IconImage& image : FindIconGroup(GetParam())) {
        sizes.push_back(image.size);
        const PngInfo info = ReadPngInfo(image.png);
        EXPECT_TRUE(info.whole) << image.size;
        EXPECT_EQ(info.width, image.size);
        EXPECT_EQ(info.height, image.size);
        EXPECT_EQ(info.bitDepth, 8) << image.size;
        EXPECT_EQ(info.colourType, kPngColourTypeRgba) << image.size;
    }
    EXPECT_EQ(sizes, (std::vector<std::uint16_t>{256, 48, 32, 24, 16}));
}

INSTANTIATE_TEST_SUITE_P(ProgramAndDocument, IconGroupImages,
                         ::testing::Values(IDI_PROGRAM_ICON, IDI_DOCUMENT_ICON));

TEST(IconGroup, TheDocumentIconIsNotTheProgramIcon) {
    const auto program = FindIconGroup(IDI_PROGRAM_ICON);
    const auto document = FindIconGroup(IDI_DOCUMENT_ICON);
    // Equal counts first, so the loop can compare the images at the same index in both groups.
    ASSERT_EQ(program.size(), document.size());
    for (std::size_t i = 0; i < program.size(); ++i) {
        EXPECT_FALSE(std::ranges::equal(program[i].png, document[i].png)) << program[i].size;
    }
}

TEST(IconGroup, OtherIdsHaveNoImages) {
    // Neighbours of both icon ids catch an off-by-one lookup; the last two are ids of other kinds
    // of resource.
    const std::uint16_t ids[] = {0,
                                 1,
                                 IDI_PROGRAM_ICON - 1,
                                 IDI_PROGRAM_ICON + 1,
                                 IDI_DOCUMENT_ICON + 1,
                                 IDR_LICENCE_TEXT,
                                 IDB_LOGO};
    for (const std::uint16_t id : ids) {
        EXPECT_TRUE(FindIconGroup(id).empty()) << id;
    }
}

} // namespace
