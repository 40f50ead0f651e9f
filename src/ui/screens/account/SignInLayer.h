#pragma once

#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/account/SelectAccountLayer.h"

// The sign-in layer of the options panel: whether the game is tied to a game-services account,
// the button that ties a guest to one (the link runs on the network manager, so closing the panel
// cannot cut it short), the account choice when both saves exist, and the delete-account button.
class SignInLayer : public UBaseSubUI
{
public:
    static constexpr const char* kTitle = "Text_Title";
    static constexpr const char* kDescribe = "Text_Describe";
    static constexpr const char* kGoogle = "Btn_Google";
    static constexpr const char* kApple = "Btn_Apple";
    static constexpr const char* kRemove = "Btn_RemoveAccount";
    static constexpr const char* kConnected = "Img_Connected";
    static constexpr const char* kSelectAccount = "SelectAccountLayer";
    static constexpr const char* kExit = "Btn_Exit";

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    void DrawState();
    SelectAccountLayer& SelectAccount() const { return *_selectAccountLayer; }

protected:
    void OnRefresh() override;

private:
    void OnClickSignIn();
    void OnSelectSignEventCallback(SelectAccountLayer::eSelectTarget target);

    SelectAccountLayer* _selectAccountLayer = nullptr;
    engine::Connection _linkEnds;
};
