/*
 * Runs the validator over short texts, each paired with the verdict expected of it.
 */
#include "engine/Utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace engine
{
namespace
{

TEST(Utf8, AcceptsWellFormedTextOnly)
{
    struct Case
    {
        std::string text;
        bool valid;
    };
    // F4 8F BF BF is U+10FFFF and F4 90 80 80 would be 0x110000, so these two cases meet at the
    // upper limit.
    const Case cases[] = {
        {"", true},
        {"gold 100", true},
        {"골드 ゴールド 金币 \xF0\x9F\x92\xB0", true},
        {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", true}, // U+FFFF and U+10FFFF
        {"\xFF", false},
        {"\xC0\xAF", false},         // overlong '/'
        {"\xE0\x80\xAF", false},     // overlong '/'
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xE3\x81", false},         // cut short
        {"a\x80", false},            // stray continuation byte
    };
    // PrintToString escapes unprintable bytes, so a failing case can be read.
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << testing::PrintToString(c.text);
}

} // namespace
} // namespace engine
