#pragma once

#include "engine/Event.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLine.h"

#include <limits>
#include <string>
#include <vector>

namespace engine::ui
{

enum class TextAlignment
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

enum class TextOverflow
{
    Overflow, // lines past the rectangle are still drawn
    Ellipsis, // the last line that fits ends in "…"
    Truncate, // lines past the rectangle are dropped
};

// A text label. Markup (<color=…>, <b>, <i>) is read only while richText is on; text from outside
// the game (mail titles, names) is shown with it off, so it is never taken for tags. Tag colours
// keep the label's alpha, so a fade by colour fades them too. Laid-out lines are kept until the
// text, style, size or the text metrics change.
class Label : public Graphic, public ILayoutElement
{
public:
    const Label* AsLabel() const final { return this; }
    ILayoutElement* AsLayoutElement() final { return this; }
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // The text without markup (what a player reads).
    std::string plainText() const;

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    // The font family the renderer draws with; empty for the game's default chain.
    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color color);
    float outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float width);
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    bool wordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool on);
    TextOverflow overflow() const { return overflow_; }
    void SetOverflow(TextOverflow overflow);
    // Extra distance between lines, in canvas units.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    // The lines as drawn in the current rectangle (baselines and run x in local units).
    const std::vector<TextLine>& lines() const;
    float lineHeight() const;
    // Rebuilds the lines now and raises graphicUpdated.
    void ForceMeshUpdate();

    // The size `text` takes with this label's style, wrapped at `width` when wrapping is on
    // (kUnlimited: never wrapped). The height is the full height of its lines.
    Vector2 GetPreferredValues(std::string_view text, float width = kUnlimited,
                               float height = kUnlimited) const;
    Vector2 GetPreferredValues(float width = kUnlimited, float height = kUnlimited) const;
    float preferredWidth() const override;  // widest line, breaking only at line breaks
    float preferredHeight() const override; // wrapped at the current width
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

    // Raised after the lines were rebuilt (text, style, size or colour changed): at the next canvas
    // update while something listens, else when the lines are next read (drawn).
    mutable Event<> graphicUpdated;

    // The metrics every label measures with; nullptr restores the rough built-in estimate.
    static void SetFontMetrics(const FontMetrics* metrics);
    static const FontMetrics& fontMetrics();

protected:
    void PopulateMesh(std::vector<UIVertex>& out) const override;
    void OnRectTransformDimensionsChange() override;
    void RefreshVisuals() override;

private:
    friend class UIComponents;
    std::string textCopy() const { return text_; }
    std::string fontCopy() const { return font_; }
    void Changed();
    void Rebuild() const;
    void RemeasureAfterNewMetrics() const;
    void Recolor() const;

    std::string text_;
    float fontSize_ = 36.0f;
    std::string font_;
    bool richText_ = true;
    Color outlineColor_ = Color::clear();
    float outlineWidth_ = 0.0f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wordWrapping_ = true;
    TextOverflow overflow_ = TextOverflow::Overflow;
    float lineSpacing_ = 0.0f;

    mutable std::vector<RichText::Span> spans_;
    mutable std::vector<TextLine> lines_;
    mutable bool spansDirty_ = true;
    mutable bool linesDirty_ = true;
    mutable Color linesColor_;
    mutable float preferredWidth_ = -1.0f;
    mutable float preferredHeightWidth_ = -1.0f;
    mutable float preferredHeight_ = -1.0f;
    mutable int metricsGeneration_ = -1;
};

} // namespace engine::ui
