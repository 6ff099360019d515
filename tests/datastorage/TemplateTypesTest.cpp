#include "TemplateTypes.h"

#include <gtest/gtest.h>

#include <memory>

#include "ValueRuleChecks.h"

namespace {

using namespace valuechecks;

TEST(TemplateTypesTest, TemplateTextsAreCutAtTheirArrays) {
    ExpectTextCut(&CDataTypeTemplate::m_strTemplatePath, "template path 261");
    // The long text: 30,005 units keep their first 30,000.
    auto source = std::make_unique<CDataTypeTemplate>();
    source->m_strTemplateText.Set(std::u16string(30005, u't'));
    for (std::size_t i = 0; i < 30001; ++i) source->m_strTemplateText.SetAt(i, u't');
    HeaderOf(*source).SetValid(true);
    auto target = std::make_unique<CDataTypeTemplate>();
    *target = *source;
    EXPECT_EQ(target->m_strTemplateText.Length(), 30000u);
    EXPECT_EQ(target->m_strTemplateText.At(30000), 0);
    ExpectHeader(*target, 0);
}

TEST(TemplateTypesTest, EntryNameIsCutFromThePath) {
    struct Case {
        std::u16string path, name;
    };
    const Case cases[] = {
        {u"C:\\Templates\\Test.ext", u"\\Test"},
        {u"C:\\Templates\\Office.plan.x", u"\\Office"},
        {u"plain", u"plain"},
        {u"file.ext", u"file"},
        {u"C:\\a/b\\c/d.e", u"/d"},          // the last separator of either kind
        {u"C:/dir.v2/name", u"/name"},        // a dot before the separator does not count
        {u"C:\\dir\\", u"\\"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        const TemplateEntry entry(c.path, u"", true);
        EXPECT_EQ(entry.m_strName, c.name);
        EXPECT_EQ(entry.m_strPath, c.path);
        EXPECT_EQ(entry.m_bReadOnly, 1);
        EXPECT_EQ(entry.m_bCustom, 0);
    }
    const TemplateEntry empty;
    EXPECT_EQ(empty.m_strPath, u"<Empty>");
    EXPECT_EQ(empty.m_strName, u"Empty");
    EXPECT_EQ(empty.m_bCustom, 1);
    EXPECT_EQ(empty.m_bReadOnly, 0);
    const TemplateEntry custom(u"_CUSTOM_", u"Custom", u"", true, true);
    EXPECT_EQ(custom.m_strName, u"Custom");
    EXPECT_EQ(custom.m_bReadOnly, 1);
    EXPECT_TRUE(custom.m_szNarrow.empty());
    EXPECT_EQ(custom.m_bReserved, 0);
}

TEST(TemplateTypesTest, CollectionAssignmentAndComparison) {
    CDataTypeTemplateCollection source;
    source.m_CurrentTemplate = TemplateEntry(u"_CUSTOM_", u"Custom", u"", true, true);
    source.m_vecTemplateIds = {3, 1};
    CDataTypeTemplateCollection target;
    target.m_vecTemplates = {TemplateEntry(u"C:\\a.tpl", u"", false), TemplateEntry()};
    target = source;  // an empty template list empties the target's
    EXPECT_TRUE(target.m_vecTemplates.empty());
    EXPECT_EQ(target.m_CurrentTemplate, source.m_CurrentTemplate);
    EXPECT_EQ(target.m_vecTemplateIds, (std::vector<uint32_t>{3, 1}));
    EXPECT_EQ(target, source);

    source.m_vecTemplates = {TemplateEntry(u"C:\\b.tpl", u"", true)};
    EXPECT_NE(target, source);
    target = source;
    EXPECT_EQ(target, source);
    target.m_CurrentTemplate.m_bReadOnly = 0;
    EXPECT_NE(target, source);
    CDataTypeTemplateCollection copy(source);
    EXPECT_EQ(copy, source);
    copy.m_vecTemplateIds.push_back(9);
    EXPECT_NE(copy, source);
}

}  // namespace
