/*
 * Sends diagnostics to the engine log and keeps timed debug shapes and lines for others to read.
 * The static calls find the placed component through _instance, which Awake sets and OnDestroy
 * clears; without one they do nothing. Messages and lines are dropped unless debug mode is on,
 * while shapes need just the debug build and an instance. Update gathers frame time, and the pass
 * in LateUpdate takes that time off each shape and line, then sets it back to zero.
 */
#include "core/EditorDebug.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>
#include <fmt/format.h>

EditorDebug* EditorDebug::Instance()
{
    return _instance.Get();
}

bool EditorDebug::IsDebugMode()
{
    // Decided at compile time, so without the debug tools every log call and line stops here
    // whatever the instance holds.
    if constexpr (!DebugToolsBuilt)
        return false;
    const EditorDebug* instance = Instance();
    return instance && instance->_editorDebugMode;
}

void EditorDebug::SetEditorDebugMode(bool on)
{
    _editorDebugMode = DebugToolsBuilt && on;
}

void EditorDebug::Log(std::string_view message)
{
    Write(engine::Log::Level::Info, message, nullptr);
}

void EditorDebug::Log(std::string_view message, const engine::GameObject& context)
{
    Write(engine::Log::Level::Info, message, &context);
}

void EditorDebug::LogFormat(std::string_view format, std::initializer_list<NetFormat::Arg> args)
{
    LogFormat(engine::Log::Level::Info, LogOption::None, nullptr, format, args);
}

void EditorDebug::LogFormat(const engine::GameObject& context, std::string_view format,
                            std::initializer_list<NetFormat::Arg> args)
{
    LogFormat(engine::Log::Level::Info, LogOption::None, &context, format, args);
}

void EditorDebug::LogFormat(engine::Log::Level logType, LogOption /*logOptions*/,
                            const engine::GameObject* context, std::string_view format,
                            std::initializer_list<NetFormat::Arg> args)
{
    // Checked here as well as in Write, so that no text is composed while debug mode is off.
    if (!IsDebugMode())
        return;
    try
    {
        // Composing inside the try block lets a bad format end as an error entry with the same
        // context; exceptions of other types still reach the caller.
        Write(logType, NetFormat::Composite(format, args), context);
    }
    catch (const std::invalid_argument& error)
    {
        // A broken diagnostic must not take the caller down with it.
        Write(engine::Log::Level::Error, fmt::format("bad log format: {}", error.what()), context);
    }
}

void EditorDebug::LogWarning(std::string_view message)
{
    Write(engine::Log::Level::Warning, message, nullptr);
}

void EditorDebug::LogWarning(std::string_view message, const engine::GameObject& context)
{
    Write(engine::Log::Level::Warning, message, &context);
}

void EditorDebug::LogError(std::string_view message)
{
    Write(engine::Log::Level::Error, message, nullptr);
}

void EditorDebug::LogError(std::string_view message, const engine::GameObject& context)
{
    Write(engine::Log::Level::Error, message, &context);
}

void EditorDebug::LogException(const std::exception& exception)
{
    Write(engine::Log::Level::Error, exception.what(), nullptr);
}

void EditorDebug::LogException(const std::exception& exception, const engine::GameObject& context)
{
    Write(engine::Log::Level::Error, exception.what(), &context);
}

void EditorDebug::RayTracer(engine::Vector3 point, engine::Vector3 direction, float durationTime)
{
    // The direction is used at its full length, so it also sets how long the ray is: from (1, 0,
    // 0) along (0, 0, 5) it ends at (1, 0, 5).
    AddLine(point, point + direction, DefaultColor, durationTime);
}

void EditorDebug::RayTracer(engine::Vector3 point, engine::Vector3 direction, engine::Color color,
                            float durationTime)
{
    AddLine(point, point + direction, color, durationTime);
}

void EditorDebug::Line(engine::Vector3 start, engine::Vector3 end, float durationTime)
{
    AddLine(start, end, DefaultColor, durationTime);
}

void EditorDebug::Line(engine::Vector3 start, engine::Vector3 end, engine::Color color, float durationTime)
{
    AddLine(start, end, color, durationTime);
}

void EditorDebug::DrawSphere(engine::Vector3 position, float radius, bool isWire, float time)
{
    DrawSphere(position, radius, DefaultColor, isWire, time);
}

void EditorDebug::DrawSphere(engine::Vector3 position, float radius, engine::Color color, bool isWire,
                             float time)
{
    // HalfExtents keeps its default here, as Radius does for a cube, so a reader must look at
    // GizmoMeshType to know which size applies.
    GizmoConfigure shape;
    shape.GizmoMeshType = eGizmoMeshType::Sphere;
    shape.Position = position;
    shape.Radius = radius;
    shape.Color = color;
    shape.IsWire = isWire;
    shape.Time = time;
    Enqueue(shape);
}

void EditorDebug::DrawCube(engine::Vector3 pivot, engine::Vector3 halfExtent, bool isWire, float time)
{
    GizmoConfigure shape;
    shape.GizmoMeshType = eGizmoMeshType::Cube;
    shape.Position = pivot;
    shape.HalfExtents = halfExtent;
    shape.Color = DefaultColor;
    shape.IsWire = isWire;
    shape.Time = time;
    Enqueue(shape);
}

void EditorDebug::DrawGizmos()
{
    // DrawnShapes holds the result of one pass, so a reader must fetch it before the next pass
    // replaces it.
    _drawnShapes.clear();
    // The count is fixed before the loop because shapes with time left go back to the end of the
    // same queue; testing for an empty queue instead would age them again and again within one
    // pass.
    const std::size_t count = _gizmoQueue.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        GizmoConfigure shape = _gizmoQueue.front();
        _gizmoQueue.pop_front();
        shape.Time -= _gizmoDeltaTime;
        // Stored before the time check, so a shape appears in at least one pass even with a time
        // of 0. With frames of 0.02 seconds, a shape of 0.03 is drawn with 0.01 left, queued
        // again, drawn once more at -0.01 and then dropped.
        _drawnShapes.push_back(shape);
        if (shape.Time > 0.0f)
            _gizmoQueue.push_back(shape);
    }
    for (DebugLine& line : _lines)
        line.Time -= _gizmoDeltaTime;
    // Unlike shapes, lines whose time has run out are gone from Lines() as soon as the pass ends.
    std::erase_if(_lines, [](const DebugLine& line) { return line.Time <= 0.0f; });
    // Cleared after both shapes and lines have used it; otherwise the next pass would take the
    // same time off again.
    _gizmoDeltaTime = 0.0f;
}

void EditorDebug::Awake()
{
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // The latest instance to awake takes over from an earlier one.
    _instance = this;
}

void EditorDebug::OnDestroy()
{
    // An older instance that is destroyed after being replaced must not clear the reference to its
    // successor.
    if (_instance.Get() == this)
        _instance.Reset();
}

void EditorDebug::Update()
{
    // Added up rather than assigned, so that time from several updates between two passes is not
    // lost.
    _gizmoDeltaTime += engine::Time::deltaTime();
}

void EditorDebug::LateUpdate()
{
    if constexpr (DebugToolsBuilt)
        DrawGizmos();
}

void EditorDebug::Write(engine::Log::Level level, std::string_view message, const engine::GameObject* context)
{
    if (!IsDebugMode())
        return;
    // The object's name follows the message in brackets: "saved" about an object named Hero is
    // logged as "saved (Hero)".
    if (context)
        engine::Log::Write(level, fmt::format("{} ({})", message, context->name()));
    else
        engine::Log::Write(level, message);
}

void EditorDebug::AddLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float durationTime)
{
    EditorDebug* instance = Instance();
    if (!instance || !IsDebugMode())
        return;
    instance->_lines.push_back(DebugLine{start, end, color, durationTime});
}

void EditorDebug::Enqueue(const GizmoConfigure& shape)
{
    EditorDebug* instance = Instance();
    // Debug mode is not asked for here, so shapes queued while it is off are still aged and drawn.
    if (!DebugToolsBuilt || !instance)
        return;
    instance->_gizmoQueue.push_back(shape);
}
