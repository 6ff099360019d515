#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "TextEncoding.h"
#include "XmlProfileMarkup.h"
#include "XmlTestSupport.h"

namespace {

std::u16string W(const CString& s) { return s.Str(); }

TEST(XmlProfileMarkup, ColourBarsScenario) {
    CXMLmarkup m;
    ASSERT_TRUE(m.SetDoc(u"<colourmodes>\r\n <colourbars>\r\n  <colourbar>Red</colourbar>\r\n"
                         u"  <colourbar>Blue</colourbar>\r\n </colourbars>\r\n</colourmodes>\r\n"));
    ASSERT_TRUE(m.FindElem(u"colourbars"));
    ASSERT_TRUE(m.IntoElem());
    ASSERT_TRUE(m.FindElem(u"colourbar"));
    EXPECT_EQ(W(m.GetData()), u"Red");
    ASSERT_TRUE(m.FindElem(u"colourbar"));
    EXPECT_EQ(W(m.GetData()), u"Blue");
    EXPECT_FALSE(m.FindElem(u"colourbar"));
    EXPECT_EQ(W(m.GetData()), u"Blue");  // the current element stays
    EXPECT_TRUE(m.OutOfElem());
    EXPECT_EQ(W(m.GetTagName()), u"colourbars");
    EXPECT_FALSE(m.OutOfElem());
}

TEST(XmlProfileMarkup, IntoElemRightAfterParsingEntersTheRootsFirstChild) {
    CXMLmarkup m(u"<root><first><inner>x</inner></first><second/></root>");
    ASSERT_TRUE(m.IntoElem());  // enters the root implicitly, then its first child
    EXPECT_EQ(m.GetDepth(), 1);
    ASSERT_TRUE(m.FindElem(nullptr));
    EXPECT_EQ(W(m.GetTagName()), u"inner");
    EXPECT_TRUE(m.OutOfElem());
    EXPECT_EQ(W(m.GetTagName()), u"first");
    ASSERT_TRUE(m.FindElem(nullptr));  // the root is the parent again
    EXPECT_EQ(W(m.GetTagName()), u"second");
    EXPECT_FALSE(m.OutOfElem());
    EXPECT_FALSE(m.IntoElem() && m.FindElem(nullptr));  // <second/> is empty
}

TEST(XmlProfileMarkup, EmptyDocumentAndNoRoot) {
    CXMLmarkup m;
    EXPECT_FALSE(m.FindElem(nullptr));
    EXPECT_FALSE(m.IntoElem());
    EXPECT_FALSE(m.OutOfElem());
    EXPECT_EQ(W(m.GetData()), u"");
    EXPECT_EQ(W(m.GetAttrib(u"a")), u"");
    EXPECT_FALSE(m.AddElem(u"a", u"b"));  // no parent element
}

struct ReadCase {
    const char* title;
    const char16_t* doc;
    std::vector<const char16_t*> path;  // FindElem, then IntoElem + FindElem for each further name
    const char16_t* data;               // GetData()
    const char16_t* attrib;             // GetAttrib(attrib) == value, when not null
    const char16_t* value;
};

// How content and attributes read. Where the results differ from a
// conforming XML parser, the title says so: those are kept on purpose.
TEST(XmlProfileMarkup, ReadsContentAndAttributes) {
    const std::vector<ReadCase> cases = {
        {"declaration, comment, declaration and byte-order mark skipped",
         u"\uFEFF<?xml version=\"1.0\"?>\r\n<!-- c <x> -->\r\n<!DOCTYPE r>\r\n<r><a>x</a></r>", {u"a"}, u"x",
         nullptr, nullptr},
        {"five entities decoded", u"<r><a>&lt;&amp;&gt;&apos;&quot;</a></r>", {u"a"}, u"<&>'\"", nullptr, nullptr},
        {"differs: numeric references stay as written", u"<r><a>&#65;&#x42;</a></r>", {u"a"}, u"&#65;&#x42;",
         nullptr, nullptr},
        {"other ampersands stay", u"<r><a>a & b &nbsp; &amp</a></r>", {u"a"}, u"a & b &nbsp; &amp", nullptr,
         nullptr},
        {"blanks around the text remain", u"<r><a>  x y \r\n</a></r>", {u"a"}, u"  x y \r\n", nullptr, nullptr},
        {"character data without decoding", u"<r><a> <![CDATA[<b>&amp;</b>]]></a></r>", {u"a"}, u"<b>&amp;</b>",
         nullptr, nullptr},
        {"an element with children has no content", u"<r><a>text<b/>more</a></r>", {u"a"}, u"", nullptr,
         nullptr},
        {"empty element", u"<r><a x=\"1\"/></r>", {u"a"}, u"", u"x", u"1"},
        {"nested path", u"<r><a><b><c>deep</c></b></a></r>", {u"a", u"b", u"c"}, u"deep", nullptr, nullptr},
        {"double-quoted value without quotes", u"<r><a x=\"1\" y=\"a&amp;b\">t</a></r>", {u"a"}, u"t", u"y",
         u"a&b"},
        {"differs: single-quoted value not found", u"<r><a z='3'>t</a></r>", {u"a"}, u"t", u"z", u""},
        {"unquoted value not found", u"<r><a w=v>t</a></r>", {u"a"}, u"t", u"w", u""},
        {"blanks around the equals sign", u"<r><a  w = \"v\" >t</a></r>", {u"a"}, u"t", u"w", u"v"},
        {"empty name answers the first attribute's name", u"<r><a first=\"1\" second=\"2\"/></r>", {u"a"}, u"",
         u"", u"first"},
        {"differs: '>' in a quoted value ends the start tag", u"<r><a x=\"1>2\">t</a></r>", {u"a"}, u"2\">t", u"x",
         u"1>2"},
        {"no current element: the document's first tag", u"<r v=\"9\"><a/></r>", {}, u"", u"v", u"9"},
        {"no current element: even the declaration", u"<?xml version=\"1.0\"?><r/>", {}, u"", u"version",
         u"1.0"},
        {"text after the root is not examined", u"<r><a>x</a></r>garbage <<< </nothing>", {u"a"}, u"x", nullptr,
         nullptr},
        {"names are case-sensitive", u"<r><A>x</A><a>y</a></r>", {u"a"}, u"y", nullptr, nullptr},
        {"a backslash ends a name", u"<r><a\\b>x</a\\b></r>", {u"a"}, u"x", nullptr, nullptr},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.title);
        CXMLmarkup m;
        ASSERT_TRUE(m.SetDoc(c.doc)) << Utf16ToUtf8(W(m.GetParseError()));
        for (size_t i = 0; i < c.path.size(); ++i) {
            if (i > 0) {
                ASSERT_TRUE(m.IntoElem());
            }
            ASSERT_TRUE(m.FindElem(c.path[i])) << i;
        }
        EXPECT_EQ(W(m.GetData()), c.data);
        if (c.attrib) {
            EXPECT_EQ(W(m.GetAttrib(c.attrib)), c.value);
        }
    }
}

TEST(XmlProfileMarkup, HugeAttributeValueReads) {
    const std::u16string huge(1 << 20, u'v');
    CXMLmarkup m((u"<r><a big=\"" + huge + u"\">t</a></r>").c_str());
    ASSERT_TRUE(m.FindElem(u"a"));
    EXPECT_EQ(W(m.GetAttrib(u"big")), huge);
    EXPECT_EQ(W(m.GetData()), u"t");
}

TEST(XmlProfileMarkup, CopyKeepsCursorsButNotTheError) {
    CXMLmarkup bad(u"<a><b></a>");
    ASSERT_FALSE(bad.GetParseError().IsEmpty());
    CXMLmarkup copyOfBad(bad);
    EXPECT_TRUE(copyOfBad.GetParseError().IsEmpty());

    CXMLmarkup m(u"<r><a>1</a><b>2</b></r>");
    ASSERT_TRUE(m.FindElem(u"a"));
    CXMLmarkup copy(m);
    ASSERT_TRUE(copy.FindElem(nullptr));
    EXPECT_EQ(W(copy.GetData()), u"2");
    EXPECT_EQ(W(m.GetData()), u"1");  // the original did not move
}

// --- agreement with a conforming parser on well-formed files -------------

void CompareChildren(const xmlNode* parent, CXMLmarkup& m) {
    for (const xmlNode* child = parent->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        ASSERT_TRUE(m.FindElem(nullptr));
        const std::u16string name = Utf8ToUtf16(reinterpret_cast<const char*>(child->name));
        EXPECT_EQ(W(m.GetTagName()), name);
        for (const xmlAttr* a = child->properties; a; a = a->next) {
            xmlChar* v = xmlNodeListGetString(child->doc, a->children, 1);
            EXPECT_EQ(W(m.GetAttrib(Utf8ToUtf16(reinterpret_cast<const char*>(a->name)).c_str())),
                      Utf8ToUtf16(v ? reinterpret_cast<const char*>(v) : ""))
                << "attribute of " << reinterpret_cast<const char*>(child->name);
            xmlFree(v);
        }
        bool hasElements = false;
        for (const xmlNode* c = child->children; c; c = c->next) hasElements |= c->type == XML_ELEMENT_NODE;
        if (hasElements) {
            ASSERT_TRUE(m.IntoElem());
            CompareChildren(child, m);
            EXPECT_TRUE(m.OutOfElem());
        } else {
            xmlChar* content = xmlNodeGetContent(child);
            EXPECT_EQ(W(m.GetData()), Utf8ToUtf16(content ? reinterpret_cast<const char*>(content) : ""));
            xmlFree(content);
        }
    }
    EXPECT_FALSE(m.FindElem(nullptr));
}

TEST(XmlProfileMarkup, AgreesWithLibxml2OnWellFormedFiles) {
    InitXmlLibraryOnce();
    const std::vector<const char16_t*> docs = {
        u"<JobVaults><JobVault name=\"Public\"/><JobVault name=\"Private &amp; more\"/></JobVaults>",
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- colour modes -->\n<modes>\n"
        u"  <colourbars>\n    <colourbar>Red</colourbar>\n    <colourbar> Blue </colourbar>\n  </colourbars>\n"
        u"  <infobars><infobar id=\"1\" label=\"&lt;x&gt;\">Info &amp; more</infobar></infobars>\n</modes>\n",
        u"<r><?pi data?><a>1</a><!-- c --><b x=\"&quot;q&quot;\" y=\"&apos;\">2</b><c/><d></d></r>",
        u"<r>\r\n\t<a\r\n\t  k=\"v\"\r\n\t>\u00e9\u4e2d</a>\r\n</r>",
        u"<a><b><c><d><e>deep</e></d></c></b></a>",
    };
    for (const char16_t* doc : docs) {
        SCOPED_TRACE(Utf16ToUtf8(doc));
        const std::string utf8 = Utf16ToUtf8(doc);
        xmlDocPtr tree = xmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8", XML_PARSE_NONET);
        ASSERT_NE(tree, nullptr);
        CXMLmarkup m;
        ASSERT_TRUE(m.SetDoc(doc)) << Utf16ToUtf8(W(m.GetParseError()));
        CompareChildren(xmlDocGetRootElement(tree), m);
        xmlFreeDoc(tree);
    }
}

// --- editing --------------------------------------------------------------

// Every entry of the edited index matches a fresh parse of the edited text.
void ExpectSameIndex(const CXMLmarkup& edited) {
    CXMLmarkup fresh(edited.GetDoc().GetString());
    ASSERT_TRUE(fresh.GetParseError().IsEmpty()) << Utf16ToUtf8(W(fresh.GetParseError()));
    const auto& a = edited.Elements();
    const auto& b = fresh.Elements();
    std::vector<std::pair<int, int>> pending = {{a[0].iFirstChild, b[0].iFirstChild}};
    while (!pending.empty()) {
        auto [i, j] = pending.back();
        pending.pop_back();
        ASSERT_EQ(i == 0, j == 0);
        if (!i) continue;
        EXPECT_EQ(a[i].iStartTagOpen, b[j].iStartTagOpen);
        EXPECT_EQ(a[i].iStartTagClose, b[j].iStartTagClose);
        EXPECT_EQ(a[i].iEndTagOpen, b[j].iEndTagOpen);
        EXPECT_EQ(a[i].iEndTagClose, b[j].iEndTagClose);
        EXPECT_EQ(a[i].iNextMarkup, b[j].iNextMarkup);
        pending.push_back({a[i].iFirstChild, b[j].iFirstChild});
        pending.push_back({a[i].iNextSibling, b[j].iNextSibling});
    }
}

TEST(XmlProfileMarkup, AddElemToAnEmptyParentGivesItAnEndTag) {
    CXMLmarkup m(u"<root><list/></root>");
    ASSERT_TRUE(m.IntoElem());  // <list/> is the parent now
    ASSERT_TRUE(m.AddElem(u"entry", u"a<b&c>d"));
    EXPECT_EQ(W(m.GetDoc()), u"<root><list>\r\n<entry>a&lt;b&amp;c&gt;d</entry>\r\n</list></root>");
    EXPECT_EQ(W(m.GetData()), u"a<b&c>d");
    ExpectSameIndex(m);
}

// An empty start tag whose text before "/>" ends in another "/" (found by
// fuzzing): opened for a child, it must not read as empty again, or the
// added elements vanish when the document is read back.
TEST(XmlProfileMarkup, AddElemToAnEmptyParentEndingInASlashKeepsItOpen) {
    CXMLmarkup m(u"<r /.<//>");
    EXPECT_FALSE(m.FindElem(nullptr));  // enters the empty root
    ASSERT_TRUE(m.AddElem(u"Added", u"x"));
    EXPECT_EQ(W(m.GetDoc()), u"<r /.<>\r\n<Added>x</Added>\r\n</r>");
    ExpectSameIndex(m);
    CXMLmarkup reread(m.GetDoc().GetString());
    ASSERT_TRUE(reread.FindElem(u"Added"));
    EXPECT_EQ(W(reread.GetData()), u"x");
}

TEST(XmlProfileMarkup, AddElemKeepsTheIndexConsistent) {
    CXMLmarkup m(u"<r>\r\n <a>1</a>\r\n <b>text</b>\r\n <c/>\r\n</r>\r\n");
    ASSERT_TRUE(m.FindElem(u"a"));
    ASSERT_TRUE(m.AddElem(u"after-a", u"x"));  // after the current element
    ExpectSameIndex(m);
    ASSERT_TRUE(m.FindElem(u"b"));
    ASSERT_TRUE(m.IntoElem());  // a parent with text and no children
    ASSERT_TRUE(m.AddElem(u"in-b", nullptr));
    ExpectSameIndex(m);
    ASSERT_TRUE(m.OutOfElem());
    ASSERT_TRUE(m.FindElem(u"c"));
    ASSERT_TRUE(m.StartGroup(u"group"));  // after c, entered
    ASSERT_TRUE(m.AddElem(u"one", u"1"));
    ASSERT_TRUE(m.AddElem(u"two", u"2"));
    ASSERT_TRUE(m.EndGroup());
    ExpectSameIndex(m);

    // With no current element the new one goes before the first child.
    CXMLmarkup first(u"<r><p><x/></p></r>");
    ASSERT_TRUE(first.IntoElem());
    ASSERT_TRUE(first.AddElem(u"new", u"n"));
    EXPECT_EQ(W(first.GetDoc()), u"<r><p><new>n</new>\r\n<x/></p></r>");
    ExpectSameIndex(first);

    std::vector<std::u16string> names;
    CXMLmarkup reread(m.GetDoc().GetString());
    while (reread.FindElem(nullptr)) names.push_back(W(reread.GetTagName()));
    EXPECT_EQ(names, (std::vector<std::u16string>{u"a", u"after-a", u"b", u"c", u"group"}));
    ASSERT_TRUE(reread.IntoElem());
    ASSERT_TRUE(reread.FindElem(u"two"));
    EXPECT_EQ(W(reread.GetData()), u"2");
}

TEST(XmlProfileMarkup, AddElemRefusesNamesThatBreakTheMarkup) {
    CXMLmarkup m(u"<r><a/></r>");
    ASSERT_TRUE(m.FindElem(u"a"));
    const CString before = m.GetDoc();
    for (const char16_t* name : {u"", u"a b", u"a>b", u"a/b", u"a\"b", u"a&b", u"a=b"}) {
        EXPECT_FALSE(m.AddElem(name, u"x")) << Utf16ToUtf8(name);
    }
    EXPECT_FALSE(m.AddElem(nullptr, u"x"));
    EXPECT_EQ(m.GetDoc(), before);
}

// --- files ------------------------------------------------------------------

class XmlProfileFiles : public XmlFiles {};

TEST_F(XmlProfileFiles, LoadEditSaveRoundTrip) {
    PutBytes(u"Jvt.Xyl", "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<JobVaults>\r\n"
                         "  <JobVault name=\"Public\"/>\r\n  <JobVault name=\"K\xc3\xbc" "che\"/>\r\n</JobVaults>\r\n");
    CXMLmarkup m;
    ASSERT_TRUE(m.Load(u"C:\\profiles\\Jvt.Xyl"));
    EXPECT_EQ(m.GetDoc()[0], u'\uFEFF');  // the byte-order mark stays in the text
    std::vector<std::u16string> names;
    while (m.FindElem(u"JobVault")) names.push_back(W(m.GetAttrib(u"name")));
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Public", u"K\u00fcche"}));

    ASSERT_TRUE(m.AddElem(u"JobVault", nullptr));
    ASSERT_TRUE(m.Save(u"C:\\profiles\\Jvt2.Xyl"));
    const std::string saved = GetBytes(u"Jvt2.Xyl");
    EXPECT_EQ(saved, "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<JobVaults>\r\n"
                     "  <JobVault name=\"Public\"/>\r\n  <JobVault name=\"K\xc3\xbc" "che\"/>\r\n"
                     "<JobVault/>\r\n</JobVaults>\r\n");
    CXMLmarkup again;
    ASSERT_TRUE(again.Load(u"C:\\profiles\\Jvt2.Xyl"));
    int count = 0;
    while (again.FindElem(u"JobVault")) ++count;
    EXPECT_EQ(count, 3);
}

// Every spelling of an empty parent that the parser takes keeps a child
// added to it through a save and a load.
TEST_F(XmlProfileFiles, ChildOfAnyEmptyParentSurvivesSaveAndLoad) {
    const struct {
        const char16_t* doc;
        const char16_t* edited;
    } cases[] = {
        {u"<r/>", u"<r>\r\n<c>x</c>\r\n</r>"},
        {u"<r//>", u"<r>\r\n<c>x</c>\r\n</r>"},
        {u"<r///>", u"<r>\r\n<c>x</c>\r\n</r>"},
        {u"<r a=\"1/\"//>", u"<r a=\"1/\">\r\n<c>x</c>\r\n</r>"},
        {u"<r / />", u"<r / >\r\n<c>x</c>\r\n</r>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.doc));
        CXMLmarkup fresh(c.doc);
        // Parsing enters the root as the parent on the first search.
        EXPECT_FALSE(fresh.FindElem(u"c"));
        ASSERT_TRUE(fresh.AddElem(u"c", u"x"));
        EXPECT_EQ(W(fresh.GetDoc()), c.edited);
        ASSERT_TRUE(fresh.Save(u"C:\\profiles\\edited.xml"));

        CXMLmarkup again;
        ASSERT_TRUE(again.Load(u"C:\\profiles\\edited.xml"));
        ASSERT_TRUE(again.FindElem(u"c"));
        EXPECT_EQ(W(again.GetData()), u"x");
        EXPECT_FALSE(again.FindElem(u"c"));
    }
}

TEST_F(XmlProfileFiles, FilesThatCannotBeReadOrWritten) {
    LogCapture log;
    CXMLmarkup m(u"<held/>");
    EXPECT_FALSE(m.Load(u"C:\\profiles\\missing.Xyl"));
    EXPECT_EQ(W(m.GetDoc()), u"<held/>");  // the document stays
    EXPECT_TRUE(log.Has(u"CXMLmarkup::Load", u"File could not be read: C:\\profiles\\missing.Xyl"));
    EXPECT_FALSE(m.Load(u"C:\\profiles"));  // a folder
    EXPECT_FALSE(m.Load(nullptr));

    PutBytes(u"empty.Xyl", "");
    EXPECT_FALSE(m.Load(u"C:\\profiles\\empty.Xyl"));
    EXPECT_TRUE(m.GetDoc().IsEmpty());
    EXPECT_FALSE(m.Save(u"C:\\profiles\\out.Xyl"));  // nothing to save
    EXPECT_FALSE(host::files::Exists(u"C:\\profiles\\out.Xyl"));

    CXMLmarkup doc(u"<r/>");
    log.Clear();
    EXPECT_FALSE(doc.Save(u"C:\\missing folder\\out.Xyl"));
    EXPECT_TRUE(log.Has(u"CXMLmarkup::Save", u"File could not be written: C:\\missing folder\\out.Xyl"));
}

TEST_F(XmlProfileFiles, TruncatedAndUndecodableFiles) {
    LogCapture log;
    PutBytes(u"cut.Xyl", "<JobVaults><JobVault name=\"Pub");
    CXMLmarkup m;
    EXPECT_FALSE(m.Load(u"C:\\profiles\\cut.Xyl"));
    EXPECT_EQ(W(m.GetParseError()), u"End of tag not found");
    EXPECT_TRUE(log.Has(u"CXMLmarkup::SetDoc", u"Document not parsed: End of tag not found"));
    EXPECT_FALSE(m.FindElem(nullptr));

    // Bytes that are not UTF-8 become replacement characters; the rest reads.
    PutBytes(u"latin.Xyl", "<r><a>K\xfc" "che</a></r>");
    ASSERT_TRUE(m.Load(u"C:\\profiles\\latin.Xyl"));
    ASSERT_TRUE(m.FindElem(u"a"));
    EXPECT_EQ(W(m.GetData()), u"K\uFFFDche");
}

}  // namespace
