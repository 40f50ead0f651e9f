#include "flow/GameSceneSetup.h"

#include "battle/actors/PartnerConditionCacher.h"
#include "battle/presentation/BackgroundManager.h"
#include "battle/presentation/InputManager.h"
#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "flow/GuideManager.h"
#include "flow/QuestManager.h"
#include "flow/SceneUiLink.h"
#include "flow/ScriptRunner.h"
#include "player/Player.h"
#include "player/PlayerDailyQuest.h"
#include "player/PlayerEncyclopedia.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "player/SnapshotTimeFields.h"

GameSceneSetup::GameSceneSetup()
{
    _current = this;
}

GameSceneSetup::~GameSceneSetup()
{
    Teardown();
    if (_current == this)
        _current = nullptr;
}

void GameSceneSetup::Setup()
{
    if (_setUp)
        return;
    _setUp = true;
    // What the treasure, collection and daily-quest screens start when they are set up: the
    // bonuses count and the quests draw from the first frame.
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    owner.Treasure().Initialize();
    owner.Encyclopedia().Initialize();
    owner.DailyQuest().Initialize();
    if (_links.AutoSkill)
        Player::Data().SetAutoSkill(true);
    _timeFields = std::make_unique<SnapshotTimeFields>(owner);
    TimeManager::Instance().SetSaveFields([fields = _timeFields.get()] { return fields->WhileLoaded(); });

    // The scenery starts loading first, so the first stage finds it (the change waits for it).
    BackgroundManager::Instance();
    PartnerConditionCacher::FillAll();
    InputManager::Instance().SetFieldLink(_links.InputField);
    StageManager::SetLinks(_links.Stage);
    QuestManager& quests = QuestManager::Instance();
    quests.SetView(_links.QuestView);
    // The game scene from its first frame, online or not.
    quests.SetReadyCheck(
        []
        {
            const SnapshotDataProperty& data = Player::SnapshotDataProperty();
            return data.HasData() && data.HasModules();
        });
    StartGuide();
    // The game UI last: its panels take over from the stand-in views set above.
    if (_links.Ui)
        _links.Ui->EnableGameUI();
    StageManager::Instance().SetupStage(eContentsType::Normal, Player::Data().CurrentStageIndex());
    if (_links.AfterSetup)
        _links.AfterSetup();
}

void GameSceneSetup::StartGuide()
{
    if (_links.GuideButtons)
        GuideManager::SetButtons(_links.GuideButtons);
    if (_links.ScriptOverlay)
        ScriptRunner::SetOverlay(_links.ScriptOverlay);
    if (_links.Ui)
        _links.Ui->AttachTutorial();
    GuideManager::Instance();
}

void GameSceneSetup::Teardown()
{
    if (!_setUp)
        return;
    _setUp = false;
    if (StageManager::HasInstance())
        StageManager::SetLinks({});
    if (InputManager::HasInstance())
        InputManager::Instance().SetFieldLink(nullptr);
    if (QuestManager::HasInstance())
    {
        QuestManager::Instance().SetView(nullptr);
        QuestManager::Instance().SetReadyCheck({});
    }
    GuideManager::SetButtons(nullptr);
    ScriptRunner::SetOverlay(nullptr);
    PartnerConditionCacher::Reset();
    TimeManager::Instance().SetSaveFields({});
    _timeFields.reset();
}
