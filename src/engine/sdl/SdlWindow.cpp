/*
 * Runs the game's screen, either a real window or a surface in memory. In each round PumpEvents
 * turns SDL's events into Input calls in game-area coordinates, DrawFrame builds a draw list and
 * presents it inside the centred game area, and PaceFrame sleeps when presenting did not already
 * wait. They share a few flags: events ask for a redraw and track visibility, DrawFrame skips a
 * picture already on the window, and PaceFrame needs to know whether a frame was presented since
 * its last call.
 */
#include "engine/sdl/SdlWindow.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/FrameDrawer.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <map>

namespace engine
{

namespace
{
// Touch fingers get small ids after the mouse's 0, in the order they land.
std::int32_t FingerId(SDL_FingerID finger, bool release)
{
    static std::map<SDL_FingerID, std::int32_t> ids;
    auto it = ids.find(finger);
    if (it == ids.end())
    {
        // Takes the lowest free number: with 1 and 2 down, lifting 1 lets the next finger be 1
        // again.
        std::int32_t next = 1;
        while (std::any_of(ids.begin(), ids.end(), [&](const auto& e) { return e.second == next; }))
            ++next;
        it = ids.emplace(finger, next).first;
    }
    const std::int32_t id = it->second;
    if (release)
        ids.erase(it);
    return id;
}
} // namespace

// Runs for half-opened windows too, so each part is tested. The renderer goes before the window or
// surface it draws into, and the video subsystem last.
SdlWindow::~SdlWindow()
{
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (video_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On failure the destructor undoes what exists so far; the SDL error is copied out before that
// clean-up can change it.
std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height,
                                           std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->video_ = true;
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_)
    {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, kAspectWidth * 20, kAspectHeight * 20);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_)
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_)
    {
        error = SDL_GetError();
        return nullptr;
    }
    // Reads what the renderer was given, not what was asked for, since PaceFrame relies on it to
    // know whether presenting waits.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // A touch is a touch, not also a mouse press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    w->UpdateScreenSize();
    return w;
}

// Needs no window and no video subsystem. window_ stays null, which makes DrawFrame draw every
// frame and SavePng write the surface directly.
std::unique_ptr<SdlWindow> SdlWindow::OpenOffscreen(int width, int height, std::string& error)
{
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!w->surface_)
    {
        error = SDL_GetError();
        return nullptr;
    }
    w->renderer_ = SDL_CreateSoftwareRenderer(w->surface_);
    if (!w->renderer_)
    {
        error = SDL_GetError();
        return nullptr;
    }
    w->UpdateScreenSize();
    return w;
}

// The backend borrows the renderer, so it has to be destroyed before this window.
std::unique_ptr<render::RenderBackend> SdlWindow::MakeBackend(const SdlFontChain& fonts) const
{
    return std::make_unique<SdlRenderBackend>(renderer_, fonts);
}

render::PixelRect SdlWindow::gameArea() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The largest portrait rectangle of the game's aspect, centred; bars fill the rest.
    int gw = w, gh = w * kAspectHeight / kAspectWidth;
    // If the aspect is 9 to 16, an output of 1000 by 800 first gives 1000 by 1777, which is too
    // tall, so the area becomes 450 by 800 with bars of 275 on both sides.
    if (gh > h)
    {
        gh = h;
        gw = h * kAspectWidth / kAspectHeight;
    }
    return {static_cast<float>((w - gw) / 2), static_cast<float>((h - gh) / 2), static_cast<float>(gw),
            static_cast<float>(gh)};
}

// Input is given the size of the game area and not of the window, so this must follow each change
// of the output size.
void SdlWindow::UpdateScreenSize() const
{
    const render::PixelRect area = gameArea();
    Input::SetScreenSize(static_cast<int>(area.w), static_cast<int>(area.h));
}

// Scales window units to output pixels, which differ on high-density screens, then measures from
// the area's lower left corner with y upwards. In a 540 by 960 window of 1080 by 1920 pixels, all
// of it game area, (270, 240) becomes (540, 1440). Points in the bars are not clamped and fall
// outside the area's range.
void SdlWindow::ToGameArea(float windowX, float windowY, float& x, float& y) const
{
    int ww = 1, wh = 1, ow = 1, oh = 1;
    if (window_)
        SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (!window_)
    {
        ww = ow;
        wh = oh;
    }
    const render::PixelRect area = gameArea();
    const float px = windowX * static_cast<float>(ow) / static_cast<float>(std::max(1, ww));
    const float py = windowY * static_cast<float>(oh) / static_cast<float>(std::max(1, wh));
    x = px - area.x;
    y = area.h - (py - area.y);
}

// Empties the whole queue even after a quit, and returns false if there was one.
bool SdlWindow::PumpEvents()
{
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e))
    {
        float x = 0, y = 0;
        switch (e.type)
        {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event)
            {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                visible_ = false;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
                // The window may have lost its contents, so the next frame must be drawn even if
                // its list is the same.
                visible_ = true;
                redraw_ = true;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateScreenSize();
                redraw_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (onFocus)
                    onFocus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Drops mouse events that SDL makes from touches, as the finger events below already
            // report them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                break;
            ToGameArea(static_cast<float>(e.button.x), static_cast<float>(e.button.y), x, y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::PointerDown(0, {x, y});
            else
                Input::PointerUp(0, {x, y});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                break;
            ToGameArea(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), x, y);
            Input::PointerMove(0, {x, y});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        {
            int ww = 1, wh = 1;
            if (window_)
                SDL_GetWindowSize(window_, &ww, &wh);
            ToGameArea(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh), x, y);
            // On release the number is given up but still returned, so PointerUp ends the same
            // pointer that PointerDown began.
            const std::int32_t id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERUP);
            if (e.type == SDL_FINGERDOWN)
                Input::PointerDown(id, {x, y});
            else if (e.type == SDL_FINGERMOTION)
                Input::PointerMove(id, {x, y});
            else
                Input::PointerUp(id, {x, y});
            break;
        }
        case SDL_KEYDOWN:
            // Holding Escape or Back counts once, while Backspace goes on erasing as the key
            // repeats.
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                Input::BackKey();
            else if (e.key.keysym.sym == SDLK_BACKSPACE)
                Input::EraseKey();
            break;
        case SDL_TEXTINPUT:
            Input::TypeText(e.text.text);
            break;
        default:
            break;
        }
    }
    return open;
}

bool SdlWindow::DrawFrame(render::FrameDrawer& drawer, double time, float deltaTime)
{
    const render::PixelRect area = gameArea();
    const SDL_Rect viewport{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                            static_cast<int>(area.h)};
    const render::DrawList& list = drawer.Build(viewport.w, viewport.h, time, deltaTime);
    // A window keeps showing its last frame: one like it is not drawn again.
    const std::uint64_t print = list.Fingerprint();
    // The list has to be built to tell whether it differs, so a skipped frame saves the drawing
    // and not the building.
    if (window_ && !redraw_ && print == shown_)
        return false;
    // The whole output is cleared to black, bars included, before the viewport moves the list's
    // origin to the corner of the game area.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &viewport);
    drawer.backend().Render(list, drawer.textures());
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
    shown_ = print;
    redraw_ = false;
    presented_ = true;
    return true;
}

void SdlWindow::PaceFrame()
{
    // In two parts, so that a nanosecond counter times 10^9 never overflows.
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    // At 10000000 ticks a second, a count of 25000003 is 2 whole seconds and 5000003 ticks,
    // together 2500000300 ns.
    const std::uint64_t counter = SDL_GetPerformanceCounter();
    const std::uint64_t now =
        counter / frequency * 1'000'000'000ull + counter % frequency * 1'000'000'000ull / frequency;
    // The due times run on through frames that vsync held, so a frame left undrawn keeps the pace.
    const std::uint64_t wait = pacer_.WaitAt(now);
    // Presenting is taken to have waited only with vsync, a visible window and a frame really
    // presented; otherwise the sleep below keeps the loop from running free.
    const bool heldByVsync = vsync_ && visible_ && presented_;
    // Cleared for the next round, in which DrawFrame may skip its frame. As for the sleep,
    // 16666667 ns becomes 17 ms, and less than half a millisecond is not slept at all.
    presented_ = false;
    // Whole milliseconds, rounded: the due times make up for what one sleep is off.
    if (!heldByVsync && wait >= 500'000ull)
        SDL_Delay(static_cast<Uint32>((wait + 500'000ull) / 1'000'000ull));
}

// Offscreen, the picture is already in surface_, which the window goes on owning. Otherwise it is
// read back from the renderer into a temporary surface, freed on every path.
bool SdlWindow::SavePng(const std::string& file, std::string& error) const
{
    SDL_Surface* shot = surface_;
    SDL_Surface* read = nullptr;
    if (!shot)
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        read = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!read || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels,
                                          read->pitch) != 0)
        {
            error = SDL_GetError();
            if (read)
                SDL_FreeSurface(read);
            return false;
        }
        shot = read;
    }
    const bool ok = IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok)
        error = IMG_GetError();
    if (read)
        SDL_FreeSurface(read);
    return ok;
}

} // namespace engine
