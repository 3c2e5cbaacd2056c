#pragma once

#include "engine/core/Ref.h"
#include "services/share/IShare.h"

class ShareNotice;

/// Shares on a desktop, by putting the text on the clipboard. A picture is shared as its path.
class ShareClipboardClass final : public IShare {
public:
    void ShareText(const std::string& title, const std::string& contents) override;
    void ShareImageWithText(const std::string& title, const std::string& contents,
                            const std::string& imagePath) override;

private:
    Ref<ShareNotice> m_notice;
};
