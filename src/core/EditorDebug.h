#pragma once

#include "core/NetFormat.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

#include <deque>
#include <exception>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine
{
class GameObject;
}

// Switchable diagnostics: log calls that reach the engine log only in debug mode, and debug
// rays, lines and shapes. Debug mode also moves the game clock to its settable debug time, so it
// exists only in builds made with the IDLERPG_DEBUG_TOOLS option; elsewhere it stays off and the
// shapes are not even kept. Without a placed instance there is no debug mode.
//
// We have no scene view: the drawing pass runs at the end of every frame and keeps what it drew
// (DrawnShapes, Lines) for a debug overlay or a test to read.
class EditorDebug : public engine::Behaviour
{
public:
    enum class eGizmoMeshType
    {
        Sphere = 0,
        Cube = 1,
    };
    enum class LogOption
    {
        None,
        NoStacktrace,
    };

    // One queued debug shape.
    struct GizmoConfigure
    {
        eGizmoMeshType GizmoMeshType = eGizmoMeshType::Sphere;
        engine::Vector3 Position;
        engine::Vector3 HalfExtents;
        float Radius = 0.0f;
        float Time = 0.0f; // seconds left to show
        engine::Color Color;
        bool IsWire = false;
    };
    // One debug ray or line, shown for Time more seconds.
    struct DebugLine
    {
        engine::Vector3 Start;
        engine::Vector3 End;
        engine::Color Color;
        float Time = 0.0f;
    };

    // Whether this build carries the debug tools at all.
#if defined(IDLERPG_DEBUG_TOOLS) && IDLERPG_DEBUG_TOOLS
    static constexpr bool DebugToolsBuilt = true;
#else
    static constexpr bool DebugToolsBuilt = false;
#endif

    static constexpr engine::Color DefaultColor{1.0f, 0.0f, 0.0f, 1.0f};

    // The placed instance, or nullptr.
    static EditorDebug* Instance();
    // True while an instance is placed and its mode is on.
    static bool IsDebugMode();

    // The master switch; asking for it in a build without the debug tools leaves it off.
    bool EditorDebugMode() const
    {
        return _editorDebugMode;
    }
    void SetEditorDebugMode(bool on);

    // Log calls, forwarded to the engine log of the same level only in debug mode. A context
    // names the object the message is about. The formats are composite formats ("{0}").
    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::GameObject& context);
    static void LogFormat(std::string_view format, std::initializer_list<NetFormat::Arg> args);
    static void LogFormat(const engine::GameObject& context, std::string_view format,
                          std::initializer_list<NetFormat::Arg> args);
    static void LogFormat(engine::Log::Level logType, LogOption logOptions, const engine::GameObject* context,
                          std::string_view format, std::initializer_list<NetFormat::Arg> args);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const engine::GameObject& context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const engine::GameObject& context);
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, const engine::GameObject& context);
    static void Assert(bool /*condition*/) {}

    // Rays and lines shown for durationTime seconds, only in debug mode.
    static void RayTracer(engine::Vector3 point, engine::Vector3 direction, float durationTime);
    static void RayTracer(engine::Vector3 point, engine::Vector3 direction, engine::Color color,
                          float durationTime);
    static void Line(engine::Vector3 start, engine::Vector3 end, float durationTime);
    static void Line(engine::Vector3 start, engine::Vector3 end, engine::Color color, float durationTime);

    // Queued shapes, kept whatever the mode (in a build with the debug tools).
    static void DrawSphere(engine::Vector3 position, float radius, bool isWire, float time);
    static void DrawSphere(engine::Vector3 position, float radius, engine::Color color, bool isWire,
                           float time);
    static void DrawCube(engine::Vector3 pivot, engine::Vector3 halfExtent, bool isWire, float time);

    // The drawing pass: every queued shape loses the frame time gathered since the last pass and
    // is drawn; those with time left go back to the queue. Runs at the end of each frame.
    void DrawGizmos();
    const std::vector<GizmoConfigure>& DrawnShapes() const
    {
        return _drawnShapes;
    }
    const std::vector<DebugLine>& Lines() const
    {
        return _lines;
    }
    std::size_t QueuedShapeCount() const
    {
        return _gizmoQueue.size();
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    static void Write(engine::Log::Level level, std::string_view message, const engine::GameObject* context);
    static void AddLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float durationTime);
    static void Enqueue(const GizmoConfigure& shape);

    static inline engine::Ref<EditorDebug> _instance;

    bool _editorDebugMode = false;
    std::deque<GizmoConfigure> _gizmoQueue;
    float _gizmoDeltaTime = 0.0f;
    std::vector<GizmoConfigure> _drawnShapes;
    std::vector<DebugLine> _lines;
};
