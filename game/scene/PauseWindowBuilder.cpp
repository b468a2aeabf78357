/*
 * Builds the pause window and hands its parts to a GUIModalPause component on a separate host,
 * which stays inactive until the fields are set. The two answer buttons are assigned crosswise,
 * because the layout's first button is the one that continues the song. A cross in the corner is
 * added by hand as a third button.
 */
#include "game/scene/PauseWindowBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/KeyedText.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/GUIModalPause.h"
#include "game/screens/LocalText.h"

void PauseWindowBuilder::Build(engine::Transform* canvas)
{
    engine::GameObject* host = engine::GameObject::Create("GUIModalPause", canvas);
    host->SetActive(false);
    auto* pause = host->AddComponent<GUIModalPause>();
    UiWindow w = UiKit::Window("ViewBlockPause", canvas, kWindowSize, "");
    KeyedText::On(w.title, "Paused");
    pause->viewBlockPause = w.root;
    pause->FadeWindow = w.group;
    pause->MainBox = w.box->transform();
    KeyedText::On(
        UiKit::Label("Question", w.content->transform(), {UiAnchor::Center, {0.f, 0.f}, {760.f, 200.f}}, "", {52}),
        "LeaveRun");
    // The variables are named by place in the layout, not by text: `yes` is the first button and
    // reads "No", `no` is the second and reads "Yes".
    auto [yes, no] = UiKit::WindowButtons(w, LocalText::Get("No"), nullptr, LocalText::Get("Yes"), nullptr);
    // Going on is the main action; leaving is the grey one.
    pause->btnNo = yes;
    // Swapping these two assignments would make the button that reads "No" leave the run.
    pause->btnYes = no;
    KeyedText::Inside(yes, "No");
    KeyedText::Inside(no, "Yes");
    UiButton* close = UiKit::Button("BtnClose", w.box->transform(),
                                    {UiAnchor::TopRight, {-24.f, -24.f}, {120.f, 120.f}}, "buttonGrey");
    UiLabelStyle cross{64};
    // The label gets an empty place because stretching it over the button sets its rectangle
    // anyway.
    UiKit::Stretch(*UiKit::Label("Cross", close->transform(), {}, "X", cross)->rectTransform());
    pause->btnClose = close;
    host->SetActive(true);
}
