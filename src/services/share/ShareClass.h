/*
 * Writes a share's title, contents and, for a picture, its path to the log, so that a call to
 * IShare can be followed without opening another application or touching the clipboard.
 */
#pragma once

#include "engine/core/Log.h"
#include "services/share/IShare.h"

/// Shares with the log and nobody else.
class ShareClass final : public IShare {
public:
    void ShareText(const std::string& title, const std::string& contents) override {
        Log::Info("Share Title : {0} \n Contents : {1}", title, contents);
    }
    void ShareImageWithText(const std::string& title, const std::string& contents,
                            const std::string& imagePath) override {
        Log::Info("Share Title : {0} \n Contents : {1}\n path : {2}", title, contents, imagePath);
    }
};
