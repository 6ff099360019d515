#include <gtest/gtest.h>

#include "MessageBox.h"
#include "SimMachine.h"

namespace {

TEST(MessageBox, RecordedWithoutBlocking) {
    host::ResetMachine();
    EXPECT_EQ(MessageBoxW(nullptr, u"Disk full", nullptr, MB_OK | MB_ICONERROR), IDOK);
    EXPECT_EQ(MessageBoxW(nullptr, u"Go on?", u"Printing", MB_YESNO | MB_ICONWARNING), IDYES);
    host::ui::SetMessageBoxAnswer(IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, u"", u"", MB_YESNO), IDNO);

    auto boxes = host::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, u"Disk full");
    EXPECT_FALSE(boxes[0].caption.has_value());
    EXPECT_EQ(boxes[0].type, MB_ICONERROR);
    EXPECT_EQ(boxes[1].caption, std::u16string(u"Printing"));
    EXPECT_EQ(boxes[1].type, MB_YESNO | MB_ICONWARNING);
    ASSERT_TRUE(boxes[2].caption.has_value());
    EXPECT_EQ(*boxes[2].caption, u"") << "an empty caption is not an absent one";

    host::FailCall("MessageBoxW", ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(MessageBoxW(nullptr, u"x", nullptr, MB_OK), 0);
    EXPECT_EQ(host::ui::MessageBoxes().size(), 3u);
    host::ui::Clear();
    EXPECT_TRUE(host::ui::MessageBoxes().empty());
    host::ResetMachine();
}

}  // namespace
