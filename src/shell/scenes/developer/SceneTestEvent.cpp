#if CAROM_DEVELOPER
#include "data/controllers/Controller.h"
#include "data/save/Save.h"
#include "data/tables/Table.h"
#include "data/views/Data.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "shell/sound/SoundManager.h"

/// For developers: the root of a scene in which to try something with the game's data and sound. It never saves.
class SceneTestEvent : public Component {
    COMPONENT(SceneTestEvent, Component)

    void OnCreate() override {
        SoundManager::Instance().Init();
        if (!Table::LoadData()) return Application::Quit(EXIT_FAILURE);
        Save::LoadData();
        Data::LoadData();
        Controller::Init();
    }
};

REGISTER_COMPONENT(SceneTestEvent);
#endif
