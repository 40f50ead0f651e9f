#pragma once

#include "engine/sdl/SdlFontChain.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>
#include <string>

namespace testing_support
{

// The game's own fonts measure the texts while it lives, so a test reads lines as a player sees them
// (what fits, what wraps, what is cut). Set it up before the screens are built: laid-out lines are
// kept until their text changes.
class RealFonts
{
public:
    RealFonts()
    {
        std::string error;
        EXPECT_TRUE(fonts_.Open(error)) << error;
        engine::ui::Label::SetFontMetrics(&fonts_);
    }
    ~RealFonts() { engine::ui::Label::SetFontMetrics(nullptr); }
    RealFonts(const RealFonts&) = delete;
    RealFonts& operator=(const RealFonts&) = delete;

    const engine::SdlFontChain& fonts() const { return fonts_; }

private:
    engine::SdlFontChain fonts_;
};

} // namespace testing_support
