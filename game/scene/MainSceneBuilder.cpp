/*
 * Makes the main scene's objects in code, in a fixed order: art and physics settings, the shared
 * helpers and ads, cameras, progress, table, play controllers, screens, and the services last.
 * Objects find each other through static `inst` pointers as well as the links set here, so a step
 * that reads such a pointer has to follow the one that makes its object. Register only hands the
 * scene manager the build function and the preparation steps; nothing is built until the scene is
 * loaded.
 */
#include "game/scene/MainSceneBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdHelper.h"
#include "game/ads/AdsController.h"
#include "game/art/GameArt.h"
#include "game/core/UpdateManager.h"
#include "game/entities/BaseEntity.h"
#include "game/entities/EntityPrefabs.h"
#include "game/entities/PlayerController.h"
#include "game/entities/TableController.h"
#include "game/entities/TowerController.h"
#include "game/music/SoundController.h"
#include "game/play/CameraController.h"
#include "game/play/ControlManager.h"
#include "game/play/GUIUpStars.h"
#include "game/play/GameView.h"
#include "game/play/ScoreController.h"
#include "game/play/TouchController.h"
#include "game/play/TutorialController.h"
#include "game/progress/ContentCatalogue.h"
#include "game/progress/DownloadController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/scene/AdPanelBuilder.h"
#include "game/scene/ContinueWindowBuilder.h"
#include "game/scene/MainScenePreparation.h"
#include "game/scene/MenuBuilder.h"
#include "game/scene/NoticeBuilder.h"
#include "game/scene/OptionsWindowBuilder.h"
#include "game/scene/PauseWindowBuilder.h"
#include "game/scene/PopupBuilder.h"
#include "game/scene/ResultWindowBuilder.h"
#include "game/scene/SceneViewBuilder.h"
#include "game/scene/ServicesBuilder.h"
#include "game/scene/StarBarBuilder.h"
#include "game/scene/StartPromptBuilder.h"
#include "game/scene/TapPromptBuilder.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIContinueModal.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIMoney.h"
#include "game/screens/Helper.h"
#include "game/screens/LocalText.h"
#include "game/screens/MobileSafeArea.h"
#include "game/screens/SetCameraToCanvas.h"
#include "game/screens/SetSize.h"
#include "game/spawn/SpawnerController.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
GameObject* Make(const std::string& name, Transform* parent = nullptr) { return GameObject::Create(name, parent); }
} // namespace

void MainSceneBuilder::Register()
{
    // The content is read inside the build function, so it is loaded anew for each build and not
    // at registration.
    engine::SceneManager::RegisterScene(
        kSceneName, [](engine::Scene& scene) { Build(scene, SceneContent::Load()); }, MainScenePreparation::Steps);
}

void MainSceneBuilder::Build(engine::Scene&, const SceneContent& content)
{
    // The preparation steps register the art too; doing it here as well covers a call to Build
    // that had no preparation before it.
    GameArt::Register();
    // When the file isn't found, physics keeps the settings it already has.
    if (auto path = engine::Resources::Locate("physics.json")) engine::Physics::LoadSettingsFile(*path);
    BuildFrame(content);
    BuildCameras();
    BuildAudioAndProgress();
    BuildTable();
    BuildPlay();
    BuildScreens();
    ServicesBuilder::Build();
}

void MainSceneBuilder::BuildFrame(const SceneContent& content)
{
    UpdateManager::Single(); // the launch may have made it already
    GameObject* helper = Make("Helper");
    auto* h = helper->AddComponent<Helper>();
    SceneViewBuilder::FillPictures(*h);
    h->listFoodInfoInTypeTheme = content.themes;
    h->listAllView = content.views;
    // The first theme in the list is the starting one. An empty list leaves the helper's current
    // theme untouched.
    if (!content.themes.empty()) h->currentFoodInfoInTypeTheme = content.themes.front();
    Make("MainLogic")->AddComponent<MainLogic>();
    // A LocalText that already exists is kept, so there are not two of them after a launch that
    // made one earlier.
    if (!LocalText::inst) Make("LocalText")->AddComponent<LocalText>();
    BuildAds();
}

// The two ad objects have different lifetimes: AdHelper is made once and kept across scene loads,
// while AdsController is made again with each build of the scene. The check on the static instance
// is what stops a rebuilt scene from adding a second AdHelper.
void MainSceneBuilder::BuildAds()
{
    // The ad manager outlives the scene; start-up initialises it once the settings are read.
    if (!Quorvex::Utils::AdHelper::instance) {
        GameObject* ads = Make("AdHelper");
        ads->AddComponent<Quorvex::Utils::AdHelper>();
        engine::SceneManager::DontDestroyOnLoad(ads);
    }
    Make("AdsController")->AddComponent<AdsController>();
}

// Splits the scene between two cameras that must keep the same view. The front one is a child of
// the main one with no offset, so it follows every move, and both get the same field of view and
// clip planes. Change one camera's values alone and the food would no longer line up with the
// table.
void MainSceneBuilder::BuildCameras()
{
    GameObject* main = Make("Main Camera");
    main->SetTag("MainCamera");
    main->transform()->SetPosition({0.f, kCameraY, kCameraZ});
    auto* cam = main->AddComponent<engine::Camera>();
    cam->SetFieldOfView(kCameraFieldOfView);
    cam->SetClipPlanes(1.f, 3000.f);
    // The front camera draws the food's models over the rest of the scene (the table, the plate,
    // the backdrop), with only the depth cleared between them; the main camera draws the rest.
    constexpr int models = 1 << BaseEntity::kModelLayer;
    // This mask and the front camera's are exact opposites, so each layer is drawn by one camera
    // and no layer is drawn twice.
    cam->SetCullingMask(~models);
    GameObject* front = Make("Front Camera", main->transform());
    auto* frontCam = front->AddComponent<engine::Camera>();
    frontCam->SetFieldOfView(kCameraFieldOfView);
    frontCam->SetClipPlanes(1.f, 3000.f);
    // The higher depth makes this camera draw second. Its depth-only clear then keeps the picture
    // already drawn, but lets the models cover it even where the table is nearer.
    frontCam->SetDepth(1.f);
    frontCam->SetClearFlags(engine::CameraClearFlags::Depth);
    frontCam->SetCullingMask(models);
    auto* controller = main->AddComponent<CameraController>();
    controller->CameraMain = cam;
    controller->CameraFront = frontCam;
}

void MainSceneBuilder::BuildAudioAndProgress()
{
    Make("SoundController")->AddComponent<SoundController>();
    GameObject* progress = Make("PlayerInfoManager");
    auto* player = progress->AddComponent<PlayerInfoManager>();
    // The catalogue is applied before DownloadController joins the same object. If it can't be
    // loaded, the player info stays as it was made.
    if (auto catalogue = ContentCatalogue::Load()) catalogue->ApplyTo(*player);
    progress->AddComponent<DownloadController>();
}

// Trees differ only in name and x: height, depth, scale and model are shared. The position is
// local, so it is measured from the parent.
Transform* MainSceneBuilder::Tree(Transform* parent, const char* name, float x)
{
    GameObject* tree = Make(name, parent);
    tree->transform()->SetLocalPosition({x, 60.f, 160.f});
    tree->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    tree->AddComponent<engine::MeshRenderer>("tree");
    return tree->transform();
}

// Builds the table and fills in TableController's links. The model, plate places, plates and trees
// are children of the table's root and move with it, while PlayArea is a root object of its own
// and stays put when the table moves.
void MainSceneBuilder::BuildTable()
{
    GameObject* root = Make("Table");
    auto* table = root->AddComponent<TableController>();
    table->plateTemplate = EntityPrefabs::PlateTemplate();
    GameObject* model = Make("TableModel", root->transform());
    model->AddComponent<engine::MeshRenderer>("table");
    table->table = root->transform();
    table->parentPointOnTable = Make("PointsOnTable", root->transform())->transform();
    // Two rows of plate places across the table top, front row first.
    for (int i = 0; i < kTablePlaces; ++i) {
        auto* point = Make("Point" + std::to_string(i), table->parentPointOnTable);
        // The remainder gives the column and the whole division the row. Place 10 is column 2, row
        // 1, so it lands at x = -140 + 80 = -60 and z = 40 + 70 = 110. Columns run from -140 to
        // 140, centred on the table, and 16 places fill both rows exactly; more would start a
        // third row at z = 180.
        float col = static_cast<float>(i % 8), row = static_cast<float>(i / 8);
        point->transform()->SetLocalPosition({-140.f + 40.f * col, 21.f, 40.f + 70.f * row});
    }
    table->parentForPlates = Make("Plates", root->transform())->transform();
    table->parentForEntity = Make("PlayArea")->transform();
    Transform* trees = Make("Trees", root->transform())->transform();
    // The common parent lets the controller handle all three trees together, while the three links
    // below reach each one alone.
    table->tree = trees;
    // One tree stands on the left at -170; the other two are on the right, only 20 units apart.
    table->treeSNDW = Tree(trees, "TreeSNDW", -170.f)->gameObject();
    table->treeSUSHI = Tree(trees, "TreeSUSHI", 170.f)->gameObject();
    table->treeFRUIT = Tree(trees, "TreeFRUIT", 150.f)->gameObject();
}

void MainSceneBuilder::BuildPlay()
{
    GameObject* spawnerGo = Make("SpawnerController");
    auto* spawner = spawnerGo->AddComponent<SpawnerController>();
    spawner->baseEntityTemplate = EntityPrefabs::Entity();
    // Entities get a root object of their own, apart from the spawner, so moving the spawner
    // doesn't carry them along. The height marker below is the spawner's child and does move with
    // it.
    spawner->parentEntity = Make("Entities")->transform();
    spawner->test = Make("SpawnHeightMarker", spawnerGo->transform())->transform();
    Make("TowerController")->AddComponent<TowerController>();
    Make("PlayerController")->AddComponent<PlayerController>();
    Make("ControlManager")->AddComponent<ControlManager>();
    Make("TouchController")->AddComponent<TouchController>();
    Make("ScoreController")->AddComponent<ScoreController>();
    Make("TutorialController")->AddComponent<TutorialController>();
}

// Order matters here. GameView comes first because the background and SetSize are attached through
// its `inst`. The star bar is built before the safe-area step and the menu, which both look it up
// through GUIUpStars. Builders that are given the canvas also add to it in turn, and later
// siblings are drawn over earlier ones, so moving a call can change which window lies on top.
void MainSceneBuilder::BuildScreens()
{
    Make("GameView")->AddComponent<GameView>();
    SceneViewBuilder::BuildBackground(GameView::inst);
    UiKit::EventSystem();
    engine::Transform* canvas = UiKit::ScreenCanvas("Canvas");
    canvas->gameObject()->AddComponent<SetCameraToCanvas>();
    // With no background transform there is nothing to resize, so the component is left out.
    if (GameView::inst && GameView::inst->transformBackground) {
        auto* size = GameView::inst->transformBackground->gameObject()->AddComponent<SetSize>();
        size->transformBackground = GameView::inst->transformBackground.get();
    }
    StarBarBuilder::Build(canvas);
    // The top bar moves below a cut-out.
    if (GUIUpStars::inst && GUIUpStars::inst->viewBlockStars)
        GUIUpStars::inst->viewBlockStars->gameObject()->AddComponent<MobileSafeArea>()->SaveAreaVetical = -80.f;
    TapPromptBuilder::Build(canvas);
    PopupBuilder::Build();
    AdPanelBuilder::Build();
    // Has to exist before MenuBuilder::Build, which stores its panel, buttons and card pool in
    // GUIMainMenu::inst and stops after an empty panel when that is null.
    Make("GUIMainMenu")->AddComponent<GUIMainMenu>();
    Make("AndroidBackButton")->AddComponent<AndroidBackButton>();
    MenuBuilder::Build(canvas);
    StartPromptBuilder::Build(canvas);
    ContinueWindowBuilder::Build(canvas);
    PauseWindowBuilder::Build(canvas);
    ResultWindowBuilder::Build(canvas);
    OptionsWindowBuilder::Build(canvas, OptionsWindowBuilder::PrivacyPolicyUrl());
    NoticeBuilder::Build(canvas);
}
