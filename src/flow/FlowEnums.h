#pragma once

#include <cstdint>

// Sign-in and cloud-data state; the title and the sign-in screen wait on it.
enum class eLoginState : std::int32_t
{
    Standby = 0,
    LogIn = 1,
    Progress = 2,
    Failed = 3,
    Connect = 4,
};

// Why the last save load failed.
enum class eNetworkExceptionCode : std::int32_t
{
    Canceled = 0,
    Faulted = 1,
    NotExist = 2,
    // The save is dated later than the device clock allows.
    OverTime = 3,
    // The load did not end within its time-out.
    TimedOut = 4,
};

// Accounts linked to the current user (bits).
enum class eSignProvider : std::int32_t
{
    None = 0,
    Google = 1,
    Apple = 2,
};

enum class eToastLength : std::int32_t
{
    Short = 0,
    Long = 1,
};

// What the player picked when the linked account already has a save of its own.
enum class eLinkChoice : std::int32_t
{
    KeepCurrent = 0,
    LoadOther = 1,
    Cancel = 2,
};

// The scenes of the boot chain and the game, by name.
enum class eScene : std::int32_t
{
    LogoScene = 0,
    TitleScene = 1,
    GameScene = 2,
    OpeningScene = 3,
};

constexpr const char* SceneName(eScene scene)
{
    switch (scene)
    {
    case eScene::LogoScene:
        return "LogoScene";
    case eScene::TitleScene:
        return "TitleScene";
    case eScene::GameScene:
        return "GameScene";
    case eScene::OpeningScene:
        return "OpeningScene";
    }
    return "";
}
