#include "engine/ui/Label.h"

#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf16.h"

using namespace engine;
using namespace engine::ui;

namespace
{

class LabelTest : public testing_support::UiFixture
{
protected:
    Label& MakeLabel(Vector2 size, const std::string& text, float fontSize = 20)
    {
        auto& label = Centered("label", nullptr, {}, size).gameObject().AddComponent<Label>();
        label.SetFontSize(fontSize); // glyphs 10 wide, lines 25 apart
        label.SetText(text);
        return label;
    }
    // Joins the runs of a line, so a comparison sees the wrapped text without the places where the
    // colour changes.
    static std::string LineText(const TextLine& line)
    {
        std::string s;
        for (const TextRun& r : line.runs)
            s += r.text;
        return s;
    }
};

TEST_F(LabelTest, MarkupIsReadOnlyWithTagsOn)
{
    struct Case
    {
        const char* text;
        bool tags;
        std::vector<std::pair<std::string, bool>> spans; // text, coloured
    };
    // An unclosed tag colours to the end, a closing tag without a partner is dropped, and a tag
    // whose colour cannot be read stays in the text as written. A lone "<" does not stop a later
    // tag from being recognised.
    const Case cases[] = {
        {"a<color=#ff0000>b</color>c", true, {{"a", false}, {"b", true}, {"c", false}}},
        {"a<color=#ff0000>b</color>c", false, {{"a<color=#ff0000>b</color>c", false}}},
        {"<color=red>unclosed", true, {{"unclosed", true}}},
        {"<color=red>a<color=#00ff00>b</color>c</color>d",
         true,
         {{"a", true}, {"b", true}, {"c", true}, {"d", false}}},
        {"<color=nope>x", true, {{"<color=nope>x", false}}},
        {"1 < 2 > 0", true, {{"1 < 2 > 0", false}}},
        {"<3 <color=#fff>hi", true, {{"<3 ", false}, {"hi", true}}},
        {"</color>x", true, {{"x", false}}},
    };
    // Parsed into a new list and into one kept from the cases before: nothing of an earlier
    // text is left over in the kept one.
    std::vector<RichText::Span> kept;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::vector<RichText::Span> spans;
        RichText::Parse(c.text, c.tags, spans);
        RichText::Parse(c.text, c.tags, kept);
        // Both sizes are asserted first, since the loop below indexes the three lists with one
        // counter.
        ASSERT_EQ(spans.size(), c.spans.size());
        ASSERT_EQ(kept.size(), c.spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i)
        {
            EXPECT_EQ(spans[i].text, c.spans[i].first);
            EXPECT_EQ(spans[i].colored, c.spans[i].second);
            EXPECT_EQ(kept[i].text, spans[i].text);
            EXPECT_EQ(kept[i].colored, spans[i].colored);
            EXPECT_EQ(kept[i].color, spans[i].color);
        }
    }
    std::vector<RichText::Span> nested;
    RichText::Parse("<color=red>a<color=#00ff00>b</color>c", true, nested);
    EXPECT_EQ(nested[1].color, (Color{0, 1, 0, 1}));
    // Closing the inner tag goes back to the enclosing red and not to uncoloured, so open colours
    // nest like a stack.
    EXPECT_EQ(nested[2].color, (Color{1, 0, 0, 1}));
}

TEST_F(LabelTest, OutsideTextWithTagsOffIsShownAsItStands)
{
    auto& label = MakeLabel({400, 100}, "<color=red>Gift</color> from <b>admin</b>");
    // The plain text drops the bold tags as well as the colour ones; with rich text off, the same
    // string is shown with its tags.
    EXPECT_EQ(label.plainText(), "Gift from admin");
    label.SetRichText(false);
    EXPECT_EQ(label.plainText(), "<color=red>Gift</color> from <b>admin</b>");
    EXPECT_EQ(driver.Text("Canvas/label"), "<color=red>Gift</color> from <b>admin</b>");
}

TEST_F(LabelTest, PreferredSizesWrapAtTheGivenWidth)
{
    auto& label = MakeLabel({60, 100}, "hello world");
    struct Case
    {
        const char* text;
        float width;
        Vector2 expected;
    };
    // At 60 the text breaks at the space, which then adds no width: two lines of 50. At 110 it
    // fits exactly, so the limit is inclusive. At 45 four letters fit a line, so ten need three
    // lines. The CJK glyphs are 20 wide, two to a line. Tags take no width, and empty text has no
    // height either.
    const Case cases[] = {
        {"hello world", Label::kUnlimited, {110, 25}},
        {"hello world", 60, {50, 50}},
        {"hello world", 110, {110, 25}},
        {"abcdefghij", 45, {40, 75}},                     // a word wider than the line breaks inside
        {"\u65e5\u672c\u8a9e\u3067\u3059", 50, {40, 75}}, // CJK breaks between characters
        {"one\ntwo", Label::kUnlimited, {30, 50}},
        {"", 100, {0, 0}},
        {"<color=#f00>tagged</color>", Label::kUnlimited, {60, 25}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const Vector2 v = label.GetPreferredValues(c.text, c.width, 80);
        EXPECT_FLOAT_EQ(v.x, c.expected.x);
        EXPECT_FLOAT_EQ(v.y, c.expected.y);
    }
    // Still the label's own "hello world", 11 glyphs: the calls above measured other strings
    // without replacing it. The preferred width ignores wrapping, even though the rectangle is
    // only 60 wide.
    EXPECT_FLOAT_EQ(label.preferredWidth(), 110);
    EXPECT_FLOAT_EQ(label.preferredHeight(), 50); // wrapped at its own width of 60
    label.SetWordWrapping(false);
    EXPECT_FLOAT_EQ(label.preferredHeight(), 25);
}

TEST_F(LabelTest, TextChangedAgainAndAgainIsLaidOutAfresh)
{
    // Lines and runs of an earlier text are written over or dropped, never shown.
    auto& label = MakeLabel({60, 100}, "");
    struct Case
    {
        const char* text;
        std::vector<std::string> lines;
    };
    // The order matters: the line count goes 2, 0, 2, 1, 3, 1, so kept lines are dropped, brought
    // back and overwritten in turn. The last case has two runs in one line.
    const Case cases[] = {
        {"hello world", {"hello", "world"}},
        {"", {}},
        {"ab cd ef", {"ab cd", "ef"}},
        {"x", {"x"}},
        {"one\ntwo\nsix", {"one", "two", "six"}},
        {"<color=#f00>a</color>b c", {"ab c"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        label.SetText(c.text);
        const std::vector<TextLine>& lines = label.lines();
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(LineText(lines[i]), c.lines[i]);
    }
}

TEST_F(LabelTest, OverflowDropsOrEllipsesLinesPastTheRectangle)
{
    auto& label = MakeLabel({100, 50}, "aaaa bbbb cccc dddd eeee");
    // Two words make 90 and a third would make 140, so the text needs three lines, 75 high.
    // Without an overflow mode set, the line past the 50 high rectangle is kept.
    EXPECT_EQ(label.lines().size(), 3u);
    label.SetOverflow(TextOverflow::Truncate);
    ASSERT_EQ(label.lines().size(), 2u);
    EXPECT_EQ(LineText(label.lines()[1]), "cccc dddd");
    label.SetOverflow(TextOverflow::Ellipsis);
    ASSERT_EQ(label.lines().size(), 2u);
    EXPECT_EQ(LineText(label.lines()[1]), "cccc dddd\u2026");
    // Nine glyphs take 90, which leaves just enough room for the ellipsis.
    EXPECT_LE(label.lines()[1].width, 100.0f);
    // Without wrapping a long line is cut to the width.
    label.SetWordWrapping(false);
    label.SetText("abcdefghijklmnop");
    ASSERT_EQ(label.lines().size(), 1u);
    // The ellipsis mode is still on. Of 160 wide text, nine letters stay so that the ellipsis fits
    // within 100.
    EXPECT_EQ(LineText(label.lines()[0]), "abcdefghi\u2026");
}

// Metrics set after a label was laid out (the game's fonts opening) measure it again.
TEST_F(LabelTest, NewTextMetricsLayTheLinesOutAgain)
{
    auto& label = MakeLabel({100, 200}, "aaaa bbbb cccc");
    ASSERT_EQ(label.lines().size(), 2u); // 10 wide glyphs: "aaaa bbbb" fits 100
    const float narrow = label.preferredWidth();
    // Twice as wide at size 20 but with the same line height, so any change in the line count
    // comes from the widths. It counts bytes, which equals glyphs for the plain ASCII text used
    // here.
    struct Wide final : FontMetrics
    {
        float MeasureWidth(std::string_view utf8, float fontSize) const override
        {
            return static_cast<float>(utf8.size()) * fontSize;
        }
        float LineHeight(float fontSize) const override { return fontSize * 1.25f; }
        float Ascent(float fontSize) const override { return fontSize * 0.8f; }
        bool HasGlyph(char32_t) const override { return true; }
    } wide;
    // The metrics are shared by all labels and set without touching this one, so the label has to
    // notice the change by itself when its lines are next read.
    Label::SetFontMetrics(&wide);
    // "aaaa bbbb" is now 180 wide and no longer fits 100, while a single word at 80 does.
    EXPECT_EQ(label.lines().size(), 3u) << "20 wide glyphs: a word a line";
    EXPECT_GT(label.preferredWidth(), narrow);
    const testing_support::FixedAdvanceFontMetrics fixed;
    Label::SetFontMetrics(&fixed);
    EXPECT_EQ(label.lines().size(), 2u);
}

TEST_F(LabelTest, LinesAreAlignedInTheRectangleAndTagColoursKeepTheLabelsAlpha)
{
    auto& label = MakeLabel({200, 100}, "ab<color=#00ff00>cd</color>");
    label.SetAlignment(TextAlignment::Center);
    ASSERT_EQ(label.lines().size(), 1u);
    const TextLine& line = label.lines()[0];
    ASSERT_EQ(line.runs.size(), 2u);
    // Four glyphs make 40, so the line starts 20 left of the middle, and the second run follows
    // after two glyphs, at 0.
    EXPECT_FLOAT_EQ(line.runs[0].x, -20);
    EXPECT_FLOAT_EQ(line.runs[1].x, 0);
    EXPECT_FLOAT_EQ(line.baseline, 12.5f - 16); // one 25-high line centred, ascent 16
    label.SetAlignment(TextAlignment::TopRight);
    // The lines are fetched again because the new alignment lays them out anew, and the reference
    // taken above belongs to the earlier layout.
    EXPECT_FLOAT_EQ(label.lines()[0].runs[0].x, 100 - 40);
    EXPECT_FLOAT_EQ(label.lines()[0].baseline, 50 - 16);
    label.SetColor({1, 1, 1, 0.5f});
    // The tag supplies red, green and blue while the alpha comes from the label, so fading a label
    // also fades its tagged parts.
    EXPECT_EQ(label.lines()[0].runs[1].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(label.lines()[0].runs[0].color, (Color{1, 1, 1, 0.5f}));
}

TEST_F(LabelTest, TheGraphicUpdatedHookRunsOnceAfterEachChange)
{
    auto& label = MakeLabel({200, 100}, "first");
    int updates = 0;
    label.graphicUpdated += [&] { ++updates; };
    Frames(1);
    // The text was set before the listener was added, but its layout was still pending, so the
    // first frame reports it. The idle frames that follow report nothing.
    EXPECT_EQ(updates, 1);
    Frames(3);
    EXPECT_EQ(updates, 1);
    label.SetText("second");
    Frames(1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(label.lines()[0].runs[0].text, "second");
}

TEST_F(LabelTest, WithNobodyListeningTheLinesAreLaidOutWhenRead)
{
    auto& label = MakeLabel({200, 100}, "first");
    Frames(1);
    label.SetText("second");
    // Nobody listens yet, so these frames leave the new text without a layout; the count of 1
    // below shows that the work was still waiting for the first read.
    Frames(2);
    // A listener that comes now hears of the rebuild the first read makes, and only of that.
    int updates = 0;
    label.graphicUpdated += [&] { ++updates; };
    EXPECT_EQ(label.lines()[0].runs[0].text, "second");
    EXPECT_EQ(updates, 1);
    Frames(1);
    (void)label.lines();
    // Neither the frame nor the second read found anything changed, so the layout was not
    // repeated.
    EXPECT_EQ(updates, 1);
}

TEST_F(LabelTest, TheUtf16ViewNeverCutsACodePoint)
{
    const std::string text = "a\xF0\x9F\x98\x80\xED\x95\x9C"; // a, an emoji (two units), a Hangul syllable
    // One unit for the letter, two for the emoji's surrogate pair and one for the syllable,
    // although the string is eight bytes long.
    EXPECT_EQ(Utf16::Length(text), 4u);
    EXPECT_EQ(Utf16::Prefix(text, 0), "");
    EXPECT_EQ(Utf16::Prefix(text, 1), "a");
    EXPECT_EQ(Utf16::Prefix(text, 2), "a"); // half an emoji is not shown
    EXPECT_EQ(Utf16::Prefix(text, 3), "a\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16::Prefix(text, 4), text);
    // A count past the end gives the whole string.
    EXPECT_EQ(Utf16::Prefix(text, 99), text);
    const std::string broken = "x\xC3";
    // A lead byte with nothing after it counts as one unit.
    EXPECT_EQ(Utf16::Length(broken), 2u);
    std::size_t at = 1;
    EXPECT_EQ(Utf16::Next(broken, at), U'\uFFFD');
    // The position moves on by one byte even for broken input, so a loop over Next reaches the end
    // of the string.
    EXPECT_EQ(at, 2u);
}

} // namespace
