#pragma once

#include "engine/Event.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/account/SnapshotDataViewerReference.h"

#include <memory>
#include <optional>

class SnapshotData;

// The account choice: the save being played and the save found for the linked account, side by
// side. No card is chosen at first; Select asks once more, naming the stage and combat power of
// the save that would be given up, before the choice is made. The choice is answered however the
// layer goes away: anything but Select is a Cancel.
class SelectAccountLayer : public UBaseSubUI
{
public:
    enum class eSelectTarget : std::int32_t
    {
        None = 0,
        Current = 1,
        Load = 2,
    };

    static constexpr const char* kTitle = "Image_Title/Text";
    static constexpr const char* kDescribe = "Image_Describe/Text";
    static constexpr const char* kCancel = "Btn_Cancel";
    static constexpr const char* kSelect = "Btn_Select";
    static constexpr const char* kCurrent = "CurrentData";
    static constexpr const char* kLoad = "LoadData";
    static constexpr const char* kConfirm = "ConfirmLayer";
    static constexpr const char* kConfirmText = "ConfirmLayer/Text_Confirm";
    static constexpr const char* kConfirmYes = "ConfirmLayer/Btn_Yes";
    static constexpr const char* kConfirmNo = "ConfirmLayer/Btn_No";
    static constexpr std::int32_t kGiveUpKey = 39505;

    // Raised with the choice (None for Cancel).
    engine::Event<eSelectTarget> OnSelectSignEvent;

    void InitReference() override;
    // Shows the found save (a document of the linked account) beside the current one.
    void ViewProvider(eSignProvider provider, const SnapshotData& found);
    void Enable() override;
    void Disable() override;
    eSelectTarget Target() const { return _selectTarget; }

protected:
    void OnRefresh() override;

private:
    void SetTarget(eSelectTarget target);
    void OnClickSelect();
    // Raises the choice once per showing.
    void Answer(eSelectTarget target);
    // Answers, then closes the main panel.
    void Choose(eSelectTarget target);

    std::optional<SnapshotDataViewerReference> _currentViewer;
    std::optional<SnapshotDataViewerReference> _loadViewer;
    // The found save's stage and power, for the question before giving it up.
    std::string _foundStage;
    double _foundPower = 0.0;
    bool _isTimeFlowBefore = false;
    // Shown and not answered yet.
    bool _asking = false;
    eSelectTarget _selectTarget = eSelectTarget::None;
};
