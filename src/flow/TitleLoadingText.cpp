/*
 * Keeps the loading step and its counts, and rewrites the whole label whenever either is reported,
 * so the text depends on the stored values alone.
 */
#include "flow/TitleLoadingText.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

void TitleLoadingText::Show()
{
    gameObject().SetActive(true);
    Write();
}

void TitleLoadingText::Hide()
{
    gameObject().SetActive(false);
}

void TitleLoadingText::OnState(AddressablesSystem::eState state)
{
    _state = state;
    // Counts belong to one step, so a new step must not show the old ones.
    _done = _total = 0;
    Write();
}

void TitleLoadingText::OnProgress(int done, int total)
{
    _done = done;
    _total = total;
    Write();
}

void TitleLoadingText::Write()
{
    auto* label = gameObject().GetComponentInChildren<engine::ui::Label>(true);
    if (!label)
        return;
    const int step = static_cast<int>(_state);
    // Step 3 with 2 of 10 done reads "Loading 3 (2/10)"; with a total of 0 it reads "Loading 3".
    label->SetText(_total > 0 ? fmt::format("Loading {} ({}/{})", step, _done, _total)
                              : fmt::format("Loading {}", step));
}
