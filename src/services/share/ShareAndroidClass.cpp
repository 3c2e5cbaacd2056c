/*
 * Shares through Android's own send intent, built by calls over the Java bridge. Both public
 * methods get their intent from MakeIntent and end in StartChooser, which hands it to the current
 * activity. A picture takes one step more in between, where its file is added as a stream.
 */
#include "services/share/ShareAndroidClass.h"

#include <filesystem>

namespace {
constexpr std::string_view kIntentClass = "android.content.Intent";
}

void ShareAndroidClass::ShareText(const std::string& title, const std::string& contents) {
    StartChooser(MakeIntent("text/plain", title, contents));
}

void ShareAndroidClass::ShareImageWithText(const std::string& title, const std::string& contents,
                                           const std::string& imagePath) {
    const JavaValue intent = MakeIntent("image/*", title, contents);
    // The overload with an error code reports a failed lookup as false instead of throwing.
    // Without the file the intent still goes out with its title and text.
    if (std::error_code error; std::filesystem::exists(imagePath, error)) {
        const JavaValue file = m_java.New("java.io.File", {imagePath});
        PutExtra(intent, "EXTRA_STREAM", m_java.CallStatic("android.net.Uri", "fromFile", {file}));
    }
    StartChooser(intent);
}

JavaValue ShareAndroidClass::MakeIntent(const std::string& type, const std::string& title,
                                        const std::string& contents) {
    JavaValue intent = m_java.New(kIntentClass, {});
    m_java.Call(intent, "setAction", {m_java.GetStatic(kIntentClass, "ACTION_SEND")});
    m_java.Call(intent, "setType", {type});
    PutExtra(intent, "EXTRA_SUBJECT", title);
    PutExtra(intent, "EXTRA_TITLE", title);
    PutExtra(intent, "EXTRA_TEXT", contents);
    return intent;
}

// `name` is the name of a static field of the Intent class, such as "EXTRA_TEXT". The field's
// value is read first, and that value is the key under which the extra is stored.
void ShareAndroidClass::PutExtra(const JavaValue& intent, std::string_view name, const JavaValue& value) {
    m_java.Call(intent, "putExtra", {m_java.GetStatic(kIntentClass, name), value});
}

void ShareAndroidClass::StartChooser(const JavaValue& intent) {
    // The chooser is itself an intent wrapped around the first one, so it is the chooser that must
    // be started.
    const JavaValue chooser = m_java.CallStatic(kIntentClass, "createChooser", {intent, std::string("Share Via")});
    m_java.Call(m_java.CurrentActivity(), "startActivity", {chooser});
}
