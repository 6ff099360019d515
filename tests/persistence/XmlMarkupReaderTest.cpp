#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "TextEncoding.h"
#include "XmlMarkup.h"
#include "XmlTestSupport.h"

namespace {

const char16_t* const kCatalog =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    u"<catalog version=\"2\">\n"
    u"  <!--first-->\n"
    u"  <item name=\"A &amp; B\" empty=\"\">\n"
    u"    <size>210</size>\n"
    u"    <weight><![CDATA[80]]></weight>\n"
    u"    <note><!--c-->text</note>\n"
    u"    <colour/>\n"
    u"  </item>\n"
    u"  <item name=\"\u00e9\">\n"
    u"    <size>297</size>\n"
    u"  </item>\n"
    u"  <xyl:ext>e</xyl:ext>\n"
    u"</catalog>\n";

// The reader's one failure line: a warning under the class's label, in
// UTF-8.
std::string OnlyFailureLine(const LogCapture& log) {
    const auto entries = log.Entries();
    std::string line;
    int found = 0;
    for (const auto& e : entries) {
        if (!(e.label == u"XMLMarkup")) continue;
        ++found;
        EXPECT_EQ(LOG_WARN, e.level);
        line = Utf16ToUtf8(e.message.Str());
    }
    EXPECT_EQ(1, found);
    return line;
}

enum class Op { FindElem, FindChildElem, IntoElem, OutOfElem, ResetPos, GetData, GetAttrib };

struct Step {
    Op op;
    const char16_t* arg;
    bool result;
    const char16_t* nodeAfter;  // GetNodeName() after the step
    const char16_t* value;      // GetData / GetAttrib output ("-" unchanged)
};

const char16_t* const kUnchanged = u"-";

class XmlMarkupReader : public XmlFiles {};

TEST_F(XmlMarkupReader, NavigatesASmallDocument) {
    const std::vector<Step> steps = {
        {Op::GetAttrib, u"version", true, u"catalog", u"2"},
        {Op::FindElem, u"catalog", true, u"catalog", nullptr},  // the current node itself
        {Op::FindElem, u"item", false, u"catalog", nullptr},    // children are not searched
        {Op::IntoElem, nullptr, true, u"text", nullptr},        // the white space before the comment
        {Op::GetData, nullptr, false, u"text", kUnchanged},
        {Op::FindElem, u"item", true, u"item", nullptr},
        {Op::GetAttrib, u"name", true, u"item", u"A & B"},
        {Op::GetAttrib, u"empty", false, u"item", kUnchanged},
        {Op::GetAttrib, u"missing", false, u"item", kUnchanged},
        {Op::FindChildElem, u"size", true, u"size", nullptr},
        {Op::GetData, nullptr, true, u"size", u"210"},
        {Op::FindChildElem, u"weight", true, u"weight", nullptr},  // a following sibling
        {Op::GetData, nullptr, false, u"weight", kUnchanged},      // CDATA first
        {Op::FindChildElem, u"note", true, u"note", nullptr},
        {Op::GetData, nullptr, false, u"note", kUnchanged},        // a comment first
        {Op::FindChildElem, u"colour", true, u"colour", nullptr},
        {Op::GetData, nullptr, false, u"colour", kUnchanged},      // no child at all
        {Op::IntoElem, nullptr, false, u"colour", nullptr},
        {Op::FindChildElem, u"size", false, u"colour", nullptr},   // searches only go forward
        {Op::OutOfElem, nullptr, true, u"item", nullptr},
        {Op::FindChildElem, u"item", true, u"item", nullptr},      // not a child: the next item
        {Op::GetAttrib, u"name", true, u"item", u"\u00e9"},
        {Op::FindChildElem, u"size", true, u"size", nullptr},
        {Op::GetData, nullptr, true, u"size", u"297"},
        {Op::OutOfElem, nullptr, true, u"item", nullptr},
        {Op::FindChildElem, u"ext", false, u"item", nullptr},      // names keep their prefix
        {Op::FindChildElem, u"xyl:ext", true, u"xyl:ext", nullptr},
        {Op::GetData, nullptr, true, u"xyl:ext", u"e"},
        {Op::OutOfElem, nullptr, true, u"catalog", nullptr},
        {Op::OutOfElem, nullptr, true, u"", nullptr},              // the document node
        {Op::GetAttrib, u"version", false, u"", kUnchanged},
        {Op::GetData, nullptr, false, u"", kUnchanged},
        {Op::OutOfElem, nullptr, false, u"", nullptr},
        {Op::IntoElem, nullptr, true, u"catalog", nullptr},
        {Op::IntoElem, nullptr, true, u"text", nullptr},
        {Op::ResetPos, nullptr, true, u"catalog", nullptr},
    };

    XMLMarkup x;
    ASSERT_TRUE(x.SetDoc(kCatalog));
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        std::u16string out = kUnchanged;
        bool result = false;
        switch (s.op) {
            case Op::FindElem: result = x.FindElem(s.arg); break;
            case Op::FindChildElem: result = x.FindChildElem(s.arg); break;
            case Op::IntoElem: result = x.IntoElem(); break;
            case Op::OutOfElem: result = x.OutOfElem(); break;
            case Op::ResetPos: result = x.ResetPos(); break;
            case Op::GetData: result = x.GetData(out); break;
            case Op::GetAttrib: result = x.GetAttrib(s.arg, out); break;
        }
        EXPECT_EQ(result, s.result);
        EXPECT_EQ(x.GetNodeName(), s.nodeAfter);
        if (s.value) {
            EXPECT_EQ(out, s.value);
        }
    }
}

TEST_F(XmlMarkupReader, WithoutADocumentEveryCursorOperationFails) {
    XMLMarkup x;
    std::u16string out = kUnchanged;
    EXPECT_FALSE(x.ResetPos());
    EXPECT_FALSE(x.FindElem(u"a"));
    EXPECT_FALSE(x.FindChildElem(u"a"));
    EXPECT_FALSE(x.IntoElem());
    EXPECT_FALSE(x.OutOfElem());
    EXPECT_FALSE(x.GetData(out));
    EXPECT_FALSE(x.GetAttrib(u"a", out));
    EXPECT_EQ(out, kUnchanged);
    std::string text;
    EXPECT_FALSE(x.GetDoc(text));
}

struct BadInput {
    const char* title;
    std::string bytes;
    std::string reason;  // part of the printed line
};

// A failed parse frees what was held before and says why on one line.
TEST_F(XmlMarkupReader, BadFilesFailWithOneLine) {
    const std::vector<BadInput> cases = {
        {"empty file", "", "Document is empty"},
        {"truncated", "<a><b>text</b", "line 1: "},
        {"mismatched tags", "<a><b></a></b>", "Opening and ending tag mismatch"},
        {"two roots", "<a/><b/>", "Extra content at the end of the document"},
        {"text only", "hello", "Start tag expected"},
        {"undefined entity", "<a>&nope;</a>", "Entity 'nope' not defined"},
        {"invalid character", std::string("<a>\x01</a>", 9), "line 1: "},
        {"value longer than the parser accepts",
         "<a v=\"" + std::string(10000001, 'x') + "\"/>", "AttValue length too long"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.title);
        PutBytes(u"bad.xml", c.bytes);
        XMLMarkup x;
        ASSERT_TRUE(x.SetDoc(u"<held/>"));
        LogCapture log;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(x.Load(u"C:\\profiles\\bad.xml"));
        EXPECT_EQ("", testing::internal::GetCapturedStdout());
        const std::string line = OnlyFailureLine(log);
        EXPECT_EQ(line.rfind("XMLMarkup :: Error at Load - document not parsed", 0), 0u) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_FALSE(x.ResetPos());
    }
}

TEST_F(XmlMarkupReader, MissingFileAndBadTextFail) {
    XMLMarkup x;
    ASSERT_TRUE(x.SetDoc(u"<held/>"));
    {
        LogCapture log;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(x.Load(u"C:\\profiles\\missing.xml"));
        EXPECT_EQ("", testing::internal::GetCapturedStdout());
        EXPECT_EQ("XMLMarkup :: Error at Load - could not read the file: C:\\profiles\\missing.xml",
                  OnlyFailureLine(log));
        EXPECT_FALSE(x.ResetPos());
    }

    ASSERT_TRUE(x.SetDoc(u"<held/>"));
    LogCapture log;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(x.SetDoc(u"<a>"));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    const std::string line = OnlyFailureLine(log);
    EXPECT_EQ(line.rfind("XMLMarkup :: Error at SetDoc - document not parsed: line 1: ", 0), 0u) << line;
    EXPECT_FALSE(x.ResetPos());
}

TEST_F(XmlMarkupReader, FilesKeepTheirOwnEncodingTextsAreUtf8) {
    XMLMarkup x;
    // A file is read in the encoding it declares.
    PutBytes(u"latin.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xe9</a>");
    ASSERT_TRUE(x.Load(u"C:\\profiles\\latin.xml"));
    std::u16string data;
    EXPECT_TRUE(x.GetData(data));
    EXPECT_EQ(data, u"\u00e9");
    // Save writes the document back in that encoding.
    ASSERT_TRUE(x.Save(u"C:\\profiles\\saved.xml"));
    EXPECT_EQ(GetBytes(u"saved.xml"), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>\xe9</a>\n");

    // A text is UTF-8 once converted, whatever its declaration says.
    ASSERT_TRUE(x.SetDoc(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\u00e9\u4e2d</a>"));
    EXPECT_TRUE(x.GetData(data));
    EXPECT_EQ(data, u"\u00e9\u4e2d");
    std::string dumped;
    ASSERT_TRUE(x.GetDoc(dumped));
    EXPECT_EQ(dumped, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\xc3\xa9\xe4\xb8\xad</a>\n");
}

TEST_F(XmlMarkupReader, SaveAndLoadRoundTrip) {
    XMLMarkup x;
    ASSERT_TRUE(x.SetDoc(kCatalog));
    ASSERT_TRUE(x.Save(u"C:\\profiles\\catalog.xml"));
    XMLMarkup y;
    ASSERT_TRUE(y.Load(u"C:\\profiles\\catalog.xml"));
    std::string a, b;
    ASSERT_TRUE(x.GetDoc(a));
    ASSERT_TRUE(y.GetDoc(b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(GetBytes(u"catalog.xml"), a);

    XMLMarkup empty;
    {
        LogCapture log;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(empty.Save(u"C:\\profiles\\nothing.xml"));
        EXPECT_EQ("", testing::internal::GetCapturedStdout());
        EXPECT_EQ("XMLMarkup :: Error at Save - could not write the file: C:\\profiles\\nothing.xml",
                  OnlyFailureLine(log));
    }
    LogCapture log;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(x.Save(u"C:\\no such folder\\catalog.xml"));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_NE(OnlyFailureLine(log).find("Error at Save"), std::string::npos);
}

}  // namespace
