#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine
{

// The desktop window: opens SDL video, pumps its events and presents each frame.
class SdlWindow
{
public:
    ~SdlWindow();

    // Opens a window; on failure returns nullptr and puts the reason in `error`.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           std::string& error);

    // Handles pending window events; false once the user asked to close.
    bool PumpEvents();
    void Present();

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace engine
