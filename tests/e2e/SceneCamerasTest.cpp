#include <gtest/gtest.h>

#include <string>

#include "MainSceneWindow.h"
#include "PictureProbe.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/entities/BaseEntity.h"

using namespace engine;

namespace {

// A model standing upright `distance` in front of the main camera, turned to face it.
GameObject* Facing(const std::string& model, float distance, float scale, int layer)
{
    const Transform* eye = Camera::main()->transform();
    GameObject* go = GameObject::Create(model);
    go->SetLayer(layer);
    go->transform()->SetPosition(eye->position() + eye->forward() * distance);
    go->transform()->SetEulerAngles({-90.f, 0.f, 0.f});
    go->transform()->SetLocalScale(Vector3::one() * scale);
    go->AddComponent<MeshRenderer>(model);
    return go;
}

} // namespace

// The scene's cameras: the food's models come over the rest of the world, so a piece further away
// than the plate in the same line of sight is still drawn over it.
TEST(SceneCameras, AFoodModelIsDrawnOverThePlateInFrontOfIt)
{
    Engine eng;
    std::string error;
    auto platform = OpenMainScene(eng, 360, 640, &error);
    ASSERT_NE(platform, nullptr) << error;
    for (Canvas* canvas : Canvas::all()) canvas->gameObject()->SetActive(false);
    GameObject* plate = Facing("plate", 160.f, 3.f, 0);
    GameObject* piece = Facing("sndwBread", 320.f, 3.f, BaseEntity::kModelLayer);
    const Vector2 middle{180.f, 320.f};
    auto shot = [&](bool plateShown, bool pieceShown) {
        plate->SetActive(plateShown);
        piece->SetActive(pieceShown);
        platform->Run(1);
        return platform->Capture();
    };
    const Bitmap plateAlone = shot(true, false), pieceAlone = shot(false, true), both = shot(true, true);
    std::string saveError;
    EXPECT_TRUE(PngFile::Save(both, PictureProbe::PicturesDir() + "/cameras-piece-over-plate.png", &saveError))
        << saveError;
    const Bitmap::Pixel atPlate = PictureProbe(plateAlone).At(middle), atPiece = PictureProbe(pieceAlone).At(middle);
    ASSERT_FALSE(PictureProbe::Near(atPlate, atPiece, 24)) << "the two models look alike there";
    EXPECT_TRUE(PictureProbe::Near(PictureProbe(both).At(middle), atPiece, 4));
}
