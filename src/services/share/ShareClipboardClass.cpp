/*
 * Joins what is shared into one text, copies it and shows a notice. A picture takes the same way,
 * with its path as the last line.
 */
#include "services/share/ShareClipboardClass.h"

#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "services/share/ShareNotice.h"

void ShareClipboardClass::ShareText(const std::string& title, const std::string& contents) {
    // Without a title the contents stand alone, with no blank line above them.
    Device::CopyToClipboard(title.empty() ? contents : title + '\n' + contents);
    // A second share soon after the first replaces its notice instead of stacking another on it.
    Destroy(m_notice);
    m_notice = Instantiate<ShareNotice>();
}

void ShareClipboardClass::ShareImageWithText(const std::string& title, const std::string& contents,
                                             const std::string& imagePath) {
    ShareText(title, contents + '\n' + imagePath);
}
