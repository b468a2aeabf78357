/*
 * Gathers the registration of all food models, props and interface pictures behind one call that
 * does its work only the first time.
 */
#include "game/art/GameArt.h"

#include "engine/render/ModelLibrary.h"
#include "game/art/InterfacePictures.h"
#include "game/art/models/BurgerModels.h"
#include "game/art/models/CakeModels.h"
#include "game/art/models/FruitModels.h"
#include "game/art/models/PropModels.h"
#include "game/art/models/SandwichModels.h"
#include "game/art/models/SushiModels.h"

void GameArt::Register()
{
    // Registering a model again would free the one mesh renderers already show.
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call that comes while registration is still running returns
    // at once.
    registered = true;
    engine::ModelLibrary& models = engine::ModelLibrary::Default();
    SandwichModels::Register(models);
    BurgerModels::Register(models);
    SushiModels::Register(models);
    FruitModels::Register(models);
    CakeModels::Register(models);
    PropModels::Register(models);
    InterfacePictures::Register();
}
