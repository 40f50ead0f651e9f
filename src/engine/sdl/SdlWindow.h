#pragma once

#include "engine/FramePacer.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine
{

class SdlFontChain;
namespace render
{
class FrameDrawer;
}

// The game's screen: a resizable desktop window, or an offscreen surface drawn by SDL's software
// renderer (no display needed). The game keeps its portrait aspect inside with bars; pointer
// events reach Input in the game area's pixels (origin bottom left), Escape is the back key and
// focus changes go to onFocus.
class SdlWindow
{
public:
    // The game's reference layout: 540 x 960, portrait.
    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;

    ~SdlWindow();

    // Opens a window; on failure returns nullptr and puts the reason in `error`.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           std::string& error);
    // A surface of that size drawn by the software renderer.
    static std::unique_ptr<SdlWindow> OpenOffscreen(int width, int height, std::string& error);

    // A back end drawing with this window's renderer.
    std::unique_ptr<render::RenderBackend> MakeBackend(const SdlFontChain& fonts) const;

    // Handles pending events; false once the user asked to close.
    bool PumpEvents();
    // Minimised or hidden: the frame is not drawn.
    bool visible() const { return visible_; }
    bool vsync() const { return vsync_; }
    // The game's area in output pixels.
    render::PixelRect gameArea() const;
    // Builds the frame; clears, draws it into the game area and presents it unless a window shows
    // the same frame already (nothing moved since, the window was not exposed or resized). Whether
    // it was drawn.
    bool DrawFrame(render::FrameDrawer& drawer, double time, float deltaTime);
    // Holds the loop to 60 frames a second where vsync does not (no vsync, or nothing presented).
    void PaceFrame();
    // Writes what was drawn last as a PNG; false with the reason.
    bool SavePng(const std::string& file, std::string& error) const;

    std::function<void(bool)> onFocus;

private:
    SdlWindow() = default;
    // Window pixels to game-area pixels, origin bottom left.
    void ToGameArea(float windowX, float windowY, float& x, float& y) const;
    void UpdateScreenSize() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // offscreen target
    bool video_ = false;
    bool visible_ = true;
    bool vsync_ = false;
    engine::FramePacer pacer_{1'000'000'000ull / 60};
    // The fingerprint of the frame on screen, and whether the window needs it drawn again anyway.
    std::uint64_t shown_ = 0;
    bool redraw_ = true;
    // This frame was presented (so vsync, where there is one, held it).
    bool presented_ = false;
};

} // namespace engine
