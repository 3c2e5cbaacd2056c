#pragma once

// What nearly every popup's or widget's .cpp file needs. No header includes this.

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/sound/SoundManager.h"
#include "shell/translation/TranslateManager.h"
#include "shell/ui/UIManager.h"
