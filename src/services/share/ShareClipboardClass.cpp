#include "services/share/ShareClipboardClass.h"

#include "engine/platform/Device.h"

void ShareClipboardClass::ShareText(const std::string& title, const std::string& contents) {
    Device::CopyToClipboard(title.empty() ? contents : title + '\n' + contents);
}

void ShareClipboardClass::ShareImageWithText(const std::string& title, const std::string& contents,
                                             const std::string& imagePath) {
    ShareText(title, contents + '\n' + imagePath);
}
