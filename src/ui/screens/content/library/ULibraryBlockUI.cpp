/*
 * Draws one shelf block from its kind and from hit points it asks for through a callback, so the
 * block itself never decides damage. Initialize stores kind, place and callbacks, binds the
 * children, then draws; later changes reach the screen only through Redraw. A block at 0 hit
 * points stays active but loses its picture and its button.
 */
#include "ui/screens/content/library/ULibraryBlockUI.h"

#include "core/ClientConst.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/results/ResultAssets.h"

void ULibraryBlockUI::Initialize(eLibraryBlockType type, int line, int position, HPCallback hp,
                                 TapHandler tap)
{
    _blockType = type;
    _columnIndex = line;
    _rowIndex = position;
    GetRemainedHPFunc = std::move(hp);
    _tap = std::move(tap);
    // The fields above must be set first, because the binding runs InitializeByType, which picks
    // gauge and icon from the kind.
    UBaseSubUI::Initialize();
    Redraw();
}

void ULibraryBlockUI::InitReference()
{
    _blockButton = &Require<engine::ui::Button>("");
    _buttonImage = &Require<engine::ui::Image>("");
    _fillImage = &Require<engine::ui::Image>(kFill);
    // The fill's parent is the whole gauge, so switching it hides the frame along with the fill.
    _fillParentObj = &_fillImage->transform().parent()->gameObject();
    _blockButton->onClick.Add(
        [this]
        {
            if (_tap)
                _tap(_columnIndex, _rowIndex);
        });
    _isAlive = true;
    InitializeByType();
}

void ULibraryBlockUI::Enable()
{
    gameObject().SetActive(true);
}

void ULibraryBlockUI::Disable()
{
    gameObject().SetActive(false);
}

bool ULibraryBlockUI::IsClassBook() const
{
    return _blockType == eLibraryBlockType::BeginnerClassBook ||
           _blockType == eLibraryBlockType::MiddleClassBook ||
           _blockType == eLibraryBlockType::AdvancedClassBook;
}

void ULibraryBlockUI::InitializeByType()
{
    _fillParentObj->SetActive(IsClassBook());
    // A class book's full hit points are its enum value less 3, so a value of 5 would give 2. The
    // three books must therefore be numbered above 3, or the gauge would divide by zero or less.
    // Other kinds have 1.
    _maxHP = IsClassBook() ? static_cast<std::int64_t>(_blockType) - 3 : 1;
    if (_blockType == eLibraryBlockType::END)
        return;
    std::string icon;
    if (_blockType == eLibraryBlockType::VerticalBomb)
        icon = ResultAssets::AssetIcon(eAssetType::VerticalBomb);
    else if (_blockType == eLibraryBlockType::HorizontalBomb)
        icon = ResultAssets::AssetIcon(eAssetType::HorizonBomb);
    else if (const auto found = ClientConst::LibraryBlockSpritePath().find(_blockType);
             found != ClientConst::LibraryBlockSpritePath().end())
        icon = ResultAssets::Sprite(found->second);
    _buttonImage->SetSprite(icon);
}

void ULibraryBlockUI::Redraw()
{
    // END marks a cell without a block: it counts as broken and the callback isn't asked.
    if (_blockType == eLibraryBlockType::END)
    {
        _currentHP = 0;
        _isAlive = false;
        RedrawIcon();
        return;
    }
    RedrawState();
    RedrawIcon();
    if (IsClassBook())
        RedrawFillGauge();
}

void ULibraryBlockUI::RedrawState()
{
    // A missing callback reads as 0 hit points, which makes the block broken.
    _currentHP = GetRemainedHPFunc ? GetRemainedHPFunc(_columnIndex, _rowIndex) : 0;
    _isAlive = _currentHP > 0;
}

// The image's enabled flag serves as the last drawn state, so picture and button change together
// and only when the block breaks or comes back.
void ULibraryBlockUI::RedrawIcon()
{
    if (_isAlive && !_buttonImage->enabled())
    {
        _buttonImage->SetEnabled(true);
        _blockButton->SetInteractable(true);
    }
    else if (!_isAlive && _buttonImage->enabled())
    {
        _buttonImage->SetEnabled(false);
        _blockButton->SetInteractable(false);
    }
}

void ULibraryBlockUI::RedrawFillGauge()
{
    // The casts keep the fraction: 2 of 3 fills about 0.67, where integer division would give 0. A
    // broken book hides its gauge, and nothing here shows it again.
    if (_isAlive)
        _fillImage->SetFillAmount(static_cast<float>(_currentHP) / static_cast<float>(_maxHP));
    else if (_fillParentObj->activeSelf())
        _fillParentObj->SetActive(false);
}
