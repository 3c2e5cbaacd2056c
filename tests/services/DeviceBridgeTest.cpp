/*
 * Checks the layer between the game and the device on two sides. The desktop tests change the
 * locale, restart the engine and read back what the device wrote, copied or opened. The Android
 * tests put a recording bridge in place of Java, so the same managers take the Java path and their
 * calls can be compared as lines of text, in order.
 */
#include "engine/core/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Singleton.h"
#include "services/ServicesTest.h"
#include "services/native/AndroidNative.h"
#include "services/native/NativeManager.h"
#include "services/share/ShareManager.h"

namespace {

using DesktopTest = ServicesTest;

TEST_F(DesktopTest, ReadsTheRealLanguageAndCountry) {
    const std::pair<const char*, const char*> cases[] = {{"ko_KR.UTF-8", "KO KR"}, {"en_US", "EN US"}, {"fr", "FR "}};
    // The space stays when there is no country, so "fr" gives "FR " with nothing after it.
    const auto codes = [] { return NativeManager::GetLanguageCode() + ' ' + NativeManager::GetCountryCode(); };
    for (const auto& [locale, expected] : cases) {
        m_options.locale = locale;
        RestartEngine();
        EXPECT_EQ(codes(), expected) << "given from outside";

        setenv("LANG", locale, /*overwrite=*/true);
        // An empty option makes the engine ask the device, which here means the LANG set just
        // above. A developer's build answers KO KR whatever LANG says.
        m_options.locale = "";
        RestartEngine();
        EXPECT_EQ(codes(), CAROM_DEVELOPER ? "KO KR" : expected) << "from the device";
    }
}

TEST_F(DesktopTest, WritesADateAsTheLocaleDoes) {
    // The first of March at two in the afternoon tells the formats apart: 03/01 against 01/03
    // shows which of month and day comes first, and 02 PM against 14 shows the clock.
    const std::pair<const char*, const char*> cases[] = {{"en_US", "03/01/2026 02:05:09 PM"},
                                                         {"en_GB", "01/03/2026 14:05:09"},
                                                         {"de_DE.UTF-8", "01.03.2026 14:05:09"},
                                                         {"ja", "2026/03/01 14:05:09"},
                                                         {"sv_SE", "2026-03-01 14:05:09"}};
    for (const auto& [locale, expected] : cases) {
        m_options.locale = locale;
        RestartEngine();
        EXPECT_EQ(Device::FormatDateTime(DateTime::FromLocal({2026, 3, 1, 14, 5, 9})), expected);
    }
}

TEST_F(DesktopTest, SharesThroughTheClipboard) {
    ShareManager::Instance().ShareText("", "https://example.org/game");
    EXPECT_EQ(Device::LastCopiedText(), "https://example.org/game");
}

TEST_F(DesktopTest, OpensOnlyWebAndStoreAddresses) {
    // Among the refused are a scheme with nothing after it, a local path, something that reads as
    // a command-line option, and a web address with a space in it.
    for (const char* url : {"", "https://", "file:///etc/passwd", "/bin/sh", "--help", "https://a.org; rm x"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
        EXPECT_TRUE(LoggedError("Not a web or store address"));
        // A refused address must not be noted as opened either.
        EXPECT_EQ(Device::LastOpenedUrl(), "");
    }
    for (const char* url : {"https://example.org/?a=1&b=2", "market://details?id=x", "itms-apps://app/1"}) {
        EXPECT_TRUE(Device::OpenUrl(url));
        EXPECT_EQ(Device::LastOpenedUrl(), url);
    }
}

/// Stands in for Java. It writes down every call, and names each object after what made it.
class AndroidTest : public ServicesTest, public IJavaBridge {
protected:
    // Carries a name through the code under test, so that an object returned by one call can be
    // recognised as the target or argument of a later one.
    struct Named : JavaObject {
        explicit Named(std::string_view text) : name(text) {}
        std::string name;
    };

    // The bridge is in place for the life of the fixture. The destructor clears the pointer, or
    // the next test would find one to a destroyed object.
    AndroidTest() { current = this; }
    ~AndroidTest() override { current = nullptr; }

    static JavaValue Make(std::string_view name) { return std::make_shared<Named>(name); }
    // Strings get quotes and objects don't, which keeps the text 'link' apart from an object named
    // link. The cast relies on each object having come from Make.
    static std::string Show(const JavaValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return '\'' + *text + '\'';
        return static_cast<Named&>(*std::get<JavaRef>(value)).name;
    }

    // Recorded as a call of "new" on the class, so a created Intent is itself named "new" and its
    // later calls read "new.setAction".
    JavaValue New(std::string_view className, const Arguments& arguments) override {
        return CallStatic(className, "new", arguments);
    }
    JavaValue Call(const JavaValue& object, std::string_view method, const Arguments& arguments) override {
        // The locale's getters answer with real strings and aren't recorded. They are in lower
        // case, so the upper case that the tests expect has to come from the manager.
        if (Show(object) == "getDefault") return method == "getLanguage" ? "ko" : "kr";
        return CallStatic(Show(object), method, arguments);
    }
    JavaValue CallStatic(std::string_view target, std::string_view method, const Arguments& arguments) override {
        // A line reads thread, target, method, then arguments, as in "ui:
        // Instance.SetSendReceiverName 'AndroidNative'". The result is named after the method,
        // ready to be the next target.
        m_calls.push_back(m_thread + std::string(target) + '.' + std::string(method));
        for (const JavaValue& argument : arguments) m_calls.back() += ' ' + Show(argument);
        return Make(method);
    }
    JavaValue GetStatic(std::string_view, std::string_view field) override { return Make(field); }
    JavaValue CurrentActivity() override { return Make("activity"); }
    // Runs the action at once, and the prefix marks what was called inside it.
    void RunOnUiThread(Action action) override {
        m_thread = "ui: ";
        action();
        m_thread = "";
    }
    bool IsNetworkReachable() override { return m_isReachable; }

    Lines m_calls;
    std::string m_thread;
    bool m_isReachable = false;
};

TEST_F(AndroidTest, AsksJavaForTheLocale) {
    EXPECT_EQ(NativeManager::GetLanguageCode(), "KO");
    EXPECT_EQ(NativeManager::GetCountryCode(), "KR");
    EXPECT_THAT(m_calls, testing::Each("java.util.Locale.getDefault"));
}

TEST_F(AndroidTest, StartsThePlugInAndPassesOnChangesOfTheNetwork) {
    NativeManager::Init();
    EXPECT_THAT(m_calls, ElementsAre("com.vintrask.aosplugin.CustomPlugin.Instance", "Instance.SetContext activity",
                                     "ui: Instance.SetSendReceiverName 'AndroidNative'",
                                     "ui: Instance.AddChangeNetworkStateEvent"));

    std::vector<bool> changes;
    const Subscription subscription = NativeManager::AddEventChangeNetwork([&](bool isOn) { changes.push_back(isOn); });
    AndroidNative& receiver = *Node::Root().Find("AndroidNative")->Get<AndroidNative>();
    for (const char* state : {"true", "true", "false"}) receiver.CallbackNetworkState(state);
    // A "false" from Java is checked against the bridge before it is believed. While the network
    // is still reachable the state becomes true, hence the third change. The repeated "true" above
    // is not passed on.
    m_isReachable = true;
    receiver.CallbackNetworkState("false");
    EXPECT_THAT(changes, ElementsAre(true, false, true));
    EXPECT_TRUE(NativeManager::GetIsEnableNetwork());
}

TEST_F(AndroidTest, OpensTheShareSheet) {
    ShareManager::Instance().ShareText("", "link");
    EXPECT_THAT(
        m_calls,
        ElementsAre("android.content.Intent.new", "new.setAction ACTION_SEND", "new.setType 'text/plain'",
                    "new.putExtra EXTRA_SUBJECT ''", "new.putExtra EXTRA_TITLE ''", "new.putExtra EXTRA_TEXT 'link'",
                    "android.content.Intent.createChooser new 'Share Via'", "activity.startActivity createChooser"));

    // The list still holds the calls of the first share, so this looks for two new lines among
    // them and not for the whole sequence.
    ShareManager::Instance().ShareTextWithImage("", "link", Bitmap({2, 2}));
    EXPECT_THAT(m_calls, testing::IsSupersetOf({"new.setType 'image/*'", "new.putExtra EXTRA_STREAM fromFile"}));
    EXPECT_THAT(ReadProfileFile("ShareImage.png"), testing::StartsWith("\x89PNG"));
}

}  // namespace
