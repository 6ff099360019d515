#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "TextEncoding.h"
#include "XmlMarkup.h"
#include "XmlTestSupport.h"

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

struct WriterCase {
    const char* title;
    std::function<void(XMLMarkup&)> calls;
    std::string expected;  // the whole document after EndElem
};

class XmlMarkupWriter : public ::testing::Test {
protected:
    void SetUp() override { InitXmlLibraryOnce(); }
};

TEST_F(XmlMarkupWriter, SequencesWriteExactDocuments) {
    const std::vector<WriterCase> cases = {
        {"declaration alone", [](XMLMarkup&) {}, kDecl},
        {"empty group",
         [](XMLMarkup& x) {
             x.AddElem(u"JDF");
             x.StartGroup(u"Group");
             x.EndGroup();
         },
         kDecl + "<JDF>\n <Group/>\n</JDF>\n"},
        {"child with attribute and text",
         [](XMLMarkup& x) {
             x.AddElem(u"root");
             x.AddChildElem(u"child", u"abc");
             x.AddChildAttrib(u"k", u"v");
         },
         kDecl + "<root>\n <child k=\"v\">abc</child>\n</root>\n"},
        {"child without text",
         [](XMLMarkup& x) {
             x.AddElem(u"root");
             x.AddChildElem(u"child", u"");
             x.AddChildAttrib(u"k", u"v");
         },
         kDecl + "<root>\n <child k=\"v\"/>\n</root>\n"},
        {"three open elements closed by EndElem",
         [](XMLMarkup& x) {
             x.AddElem(u"a");
             x.StartGroup(u"b");
             x.StartGroup(u"c");
         },
         kDecl + "<a>\n <b>\n  <c/>\n </b>\n</a>\n"},
        {"attributes, groups and a comment",
         [](XMLMarkup& x) {
             x.AddElem(u"JDF");
             x.AddAttrib(u"Type", u"Combined");
             x.AddAttrib(u"xmlns:xyl", u"urn:x");
             x.AddComment(u" resources ");
             x.StartGroup(u"ResourcePool");
             x.AddAttrib(u"n", u"1");
             x.AddChildElem(u"xyl:Media", u"");
             x.AddChildAttrib(u"ID", u"M1");
             x.EndGroup();
         },
         kDecl +
             "<JDF Type=\"Combined\" xmlns:xyl=\"urn:x\">\n <!-- resources -->\n <ResourcePool n=\"1\">\n"
             "  <xyl:Media ID=\"M1\"/>\n </ResourcePool>\n</JDF>\n"},
        {"escaping in text and attribute",
         [](XMLMarkup& x) {
             x.AddElem(u"r");
             x.AddChildElem(u"t", u"a&b<c>d\"e'f");
             x.AddChildAttrib(u"v", u"a&b<c>d\"e'f\tg\nh");
         },
         kDecl + "<r>\n <t v=\"a&amp;b&lt;c&gt;d&quot;e'f&#9;g&#10;h\">a&amp;b&lt;c&gt;d&quot;e'f</t>\n</r>\n"},
        {"non-ASCII text as UTF-8",
         [](XMLMarkup& x) {
             x.AddElem(u"r");
             // e acute, a CJK character and a character outside the BMP.
             x.AddChildElem(u"t", u"\u00e9\u4e2d\U0001F600");
             x.AddChildAttrib(u"n\u00e4me", u"\u00fc");
         },
         kDecl + "<r>\n <t n\xc3\xa4me=\"\xc3\xbc\">\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80</t>\n</r>\n"},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.title);
        XMLMarkup x;
        testing::internal::CaptureStdout();
        c.calls(x);
        EXPECT_TRUE(x.EndElem());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(std::string(x.GetBufferContent()), c.expected);
    }
}

TEST_F(XmlMarkupWriter, BufferContentIsCurrentBeforeTheEnd) {
    XMLMarkup x;
    x.AddElem(u"r");
    x.AddChildElem(u"t", u"x");
    x.AddChildAttrib(u"a", u"1");
    EXPECT_EQ(std::string(x.GetBufferContent()), kDecl + "<r>\n <t a=\"1\">x</t>\n");
}

struct FailureCase {
    const char* title;
    std::function<bool(XMLMarkup&)> failing;  // the call that must fail
    std::string lines;                        // what it prints
    std::string expected;                     // the document after EndElem
};

TEST_F(XmlMarkupWriter, FailuresPrintOneLineAndKeepTheDocumentWellFormed) {
    const std::vector<FailureCase> cases = {
        {"attribute after content",
         [](XMLMarkup& x) {
             x.AddElem(u"r");
             x.AddComment(u"c");
             return x.AddAttrib(u"late", u"1");
         },
         "XMLMarkup :: Error at AddAttrib\n", kDecl + "<r>\n <!--c-->\n <!--Error: attribute not inserted: late-->\n</r>\n"},
        {"child attribute after a nested child",
         [](XMLMarkup& x) {
             x.AddElem(u"r");
             x.AddChildElem(u"a", u"");
             x.StartGroup(u"b");
             x.EndGroup();
             return x.AddChildAttrib(u"k", u"v");
         },
         "XMLMarkup :: Error at AddAttrib\nXMLMarkup :: Error at AddChildAttrib - could not write attribute\n",
         // libxml2 indents no end tag that follows a comment.
         kDecl + "<r>\n <a>\n  <b/>\n  <!--Error: attribute not inserted: k-->\n</a>\n</r>\n"},
        {"element name that is no XML name",
         [](XMLMarkup& x) {
             x.AddElem(u"r");
             return x.AddChildElem(u"a b", u"x");
         },
         "XMLMarkup :: Error at AddChildElem\n", kDecl + "<r/>\n"},
        {"root name that is empty",
         [](XMLMarkup& x) { return x.AddElem(u""); },
         "XMLMarkup :: Error at AddElem\n", kDecl},
        {"attribute name that is no XML name",
         [](XMLMarkup& x) {
             x.AddElem(u"r");
             return x.AddAttrib(u"1x", u"v");
         },
         "XMLMarkup :: Error at AddAttrib\n", kDecl + "<r>\n <!--Error: attribute not inserted: 1x-->\n</r>\n"},
        {"control character in an attribute value",
         [](XMLMarkup& x) {
             x.AddElem(u"r");
             return x.AddAttrib(u"v", u"a\u0001b");
         },
         "XMLMarkup :: Error at AddAttrib\n", kDecl + "<r>\n <!--Error: attribute not inserted: v-->\n</r>\n"},
        {"control character in text",
         [](XMLMarkup& x) {
             x.AddElem(u"r");
             x.AddChildElem(u"t", u"a\u001bb");
             return x.AddChildAttrib(u"k", u"v");
         },
         "XMLMarkup :: Error at AddChildAttrib - could not write element content\n",
         kDecl + "<r>\n <t k=\"v\"/>\n</r>\n"},
        {"comment holding two hyphens",
         [](XMLMarkup& x) {
             x.AddElem(u"r");
             return x.AddComment(u"a--b");
         },
         "XMLMarkup :: Error at AddComment\n", kDecl + "<r/>\n"},
        {"comment ending in a hyphen",
         [](XMLMarkup& x) {
             x.AddElem(u"r");
             return x.AddComment(u"a-");
         },
         "XMLMarkup :: Error at AddComment\n", kDecl + "<r/>\n"},
        {"end of a group that is not open",
         [](XMLMarkup& x) { return x.EndGroup(); },
         "XMLMarkup :: Error at EndGroup\n", kDecl},
        {"end of a child that is not open",
         [](XMLMarkup& x) { return x.EndChildElem(); },
         "XMLMarkup :: Error at EndChildElem - could not end element\n", kDecl},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.title);
        XMLMarkup x;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(c.failing(x));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.lines);
        EXPECT_TRUE(x.EndElem());
        const std::string written = x.GetBufferContent();
        EXPECT_EQ(written, c.expected);
        if (written != kDecl) {
            XMLMarkup reader;
            EXPECT_TRUE(reader.SetDoc(Utf8ToUtf16(written))) << written;
        }
    }
}

// Text given to AddChildElem stays with its own element, however the element
// is ended, and never moves into a later one.
TEST_F(XmlMarkupWriter, PendingTextLandsInItsOwnElement) {
    XMLMarkup x;
    x.AddElem(u"r");
    x.AddChildElem(u"a", u"first");
    x.EndGroup();
    x.AddChildElem(u"b", u"");
    x.AddChildAttrib(u"k", u"v");
    x.AddChildElem(u"c", u"third");
    x.EndChildElem();
    x.AddChildElem(u"d", u"last");
    EXPECT_TRUE(x.EndElem());
    EXPECT_EQ(std::string(x.GetBufferContent()),
              kDecl + "<r>\n <a>first</a>\n <b k=\"v\"/>\n <c>third</c>\n <d>last</d>\n</r>\n");
}

// What the writer writes, the reader reads back unchanged.
TEST_F(XmlMarkupWriter, WrittenDocumentReadsBack) {
    const std::u16string text = u"a&b<c>\"d\" \u00e9\u4e2d\U0001F600 end";
    const std::u16string huge(1 << 20, u'\u00e9');
    XMLMarkup x;
    x.AddElem(u"root");
    x.AddAttrib(u"huge", huge);
    x.AddChildElem(u"item", text);
    x.AddChildAttrib(u"value", text);
    x.AddChildElem(u"item", u"second");
    x.AddChildAttrib(u"value", u"2");
    ASSERT_TRUE(x.EndElem());

    XMLMarkup r;
    ASSERT_TRUE(r.SetDoc(Utf8ToUtf16(x.GetBufferContent())));
    std::u16string value;
    EXPECT_TRUE(r.GetAttrib(u"huge", value));
    EXPECT_EQ(value, huge);
    ASSERT_TRUE(r.FindChildElem(u"item"));
    EXPECT_EQ(r.GetAttrib(u"value"), text);
    std::u16string data;
    EXPECT_TRUE(r.GetData(data));
    EXPECT_EQ(data, text);
    ASSERT_TRUE(r.FindChildElem(u"item"));
    EXPECT_EQ(r.GetAttrib(u"value"), u"2");
}

TEST_F(XmlMarkupWriter, WrittenDocumentPassesXmllint) {
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint not installed";
    XMLMarkup x;
    x.AddElem(u"JDF");
    x.AddAttrib(u"xmlns", u"http://www.CIP4.org/JDFSchema_1_1");
    x.AddAttrib(u"xmlns:xyl", u"urn:xyl");
    x.AddComment(u"ticket");
    x.StartGroup(u"ResourcePool");
    x.AddChildElem(u"xyl:Note", u"a&b<c> \u00e9\u4e2d");
    x.AddChildAttrib(u"q", u"\"quoted\" & <angled>");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(x.AddAttrib(u"bad name", u"v"));  // leaves the error comment
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "XMLMarkup :: Error at AddAttrib\n");
    x.EndGroup();
    ASSERT_TRUE(x.EndElem());

    const std::string path = testing::TempDir() + "xmlmarkup_lint.xml";
    {
        std::ofstream out(path, std::ios::binary);
        out << x.GetBufferContent();
    }
    const std::string command = "xmllint --noout '" + path + "' 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << x.GetBufferContent();
    std::remove(path.c_str());
}

}  // namespace
