#include "engine/PicturePath.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// Tables name files, screens name pictures without ".png"; both reach one file, and nothing
// outside the assets folder is ever a picture.
TEST(PicturePathTest, ANameWithOrWithoutItsExtensionIsOnePictureInsideTheAssets)
{
    struct Case
    {
        std::string name;
        std::string path;
        std::string file;
    };
    const Case cases[] = {
        {"Sprite/Portrait/Kestra.png", "Sprite/Portrait/Kestra", "Sprite/Portrait/Kestra.png"},
        {"Sprite/Portrait/Kestra", "Sprite/Portrait/Kestra", "Sprite/Portrait/Kestra.png"},
        {"Icons/a.png.png", "Icons/a.png", "Icons/a.png.png"},
        {"/opt/idlerpg/assets/Sprite/Portrait/Kestra.png", "", ""},
        {"Sprite/../../etc/passwd", "", ""},
        {"C:/Sprite/a.png", "", ""},
        {"Sprite\\a.png", "", ""},
        {".png", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(engine::PicturePath::Of(c.name), c.path) << c.name;
        EXPECT_EQ(engine::PicturePath::File(c.name), c.file) << c.name;
    }
}

} // namespace
