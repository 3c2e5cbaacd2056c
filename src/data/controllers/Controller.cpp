/*
 * Runs the features' start-up steps one after another, beginning with Item::CheckPrevItem. Several
 * of them read saved records, as DailyFree::Init does for its alert, so the views have to exist
 * first.
 */
#include "data/controllers/Controller.h"

#include "data/controllers/AchievementController.h"
#include "data/controllers/DailyFreeController.h"
#include "data/controllers/ItemController.h"
#include "data/controllers/MysteryController.h"
#include "data/controllers/ParadeController.h"
#include "data/controllers/PlaceController.h"
#include "data/controllers/ShopController.h"
#include "data/controllers/SpyController.h"
#include "data/controllers/UserController.h"

void Controller::Init() {
    Item::CheckPrevItem();
    User::Init();
    Shop::Init();
    Achievement::Init();
    DailyFree::Init();
    Parade::Init();
    Mystery::Init();
    Spy::CheckOpenSpy();
    Place::Init();
}
