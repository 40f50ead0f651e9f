/*
 * Checks how a float colour channel becomes a byte, first through the static conversion and then
 * on a label, whose outline must arrive already rounded.
 */
#include "ui/framework/TMP_OutlineColor.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

class TMP_OutlineColorTest : public testing_support::UiFixture
{
};

TEST_F(TMP_OutlineColorTest, ChannelsRoundToBytesWithHalvesToEven)
{
    EXPECT_EQ(TMP_OutlineColor::ToByte(0.5f), 128); // 127.5
    EXPECT_EQ(TMP_OutlineColor::ToByte(1.7f), 255);
    EXPECT_EQ(TMP_OutlineColor::ToByte(-1.0f), 0);
    auto& node = Centered("Title", nullptr, {0, 0}, {100, 40});
    auto& label = node.gameObject().AddComponent<engine::ui::Label>();
    // Inactive while the colour is set, so activation finds it in place: 0.5 gives 127.5, rounds
    // to 128 and reads back as 128/255.
    node.gameObject().SetActive(false);
    auto& outline = node.gameObject().AddComponent<TMP_OutlineColor>();
    outline.color = {0.5f, 0.0f, 1.0f, 1.0f};
    node.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(label.outlineColor().r, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(label.outlineColor().b, 1.0f);
}

} // namespace
