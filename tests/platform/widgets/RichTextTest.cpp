/*
 * Checks rich text from markup to screen: parsing tags into styled spans, escaping values so they
 * survive inside markup, laying lines out in a box, and finding the link under a screen point. The
 * plain tests call the free functions directly. The tests on a Text component need the widget
 * fixture, because link hits and wrapping depend on a rectangle in a canvas. Font sizes are chosen
 * so that one character is 10 px wide, which lets the expected offsets be counted in characters.
 */
#include <gtest/gtest.h>

#include "WidgetsFixture.h"

namespace widgetstest {
namespace {

using Spans = std::vector<TextSpan>;
// The value of the tag #4CD964; six digits carry no alpha, so the colour is opaque.
const Color32 kGreen{0x4C, 0xD9, 0x64, 255};

TEST(RichText, ParsesTheKnownTagsAndShowsEverythingElseLiterally) {
  struct Case {
    const char* text;
    Spans expected;
  };
  // Each span lists its text, colour, size, bold flag and link; an empty brace means that the
  // markup set no value. A tag that is unknown, has a bad value or closes nothing stays in the
  // text as typed, and so does an unknown entity.
  const std::vector<Case> cases = {
      {"plain", {{"plain", {}, {}, false, {}}}},
      {"a <b>bold</b> c", {{"a ", {}, {}, false, {}}, {"bold", {}, {}, true, {}}, {" c", {}, {}, false, {}}}},
      {"<color=#4CD964>go</color>!", {{"go", kGreen, {}, false, {}}, {"!", {}, {}, false, {}}}},
      {"<size=80>big</size>", {{"big", {}, 80.0f, false, {}}}},
      {"<link=\"https://x.org/a?b=1\">Site</link>", {{"Site", {}, {}, false, "https://x.org/a?b=1"}}},
      {"<link=id>Site</link>", {{"Site", {}, {}, false, "id"}}},
      // An unclosed tag lasts to the end (the welcome text's style).
      {"Hi\n<color=#4CD964><size=80>Game", {{"Hi\n", {}, {}, false, {}}, {"Game", kGreen, 80.0f, false, {}}}},
      // Overlapping tags close independently.
      {"<b><color=#4CD964>x</b>y</color>", {{"x", kGreen, {}, true, {}}, {"y", kGreen, {}, false, {}}}},
      {"<i>no</i>", {{"<i>no</i>", {}, {}, false, {}}}},
      {"<color=red>x", {{"<color=red>x", {}, {}, false, {}}}},
      {"<color=#12345>x", {{"<color=#12345>x", {}, {}, false, {}}}},
      {"<size=-3>x", {{"<size=-3>x", {}, {}, false, {}}}},
      {"<size=big>x", {{"<size=big>x", {}, {}, false, {}}}},
      {"x</b>", {{"x</b>", {}, {}, false, {}}}},
      {"a < b > c", {{"a < b > c", {}, {}, false, {}}}},
      {"1 <2", {{"1 <2", {}, {}, false, {}}}},
      {"&lt;b&gt; &amp;x &unknown;", {{"<b> &x &unknown;", {}, {}, false, {}}}},
      {"", {}},
  };
  // ParseRichText gets the raw text, and a failed case prints it.
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.expected) << c.text;
}

// The same escaped value is used inside the quoted link attribute and as the visible text, so
// quotes, angle brackets and ampersands must all come back unchanged from both places.
TEST(RichText, EscapedValuesShowExactlyAndCannotOpenOrCloseTags) {
  const std::vector<std::string> values = {"<b>not bold</b>", "a \"quoted\" </link> value", "&lt; stays as typed",
                                           "https://x.org/?q=<1>&r=\"2\"", ""};
  for (const std::string& v : values) {
    EXPECT_EQ(StripRichText(EscapeRichText(v)), v) << v;
    const Spans spans = ParseRichText("<link=\"" + EscapeRichText(v) + "\">" + EscapeRichText(v) + "</link>");
    // An empty value leaves no visible text and so no span to look at; only the round trip above
    // applies to it.
    if (v.empty()) continue;
    ASSERT_EQ(spans.size(), 1u) << v;
    EXPECT_EQ(spans[0].link, v);
    EXPECT_EQ(spans[0].text, v);
    EXPECT_FALSE(spans[0].bold);
  }
}

TEST(RichText, LinesWrapAtSpacesAndAlign) {
  // Fixed metrics: 10 px per character at size 10/0.55, lines 1.2 x size apart.
  const float size = 10.0f / 0.55f;
  TextLayoutSettings s;
  s.fontSize = size;
  s.box = {75, 200};  // seven characters fit
  s.alignment = Alignment::UpperRight;
  // "aaa bbb" is 70 px wide and fits in 75, while adding " ccc" would make 110. The space at the
  // break belongs to neither run, and the newline starts a third line.
  const TextLayout layout = LayoutText("aaa bbb ccc\ndd", s);
  ASSERT_EQ(layout.runs.size(), 3u);
  EXPECT_EQ(layout.runs[0].text, "aaa bbb");
  EXPECT_EQ(layout.runs[1].text, "ccc");
  EXPECT_EQ(layout.runs[2].text, "dd");
  // Right alignment leaves the free width on the left: 75 - 70 = 5 for the first line and 75 - 30
  // = 45 for the second.
  EXPECT_NEAR(layout.runs[0].offset.x, 5.0f, 1e-3f);
  EXPECT_NEAR(layout.runs[1].offset.x, 45.0f, 1e-3f);
  EXPECT_NEAR(layout.runs[1].offset.y, 1.2f * size, 1e-3f);
  EXPECT_NEAR(layout.runs[2].offset.y, 2.4f * size, 1e-3f);
  // The extent is the widest line, not the width of the box.
  EXPECT_NEAR(layout.extent.x, 70.0f, 1e-3f);

  s.wrap = false;
  s.alignment = Alignment::LowerCenter;
  const TextLayout one = LayoutText("aaa bbb ccc", s);
  ASSERT_EQ(one.runs.size(), 1u);
  // Unwrapped text may be wider than its box. Centring then gives a negative offset, (75 - 110) /
  // 2 = -17.5, so the line sticks out equally on both sides.
  EXPECT_NEAR(one.runs[0].offset.x, (75.0f - 110.0f) / 2, 1e-3f);
  // Lower alignment puts the one line's top a line height above the bottom of the 200 px box.
  EXPECT_NEAR(one.runs[0].offset.y, 200.0f - 1.2f * size, 1e-3f);
}

class TextTest : public WidgetsTest {};

TEST_F(TextTest, FindLinkAtHitsTheLinkedRunOnly) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& rt = MakeRect("Links", canvas, {0, 0}, {1000, 200});  // top-left at screen (40, 1060)
  Text& text = rt.GetGameObject().AddComponent<Text>();
  text.SetFontSize(10.0f / 0.55f);  // 10 px per character, lines 21.8 px
  // "see " takes 40 px, so "site a" covers x 80 to 140 on screen; "b" starts the second line at x
  // 40 and is 10 px wide.
  text.SetText("see <link=\"https://a.org\">site a</link> or\n<link=\"mailto:b@x\">b</link>");
  struct Case {
    glm::vec2 point;
    std::optional<std::string> link;
  };
  // Screen y grows upwards while lines run down, so the second line begins at 1060 - line.
  const float line = 1.2f * 10.0f / 0.55f;
  const std::vector<Case> cases = {
      {{40 + 45, 1060 - 5}, "https://a.org"},                                                  // inside "site a"
      {{40 + 15, 1060 - 5}, std::nullopt},                                                     // on "see"
      {{40 + 5, 1060 - line - 5}, "mailto:b@x"},  {{40 + 15, 1060 - line - 5}, std::nullopt},  // past the end of "b"
      {{40 + 45, 1060 - 3 * line}, std::nullopt},                                              // below the text
  };
  for (const Case& c : cases) EXPECT_EQ(text.FindLinkAt(c.point), c.link) << c.point.x << "," << c.point.y;
}

TEST_F(TextTest, PreferredSizeFollowsTheText) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& rt = MakeRect("Label", canvas, {0, 0}, {45, 10});
  Text& text = rt.GetGameObject().AddComponent<Text>();
  text.SetFontSize(10.0f / 0.55f);
  text.SetText("<b>aa</b> bbbb");
  // The preferred width ignores wrapping and the tags: seven visible characters make 70 px
  // although the rectangle is 45 wide.
  EXPECT_NEAR(text.PreferredSize().x, 70.0f, 1e-3f);
  // In 45 px "aa bbbb" breaks into two lines, so the height is two line heights; with wrapping off
  // it is one.
  EXPECT_NEAR(text.PreferredSize().y, 2 * 1.2f * 10.0f / 0.55f, 1e-3f) << "wrapped at its 45 px width";
  text.SetWrap(false);
  EXPECT_NEAR(text.PreferredSize().y, 1.2f * 10.0f / 0.55f, 1e-3f);
}

}  // namespace
}  // namespace widgetstest
