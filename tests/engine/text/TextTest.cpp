/*
 * Lays out text in six scripts in ever smaller boxes, then counts what a changing number costs to
 * draw. Both tests share one text on a canvas. The boxes show the order of retreat: wrap at full
 * size, shrink, and overflow only at the smallest size.
 */
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

struct Texts : EngineTest {
    // Must stay above m_text, since members are built in this order and the text's node needs its
    // parent.
    Node& m_canvas = Node::Create("canvas").Add<Canvas>().GetNode();
    Text& m_text = Node::Create("text", &m_canvas).Add<Text>();
};

TEST_F(Texts, EveryScriptWrapsThenShrinksThenOverflows) {
    for (const char* sentence :
         {"The spy saves the girl again", "Шпион снова спасает девушку", "الجاسوس ينقذ الفتاة مرة أخرى",
          "สายลับช่วยหญิงสาวไว้ได้อีกครั้งหนึ่ง", "스파이가 다시 소녀를 구합니다", "特工又一次救出了那个女孩"}) {
        SCOPED_TRACE(sentence);
        m_text.SetText(sentence);
        EXPECT_FALSE(m_text.LacksGlyph());
        const float width = m_text.PreferredWidth() * 0.7f;

        m_text.GetNode().SetSize({width, 80});
        EXPECT_EQ(m_text.ShownFontSize(), 32);
        EXPECT_GT(m_text.ShownSize().y, 64);

        // Two lines at size 32 took more than 64 in height, so a height of 36 forces a smaller
        // font.
        m_text.GetNode().SetSize({width, 36});
        EXPECT_LT(m_text.ShownFontSize(), 24);
        EXPECT_LE(m_text.ShownSize().x, width + 1);
        EXPECT_FALSE(m_text.Overflows());

        m_text.GetNode().SetSize({width / 2, 20});
        EXPECT_EQ(m_text.ShownFontSize(), 16);
        EXPECT_TRUE(m_text.Overflows());
    }
    m_text.SetText("\U0010FFFD");
    EXPECT_TRUE(m_text.LacksGlyph());
}

TEST_F(Texts, AChangingNumberUploadsNothingOnceItsDigitsHaveBeenSeen) {
    SceneRenderer renderer;
    m_text.SetNumber(1234567890);
    renderer.Render();
    // One upload for each of the ten digits. Taking them also clears the list, so the check after
    // the loop sees only later uploads.
    EXPECT_EQ(Atlas::TakeUploads().size(), 10u);
    for (int number = 0; number < 500; ++number) {
        m_text.SetNumber(number);
        EXPECT_EQ(renderer.Render().batches.size(), 1u);
    }
    EXPECT_TRUE(Atlas::TakeUploads().empty());
    EXPECT_EQ(Atlas::TextureCount(), 1);
}

}  // namespace
