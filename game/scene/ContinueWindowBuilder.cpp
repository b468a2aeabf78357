/*
 * Builds the window that offers to continue a run and wires its parts into a GUIContinueModal.
 * SlidingWindow supplies the host, the tint, the fading group and the window frame, and this code
 * fills the frame with the score, a countdown ring around the video button, and a button to
 * decline. The host is switched on last, when the component has its references.
 */
#include "game/scene/ContinueWindowBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPictures.h"
#include "game/scene/KeyedText.h"
#include "game/scene/SlidingWindow.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/GUIContinueModal.h"

void ContinueWindowBuilder::Build(engine::Transform* canvas)
{
    SlidingWindow s = SlidingWindow::Build("GUIContinueModal", canvas, kWindowSize);
    const UiWindow& w = s.window;
    auto* window = s.host->AddComponent<GUIContinueModal>();
    window->ToAlphaGroup = s.group;
    window->tint = s.tint;
    KeyedText::On(w.title, "ContinueTitle");
    // The window's root is a separate object from the host that carries the component.
    window->panelContinueGame = w.root;
    engine::Transform* content = w.content->transform();
    window->textCompleted =
        UiKit::Label("TextCompleted", content, {UiAnchor::Top, {0.f, 0.f}, {800.f, 90.f}}, "", {52});
    window->textScore = UiKit::Label("TextScore", content, {UiAnchor::Top, {0.f, -100.f}, {800.f, 110.f}}, "", {88});
    window->imgTime = UiKit::Meter("Countdown", content, {UiAnchor::Center, {0.f, -110.f}, {400.f, 400.f}},
                                   {1.f, 0.604f, 0.18f, 1.f});
    // The ring picture with a radial fill turns the plain meter into a circular countdown, which
    // starts full.
    window->imgTime->SetSprite(engine::UiPictures::Get("ring"));
    window->imgTime->SetFillMethod(engine::FillMethod::Radial360);
    window->imgTime->SetFillAmount(1.f);
    // Shares the ring's centre: 240 inside 400 leaves 80 units on either side for the ring to
    // show.
    UiButton* video =
        UiKit::Button("BtnContinueGame", content, {UiAnchor::Center, {0.f, -110.f}, {240.f, 240.f}}, "buttonGreen");
    window->btnContinueGame = video;
    window->imgVideo =
        UiKit::Picture("Video", video->transform(), {UiAnchor::Center, {0.f, 0.f}, {140.f, 140.f}}, "video");
    // Made without a text, since the key attached below supplies it and yields the label the
    // window keeps.
    UiButton* decline = UiKit::TextButton("BtnNoThanks", w.buttonRow->transform(),
                                          {UiAnchor::Center, {0.f, 0.f}, {520.f, UiKit::kButtonHeight}}, "", "");
    window->btnNoThanks = decline;
    window->textNoThanks = KeyedText::Inside(decline, "NoThanks");
    s.host->SetActive(true);
}
