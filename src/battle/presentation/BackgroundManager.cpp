/*
 * Keeps two background segments around the camera and moves them like a conveyor belt.
 * OnInitialize starts a coroutine that copies each loaded segment, hidden, into a list per
 * background and puts its list position into a matching queue. SetBackground needs that load to
 * have finished; it shuffles the queue and shows two segments. Update then compares the camera's x
 * with the pivot and either brings the next segment from the queue or steps back. The pivot is the
 * left edge of the segment ahead, and the other segment lies 36 units to its left.
 */
#include "battle/presentation/BackgroundManager.h"

#include "battle/presentation/CameraManager.h"
#include "core/AddressablesSystem.h"
#include "core/ClientConst.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/Transform.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{

constexpr const char* kBackgroundLabel = "Background";

// The names of the backgrounds, in the enumeration's order.
const std::vector<std::string>& BackgroundNames()
{
    static const std::vector<std::string> names = []
    {
        // Names are stored by enumeration value, whatever order the table lists them in; a value
        // without a name keeps an empty string.
        std::vector<std::string> byValue(static_cast<std::size_t>(eBackground::End));
        for (const auto& [name, type] : ClientConst::StringToBackgroundType())
            if (type != eBackground::End)
                byValue[static_cast<std::size_t>(type)] = name;
        return byValue;
    }();
    return names;
}

const std::string& BackgroundName(eBackground type)
{
    static const std::string none = "End";
    const auto position = static_cast<std::size_t>(type);
    return position < BackgroundNames().size() ? BackgroundNames()[position] : none;
}

// The first background, in the enumeration's order, whose name the template's name contains.
bool FindBackgroundOf(const std::string& templateName, eBackground& found)
{
    const std::vector<std::string>& names = BackgroundNames();
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // An empty name is contained in every string and would match each template, so it is
        // skipped. The first hit wins, so where one name contains another the enumeration's order
        // decides.
        if (!names[i].empty() && templateName.find(names[i]) != std::string::npos)
        {
            found = static_cast<eBackground>(i);
            return true;
        }
    }
    return false;
}

} // namespace

void BackgroundManager::OnInitialize()
{
    DataManager::Addressables().State(AddressablesSystem::eState::Background);
    _backGroundContainer.clear();
    _backGroundQueue.clear();
    const OrthographicCamera* camera = CameraManager::Instance().Camera();
    // With the factor -0.5 a camera size of 10 gives an offset of -5, and Update, which subtracts
    // it, looks 5 units to the right of the camera's centre. It is read once here, so a later
    // change of size does not alter it.
    _offset = (camera ? camera->orthographicSize : 0.0f) * _cameraSize;
    StartCoroutine(IELoad(), "BackgroundManager.IELoad");
}

engine::Routine BackgroundManager::IELoad()
{
    auto list = DataManager::Addressables().LoadStreamingAseetList<Background>(kBackgroundLabel);
    if (!list)
    {
        // The label is loaded once; someone else asked for it first.
        engine::Log::Error("BackgroundManager: the label \"{}\" was already loaded elsewhere",
                           kBackgroundLabel);
        // Set on failure too: the flag says that loading has ended, not that there are segments.
        IsLoad = true;
        co_return;
    }
    // Waiting for the load itself rather than for a non-empty list, so an empty label cannot hold
    // the start-up forever.
    if (list->AsyncOperation)
        co_await list->AsyncOperation;
    if (list->LoadActor.empty())
        engine::Log::Error("BackgroundManager: the label \"{}\" holds no background segment",
                           kBackgroundLabel);

    for (const engine::Ref<Background>& loaded : list->LoadActor)
    {
        const Background* prototype = loaded.Get();
        eBackground type = eBackground::End;
        if (!prototype || !FindBackgroundOf(prototype->gameObject().name(), type))
            continue;
        engine::GameObject& copy = engine::Template::Instantiate(prototype->gameObject(), &transform());
        copy.SetActive(false);
        std::vector<engine::Ref<Background>>& segments = _backGroundContainer[type];
        // Pushed before the segment is appended, so the size is the index it is about to get: the
        // first copy queues 0, the second 1.
        _backGroundQueue[type].Push(static_cast<std::int32_t>(segments.size()));
        segments.emplace_back(copy.GetComponent<Background>());
    }
    IsLoad = true;
}

void BackgroundManager::SetIsActive(bool active)
{
    _isActive = active;
    if (active)
        return;
    if (Background* previous = _prevBG.Get())
        previous->gameObject().SetActive(false);
    if (Background* current = _currentBG.Get())
        current->gameObject().SetActive(false);
}

void BackgroundManager::SetBackground(eBackground type)
{
    SetIsActive(false);
    _isActive = true;
    // One segment left of the start, because ShowNextSegment adds 36 before it places anything:
    // the two calls below use the edges 0 and 36 and leave the pivot at 36.
    _currentPivot = -SegmentLength;
    _currentBackground = type;

    const auto queue = _backGroundQueue.find(type);
    if (queue == _backGroundQueue.end() || queue->second.Empty())
    {
        engine::Log::Error("BackgroundManager: no segment of background {} was loaded", BackgroundName(type));
        return;
    }
    // A fresh order: every position gets a random key, and the queue is rebuilt by the keys (equal
    // keys keep their order).
    engine::Random random;
    _shuffled.clear();
    while (!queue->second.Empty())
        _shuffled.push_back({random.Range(0, 2147483647), _shuffled.size(), queue->second.Pop()});
    std::sort(_shuffled.begin(), _shuffled.end(),
              [](const Shuffled& a, const Shuffled& b)
              { return a.key != b.key ? a.key < b.key : a.order < b.order; });
    for (const Shuffled& entry : _shuffled)
        queue->second.Push(entry.position);

    // The first call turns the old background's segment into the previous one, and the second
    // pushes it out, so both references then belong to the new background.
    ShowNextSegment();
    ShowNextSegment();
}

std::vector<Background*> BackgroundManager::Segments(eBackground type) const
{
    std::vector<Background*> segments;
    if (const auto found = _backGroundContainer.find(type); found != _backGroundContainer.end())
        for (const auto& segment : found->second)
            segments.push_back(segment.Get());
    return segments;
}

void BackgroundManager::Update()
{
    if (!_isActive || !_currentBG)
        return;
    const OrthographicCamera* camera = CameraManager::Instance().Camera();
    if (!camera)
        return;
    const float ahead = camera->transform().position().x - _offset;
    // With the pivot at 36 the left edges are 0 and 36. When the looked-at x passes 36, the
    // segment at 0 is hidden and the next one goes to 72; when it falls below 0, StepBack moves
    // the segment at 36 to -36. In between nothing moves.
    if (ahead >= static_cast<float>(_currentPivot))
    {
        if (Background* previous = _prevBG.Get())
            previous->gameObject().SetActive(false);
        ShowNextSegment();
    }
    if (ahead <= static_cast<float>(_currentPivot - SegmentLength))
        StepBack();
}

void BackgroundManager::ShowNextSegment()
{
    const auto queue = _backGroundQueue.find(_currentBackground);
    if (queue == _backGroundQueue.end() || queue->second.Empty())
        return;
    _currentPivot += SegmentLength;
    const std::int32_t position = queue->second.Pop();
    // Pushed back at once, so the queue rotates and never runs empty: 2, 0, 1 becomes 0, 1, 2.
    queue->second.Push(position);
    Background* segment = _backGroundContainer[_currentBackground][static_cast<std::size_t>(position)].Get();
    if (!segment)
        return;
    Place(*segment, _currentPivot);
    // The segment ahead draws over the one behind, whose end its long start covers: hiding the one
    // behind then changes nothing on screen.
    segment->transform().SetAsLastSibling();
    segment->gameObject().SetActive(true);
    segment->SetDynamicOrders();
    // The old current segment must be saved before it is replaced; it stays visible as the one
    // behind until Update hides it.
    _prevBG = _currentBG;
    _currentBG = segment;
}

void BackgroundManager::StepBack()
{
    _currentPivot -= SegmentLength;
    if (Background* current = _currentBG.Get())
    {
        // The pivot has already moved back, so this is two segments left of where the object
        // stood: as the pivot goes from 36 to 0, the object goes from 36 to -36.
        Place(*current, _currentPivot - SegmentLength);
        current->SetDynamicOrders();
    }
    std::swap(_currentBG, _prevBG);
    // After the swap this is the segment at the pivot, which has to draw over the one behind.
    if (Background* ahead = _currentBG.Get())
        ahead->transform().SetAsLastSibling();
}

void BackgroundManager::Place(Background& segment, int leftEdge)
{
    const engine::Vector3 offset = ClientConst::BackgroudnOffset();
    // The offset is added only here, so the pivot itself stays a multiple of 36.
    segment.transform().SetPosition({static_cast<float>(leftEdge) + offset.x, offset.y, offset.z});
}
