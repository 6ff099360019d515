// Malformed and hostile documents for both XML engines: a clear error, a
// safe result, and no read outside the text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TextEncoding.h"
#include "XmlMarkup.h"
#include "XmlProfileMarkup.h"
#include "XmlTestSupport.h"

namespace {

struct Malformed {
    const char16_t* doc;
    const char16_t* error;  // the parse error ("" when none is recorded)
};

TEST(XmlProfileMalformed, EachGivesItsParseError) {
    const std::vector<Malformed> cases = {
        {u"hello", u"Element tag not found"},
        {u"   \r\n", u"Element tag not found"},
        {u"<?xml version=\"1.0\"?><!-- only a comment -->", u"Element tag not found"},
        {u"<a>text", u"Element tag not found"},
        {u"<a><b>", u"Element tag not found"},
        {u"<", u"Abrupt end within tag"},
        {u"<a><   ", u"Abrupt end within tag"},
        {u"<\"a\">", u"Tag starts with quote"},
        {u"<\"never closed", u"Tag starts with quote"},
        {u"<a", u"End of tag not found"},
        {u"<a x=\"1\"", u"End of tag not found"},
        {u"<?xml version=\"1.0\"", u"End of tag not found"},
        {u"<!-- never closed <a/>", u"End of tag not found"},
        {u"<r><![CDATA[ never closed </r>", u"End of tag not found"},
        {u"<!DOCTYPE r", u"End of tag not found"},
        {u"<a><b></a>", u"End tag does not correspond to b"},
        {u"<root></other>", u"End tag does not correspond to root"},
        {u"<root></\"root\">", u"End tag does not correspond to root"},
        {u"<root></>", u"End tag does not correspond to root"},
        {u"<a></a", u"End tag not completed for element a"},
        {u"<a></", u"End tag not completed for element a"},
        {u"<a></a \"never closed>", u"End tag not completed for element a"},
        {u"<a><b/></a b c", u"End tag not completed for element a"},
        {u"</a>", u""},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.doc));
        LogCapture log;
        CXMLmarkup m;
        EXPECT_FALSE(m.SetDoc(c.doc));
        EXPECT_EQ(m.GetParseError().Str(), c.error);
        const std::u16string reason = *c.error ? std::u16string(c.error) : u"no root element";
        EXPECT_TRUE(log.Has(u"CXMLmarkup::SetDoc", (u"Document not parsed: " + reason).c_str()));
        EXPECT_EQ(m.GetDoc().Str(), c.doc);  // the text stays
        EXPECT_FALSE(m.FindElem(nullptr));
        EXPECT_FALSE(m.IntoElem());
        EXPECT_TRUE(m.GetData().IsEmpty());
        EXPECT_FALSE(m.AddElem(u"x", u"y"));
    }
}

TEST(XmlProfileMalformed, NestingIsLimited) {
    auto nested = [](int depth) {
        std::u16string doc;
        for (int i = 0; i < depth; ++i) doc += u"<a>";
        doc += u"x";
        for (int i = 0; i < depth; ++i) doc += u"</a>";
        return doc;
    };
    CXMLmarkup m;
    EXPECT_TRUE(m.SetDoc(nested(CXMLmarkup::kMaxDepth).c_str()));
    EXPECT_FALSE(m.SetDoc(nested(CXMLmarkup::kMaxDepth + 1).c_str()));
    EXPECT_EQ(m.GetParseError().Str(), u"Element a nested too deeply");
    // A few hundred kilobytes of nesting fail the same way instead of
    // exhausting the stack.
    std::u16string deep;
    for (int i = 0; i < 100000; ++i) deep += u"<a>";
    EXPECT_FALSE(m.SetDoc(deep.c_str()));
    EXPECT_EQ(m.GetParseError().Str(), u"Element a nested too deeply");
}

// Deterministic mutations of valid documents: whatever the damage, every
// operation of both engines returns and stays inside the text (the sanitizer
// builds check the last part).
class Mutator {
public:
    explicit Mutator(uint32_t seed) : m_state(seed) {}
    uint32_t Next(uint32_t bound) {
        m_state = m_state * 1664525u + 1013904223u;
        return bound ? (m_state >> 8) % bound : 0;
    }
    std::u16string Mutate(std::u16string doc) {
        static const std::u16string pieces[] = {u"<", u">", u"/", u"=", u"\"", u"'", u"!", u"?", u"-", u"[",
                                                u"]", u"&", u";", u" ", u"\r\n", u"<!--", u"-->", u"<![CDATA[",
                                                u"]]>", u"<?", u"?>", u"</", u"/>", u"&amp;", u"\\", u"\u00e9"};
        const uint32_t edits = 1 + Next(4);
        for (uint32_t e = 0; e < edits; ++e) {
            const size_t at = doc.empty() ? 0 : Next(static_cast<uint32_t>(doc.size()));
            switch (Next(4)) {
                case 0: doc.insert(at, pieces[Next(sizeof pieces / sizeof pieces[0])]); break;
                case 1: doc.erase(at, 1 + Next(8)); break;
                case 2: doc.resize(at); break;
                default: doc.insert(at, doc.substr(Next(static_cast<uint32_t>(doc.size() + 1)), Next(16))); break;
            }
        }
        return doc;
    }

private:
    uint32_t m_state;
};

void Exercise(CXMLmarkup& m, Mutator& r) {
    for (int step = 0; step < 24; ++step) {
        switch (r.Next(7)) {
            case 0: m.FindElem(nullptr); break;
            case 1: m.FindElem(u"a"); break;
            case 2: m.IntoElem(); break;
            case 3: m.OutOfElem(); break;
            case 4: (void)m.GetData(); break;
            case 5: (void)m.GetAttrib(r.Next(2) ? u"x" : nullptr); break;
            default: {
                const bool parsed = m.GetParseError().IsEmpty() && !m.GetDoc().IsEmpty();
                if (m.AddElem(u"n", r.Next(2) ? u"d<&>" : nullptr) && parsed) {
                    CXMLmarkup again(m.GetDoc().GetString());
                    EXPECT_TRUE(again.GetParseError().IsEmpty()) << Utf16ToUtf8(m.GetDoc().Str());
                }
                break;
            }
        }
    }
}

TEST(XmlMalformed, MutatedDocumentsAreHandledSafely) {
    InitXmlLibraryOnce();
    const std::vector<std::u16string> seeds = {
        u"<?xml version=\"1.0\"?>\r\n<!-- c -->\r\n<r x=\"1\">\r\n <a x=\"2\">t&amp;u</a>\r\n <b/>\r\n"
        u" <a><![CDATA[<c>]]></a>\r\n</r>\r\n",
        u"<JobVaults><JobVault name=\"Public\"/><JobVault name=\"B\"/></JobVaults>",
        u"<m><colourbars><colourbar>Red</colourbar><colourbar>Blue</colourbar></colourbars></m>",
    };
    Mutator r(12345);
    testing::internal::CaptureStdout();  // the XML reader's failure lines
    for (int i = 0; i < 3000; ++i) {
        const std::u16string doc = r.Mutate(seeds[i % seeds.size()]);
        CXMLmarkup m;
        m.SetDoc(doc.c_str());
        Exercise(m, r);

        XMLMarkup x;
        if (x.SetDoc(doc)) {
            std::u16string out;
            x.IntoElem();
            x.FindElem(u"a");
            x.GetData(out);
            x.GetAttrib(u"x", out);
            x.OutOfElem();
            x.FindChildElem(u"b");
        }
    }
    testing::internal::GetCapturedStdout();
}

}  // namespace
