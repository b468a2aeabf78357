/*
 * Plays the floating texts of a run on pooled objects. Each Setup method calls Begin, which sets
 * the words and the start, launches the rise and opens a new sequence; the method then fills that
 * sequence with scaling, fading and waiting. Its completion calls ReturnToPool. The rise is a
 * separate tween, so OnDisable has to kill both.
 */
#include "game/play/MultiScore.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/core/DPPool.h"
#include "game/core/GP.h"
#include "game/entities/BaseEntity.h"
#include "game/entities/TowerController.h"

using engine::Vector3;

namespace {
// Position of the last entity on the tower, or the default plate position when there is no tower
// or it is empty.
Vector3 StackTop()
{
    BaseEntity* top = TowerController::inst ? TowerController::inst->GetLastEntityOnTower() : nullptr;
    return top ? top->transform()->position() : GP::defaultPosV3Plate;
}
} // namespace

void MultiScore::OnEnable()
{
    // The previous use faded the text and outline to transparent, so their colors are restored for
    // the next one.
    if (text) text->SetColor(engine::Color::white());
    if (outline) outline->SetEffectColor(kOutlineGrey);
}

void MultiScore::OnDisable()
{
    sequence_.Kill();
    sequence_ = engine::Sequence();
    // A popup sent back early (the pool emptied at once) must not rise on when it is used again.
    rise_.Kill();
}

void MultiScore::Begin(const std::string& words, bool needMoney, Vector3 start, float rise, float riseSeconds)
{
    if (imgMoney) imgMoney->gameObject()->SetActive(needMoney);
    if (text) text->SetText(words);
    transform()->SetPosition(start);
    rise_.Kill();
    // The local height is read after SetPosition, so the rise is measured from the new start and
    // not from where the last use ended.
    rise_ = engine::DOLocalMoveY(transform(), transform()->localPosition().y + rise, riseSeconds);
    sequence_.Kill();
    sequence_ = engine::Tweens::NewSequence();
}

void MultiScore::ScaleThenFade(float scale, float scaleSeconds, float textFade, float outlineFade, float hold)
{
    sequence_.Append(engine::DOScale(transform(), scale, scaleSeconds));
    if (text)
        sequence_.Append(engine::DOColor(text, GP::colorWhiteZero, textFade));
    else
        sequence_.AppendInterval(textFade);
    // Joined to the text's fade, so both begin together and the hold starts after the longer one.
    // A tower score lasts 0.2 + 0.5 + 1 = 1.7 s.
    if (outline) sequence_.Join(engine::DOColor(outline, GP::colorWhiteZero, outlineFade));
    sequence_.AppendInterval(hold).OnComplete([this] { ReturnToPool(); });
}

void MultiScore::SetupScoreAfterAddOnTower(int currentMulti, bool needMoney)
{
    Vector3 start = StackTop() + Vector3::up() * 20.f + Vector3::back() * 100.f;
    Begin("+" + std::to_string(currentMulti), needMoney, start, 40.f, 1.f);
    ScaleThenFade(0.85f, 0.2f, 0.5f, 0.3f, 1.f);
}

void MultiScore::SetupGoodText(const std::string& words, bool needMoney, Vector3 position, engine::Color color)
{
    Begin(words, needMoney, position + Vector3::up() * 20.f + Vector3::back() * 50.f, 40.f, 2.f);
    // Replaces the white from OnEnable, so it must come after the object is enabled.
    if (text) text->SetColor(color);
    ScaleThenFade(0.85f, 0.4f, 1.f, 0.6f, 2.f);
}

void MultiScore::SetupMoneyAfterClickSandwich(int money, bool needMoney, Vector3 position)
{
    Begin("+" + std::to_string(money), needMoney, position + Vector3::up() * 5.f, 20.f, 4.f);
    // The coin is faded to alpha 0 below and OnEnable does not touch it, so a reused popup needs
    // its color back.
    if (imgMoney) imgMoney->SetColor(engine::Color::white());
    // The moment the scaling (0.4 s) and the wait (2 s) are over. Inserting at 2.4 s makes coin,
    // text and outline start fading together.
    const float fadeAt = 0.4f + 2.f;
    sequence_.Append(engine::DOScale(transform(), 1.f, 0.4f)).AppendInterval(2.f);
    if (imgMoney) sequence_.Insert(fadeAt, engine::DOFade(imgMoney, 0.f, 0.2f));
    if (text)
        sequence_.Insert(fadeAt, engine::DOFade(text, 0.f, 0.25f));
    else
        sequence_.AppendInterval(0.25f);
    if (outline) sequence_.Insert(fadeAt, engine::DOFade(outline, 0.f, 0.2f));
    sequence_.AppendInterval(4.f).OnComplete([this] { ReturnToPool(); });
}

void MultiScore::ReturnToPool()
{
    // Dropped first, so an OnDisable during the despawn finds an empty sequence instead of killing
    // the one whose completion is running.
    sequence_ = engine::Sequence();
    DPPool::Despawn(gameObject());
}
