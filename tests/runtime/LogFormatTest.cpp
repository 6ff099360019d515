#include <gtest/gtest.h>

#include "Log.h"
#include "LogCapture.h"

namespace {

TEST(LogText, LabelPaddingAndEmptyFormat) {
    LogCapture cap;
    Log(0, 0, u"A::B", u"");
    Log(0, 0, CString(u'x', 44), u"m");
    Log(0, 0, CString(u'y', 45), u"m");
    Log(0, 0, CString(u'z', 46), u"m%d", 5);
    auto e = cap.Entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].text, u"A::B");
    EXPECT_EQ(e[1].text, CString(u'x', 44) + u" \tm");
    EXPECT_EQ(e[2].text, CString(u'y', 45) + u"\tm");
    EXPECT_EQ(e[3].text, CString(u'z', 46) + u"\tm5");
}

TEST(LogText, FormatFailureGivesRawFormatAndMarker) {
    LogCapture cap;
    Log(1, 0, u"L::M", u"value %d", u"not a number");
    auto e = cap.Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0].formatFailed);
    EXPECT_EQ(e[0].text, u"L::Mvalue %dError in Formatting argList");
}

}  // namespace
