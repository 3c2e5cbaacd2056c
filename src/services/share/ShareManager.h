#pragma once

#include <memory>
#include <string>

#include "services/share/IShare.h"

class Bitmap;

/// Shares a text or a picture by the platform's own means.
class ShareManager {
public:
    static ShareManager& Instance();
    ShareManager();

    void ShareText(const std::string& title, const std::string& contents);
    void ShareTextWithImage(const std::string& title, const std::string& contents, const Bitmap& shareImage);

private:
    std::unique_ptr<IShare> shareClass;
};
