/*
 * Checks that the built-in pictures load in their sizes and that masks and transparency work on
 * them. Opacity reads single pixels, where 0 is clear and 255 is solid.
 */
#include "resources/Pictures.h"

#include <gmock/gmock.h>

namespace {

int Opacity(const QPixmap& picture, int x, int y)
{
    return picture.toImage().pixelColor(x, y).alpha();
}

TEST(Pictures, EveryPictureLoadsInTheSizeOfItsPlace)
{
    // Grouped by size; a mask stands with its picture because both must have the same one.
    const std::pair<QSize, std::vector<QPixmap>> groups[] = {
        {{48, 48}, {icon48(), icon48mask()}},
        {{16, 16},
         {navback(), navbackcr(), navbackmask(), navnext(), navnextcr(), navnextmask(), contentsmask(), navindex(),
          navindexmask(), navsearch(), navsearchmask(), navfind(), bookblue(), bookblueopen(), docwhite()}},
        {{19, 19}, {navhome(), navhomemask(), navprint(), navprintmask()}},
        {{9, 7}, {navhistory(), navhistorycr(), navhistorymask()}},
        {{15, 16}, {navlstup(), navlstdown(), navtssmall(), navtslarge(), navlstcoll(), navlstexp()}},
        {{3, 24}, {grabber()}},
    };
    for (const auto& [size, pictures] : groups)
        for (size_t i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(pictures[i].size(), size) << "picture " << i << " of width " << size.width();
}

TEST(Pictures, TheIconComesMasked)
{
    EXPECT_EQ(Opacity(icon48(), 0, 0), 0);
    EXPECT_EQ(Opacity(icon48(), 24, 24), 255);
    // Equal keys mean that both calls give the same pixmap instead of masking it anew.
    EXPECT_EQ(icon48().cacheKey(), icon48().cacheKey());
}

TEST(Pictures, TransparencyIsSharedAndSurvivesBeingMarkedAgain)
{
    // The change shows in the next docwhite(), so the shared picture itself is altered. The second
    // round marks one that is already transparent.
    for (int round = 0; round < 2; ++round) {
        MarkTransparent(docwhite());
        EXPECT_EQ(Opacity(docwhite(), 0, 0), 0);
        EXPECT_EQ(Opacity(docwhite(), 5, 4), 255) << "the paper is not quite white";
    }
}

TEST(Pictures, AMissingPictureOrMaskGivesNoPicture)
{
    // A missing picture is null, and marking it must leave it so. Masked gives a null picture if
    // either of its inputs is null.
    QPixmap& missing = NamedPicture("missing.bmp");
    MarkTransparent(missing);
    EXPECT_TRUE(missing.isNull());
    EXPECT_TRUE(Masked(missing, navbackmask()).isNull());
    EXPECT_TRUE(Masked(navback(), missing).isNull());
}

} // namespace
