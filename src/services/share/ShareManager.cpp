/*
 * Picks one way of sharing when the manager is built and passes every request to it. A bitmap is
 * first written to a PNG file, because IShare takes pictures by path.
 */
#include "services/share/ShareManager.h"

#include "engine/platform/Application.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Singleton.h"
#include "services/share/ShareAndroidClass.h"
#include "services/share/ShareClipboardClass.h"

ShareManager& ShareManager::Instance() {
    return Singleton<ShareManager>();
}

ShareManager::ShareManager() {
    // The presence of a Java bridge decides, and it is looked at once: a bridge set later changes
    // nothing.
    if (IJavaBridge::current) {
        shareClass = std::make_unique<ShareAndroidClass>(*IJavaBridge::current);
    } else {
        shareClass = std::make_unique<ShareClipboardClass>();
    }
}

void ShareManager::ShareText(const std::string& title, const std::string& contents) {
    shareClass->ShareText(title, contents);
}

void ShareManager::ShareTextWithImage(const std::string& title, const std::string& contents, const Bitmap& shareImage) {
    // One fixed name, so shared pictures do not pile up in the profile folder.
    const std::string path = Application::ProfileFolder() + "/ShareImage.png";
    if (shareImage.SavePng(path)) {
        shareClass->ShareImageWithText(title, contents, path);
    } else {
        // A picture that cannot be saved still leaves the text to share.
        ShareText(title, contents);
    }
}
