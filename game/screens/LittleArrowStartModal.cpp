/*
 * Each flight runs two sequences side by side: seq moves the arrow and fades it in, while fadeOut_
 * waits, fades it out and returns it to the pool. Disabling the arrow kills both, so neither goes
 * on driving a pooled object.
 */
#include "game/screens/LittleArrowStartModal.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/DPPool.h"
#include "game/core/GP.h"
#include "game/screens/LocalPlace.h"

void LittleArrowStartModal::OnEnable()
{
    if (img) img->SetColor(GP::colorWhiteZero);
}

void LittleArrowStartModal::OnDisable() { StopSequences(); }

void LittleArrowStartModal::StopSequences()
{
    seq.Kill();
    seq = engine::Sequence();
    fadeOut_.Kill();
    fadeOut_ = engine::Sequence();
}

void LittleArrowStartModal::Setup(float startOffset, float distance, float speed, float timeFlash)
{
    // With an offset of 60 and a distance of 120, a right arrow flies from 60 to 180 and a left
    // one from -60 to -180.
    float side = isLeft ? -1.f : 1.f;
    engine::Vector3 p = LocalPlace::Get(this);
    p.x += side * startOffset;
    LocalPlace::Set(this, p);
    // A right arrow is the left one mirrored.
    transform()->SetLocalEulerAngles(isLeft ? engine::Vector3::zero() : engine::Vector3{0.f, -180.f, 0.f});
    if (img && pictureLeft && pictureRight) img->SetSprite(isLeft ? pictureLeft : pictureRight);
    StopSequences();
    seq = engine::Tweens::NewSequence().Append(LocalPlace::MoveTo(this, {p.x + side * distance, p.y, p.z}, speed));
    if (img) seq.Join(engine::DOFade(img, 1.f, timeFlash));
    // At a speed of 0.9 the fade-out starts after 0.6 seconds.
    fadeOut_ = engine::Tweens::NewSequence().AppendInterval(speed / 1.5f);
    if (img) fadeOut_.Append(engine::DOFade(img, 0.f, timeFlash));
    fadeOut_.AppendCallback([this] {
        seq.Kill();
        ReturnToPool();
    });
}

void LittleArrowStartModal::ReturnToPool() { DPPool::Despawn(gameObject()); }
