/*
 * Checks the look-ups that turn a key or an enum value into text, a font or a sprite. Format is
 * tried by itself, while the others need a loaded game, whose current language decides what
 * Translate and the labels give. A failed look-up shows in its result, as a No Key_ text or a null
 * sprite.
 */
#include "data/controllers/SettingController.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/translation/TranslateManager.h"
#include "shell/ui/UIPopupExit.h"
#include "support/GameTest.h"

namespace {

using LookUps = LoadedGameTest;

TEST(Format, FillsWhatItCanAndLeavesTheRestAsItStands) {
    // D2 pads the digits and leaves the sign out of the width, so -5 gives -05, and it does not
    // cut 123. Inserted text is not scanned again, so an argument {1} stays as it is. With a
    // single argument, {1} has no value and is kept.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}({0}/{0})", 3, "Watch"), "Watch(3/3)"},
        {Format("{0:#,0} {1:#,##0} {2:#,0} {3:#,0}", 1234567, 999, -123456, 0), "1,234,567 999 -123,456 0"},
        {Format("{0:D2}:{1:D2}:{2:D2}", 7, 123, -5), "07:123:-05"},
        {Format("{0}{1}", "{1}", "!"), "{1}!"},
        {Format("{1} {} {x} {-1} {0:?} {0:D999999999} } {0", 5), "{1} {} {x} {-1} {0:?} {0:D999999999} } {0"},
        {Format("{ {0}일", 5), "{ 5일"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(LookUps, AKeyGivesItsLastRowInTheCurrentLanguage) {
    WriteResource("Table/translate.json", R"([{"Item": "A", "KO": "old"}, {"Item": "A", "KO": "새 {0}", "TC": "新"}])");
    TranslateManager::Instance().Init();
    // The later row for A wins. It has no text in the starting language, which gives an empty
    // string, unlike an unknown key.
    EXPECT_EQ(Translate("A"), "");
    EXPECT_EQ(Translate("Nope"), "No Key_Nope");
    EXPECT_EQ(Translate(""), "No Key_");

    Controller::Setting::ChangeLanguage();
    EXPECT_EQ(Translate("A", 2), "새 2");
    TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::TC);
    EXPECT_EQ(Translate("A"), "新");
    EXPECT_EQ(Font::Language(), "zh-tw");
}

TEST_F(LookUps, ALabelOnShowTakesTheThaiFontAndGivesItBack) {
    // The label is looked up once and held, so the open popup's own text has to change with the
    // language.
    const Text& label = *NodeOf(Open<UIPopupExit>(), "m_textYes").Get<Text>();
    while (Data::Setting::Saved().language != LANGUAGE_TYPE::TH) Controller::Setting::ChangeLanguage();
    EXPECT_EQ(label.GetFont(), Font::Load("Fonts/Pridi-Regular"));
    Controller::Setting::ChangeLanguage();
    EXPECT_EQ(label.GetFont(), Font::Load("Fonts/GodoB"));
    EXPECT_EQ(label.GetText(), Translate("Normal11"));
}

TEST_F(LookUps, SpritesAreFoundByTheirValues) {
    using namespace SpriteManager;
    const std::pair<const Sprite*, std::string> cases[] = {
        {GetBrick(BRICK_SHAPE::open_and_close, BRICK_COLOR_TYPE::red), "block/brick_8_1"},
        {GetBrick(BRICK_SHAPE::circle, BRICK_COLOR_TYPE::blue), "block/brick_1_5"},
        {GetBrick(BRICK_SHAPE::event_2, BRICK_COLOR_TYPE::pink), "block/brick2"},
        {GetSplash(BRICK_SHAPE::event_3), "block/SkillEffect01"},
        {GetShadow(BRICK_SHAPE::unbreakable), "none"},
        {GetBrickEvent(BRICK_EVENT_TYPE::bomb_x), "eventbrick/event_01"},
        {GetBrickEvent(BRICK_EVENT_TYPE::missile), "eventbrick/event_05"},
        {GetReadyBuff(BUFF_TYPE::ADD_BALL_3), "ready/buff_00"},
        {GetReadyBuff(BUFF_TYPE::LASER_X), "ready/buff_05"},
        {GetItem(ITEM_TYPE::GUADIAN_BRICK), "item/item_icon04"},
        {GetPlaceIcon(PLACE_TYPE::HARBOR, true), "icon_place/04_harbor_full"},
        {GetPlaceItemIcon(PLACE_TYPE::SOCCER, 0), "decoShop/09_fb_01"},
        {GetPlaceItemIcon(PLACE_TYPE::NONE, 0), "none"},
    };
    // A missing sprite is a null pointer and is compared as none.
    for (const auto& [sprite, path] : cases) EXPECT_EQ(sprite ? sprite->Path() : "none", path);
}

}  // namespace
