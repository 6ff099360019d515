#include "JobTypes.h"

#include <gtest/gtest.h>

#include "ValueRuleChecks.h"

namespace {

using namespace valuechecks;

TEST(JobTypesTest, FieldRulesOfTheJobValues) {
    ExpectFieldRules<CDataTypeEnableAccounting>({{VALUE_FIELD(CDataTypeEnableAccounting, m_eAccountingEnabled), 1, 1},
                                                 {VALUE_FIELD(CDataTypeEnableAccounting, m_eAccountingEnabled), 2, 0}});
    ExpectFieldRules<CDataTypeEnableAsInDocument>(
        {{VALUE_FIELD(CDataTypeEnableAsInDocument, m_eAsInDocumentEnabled), 1, 1},
         {VALUE_FIELD(CDataTypeEnableAsInDocument, m_eAsInDocumentEnabled), -1, 0}});
    ExpectFieldRules<CDataTypeAccounting>({{VALUE_FIELD(CDataTypeAccounting, m_iReserved), 12345, 12345}});
    ExpectFieldRules<CDataTypeMailbox>({{VALUE_FIELD(CDataTypeMailbox, m_ePrintMethod), 2, 2},
                                        {VALUE_FIELD(CDataTypeMailbox, m_ePrintMethod), 5, 5}});
    ExpectFieldRules<CDataTypeEnableMailbox>({
        {VALUE_FIELD(CDataTypeEnableMailbox, m_eMailboxAvailability), 2, 2},
        {VALUE_FIELD(CDataTypeEnableMailbox, m_eMailboxAvailability), 3, 0},
        {VALUE_FIELD(CDataTypeEnableMailbox, m_eJobVaultAvailability), 1, 1},
        {VALUE_FIELD(CDataTypeEnableMailbox, m_eJobVaultAvailability), 3, 0},
    });
    ExpectFieldRules<CDataTypeGlobalActions>({
        {VALUE_FIELD(CDataTypeGlobalActions, m_bAccountingDialog), 1, 1},
        {VALUE_FIELD(CDataTypeGlobalActions, m_bReplaceMediaDialog), 2, 2},
        {VALUE_FIELD(CDataTypeGlobalActions, m_bConstraintDialog), 255, 255},
        {VALUE_FIELD(CDataTypeGlobalActions, m_bUnicodeConstraintDialog), 1, 1},
        {VALUE_FIELD(CDataTypeGlobalActions, m_bTemplatePathWarningDialog), 1, 1},
    });
    ExpectFieldRules<CDataTypeRendererContext>({
        {VALUE_FIELD(CDataTypeRendererContext, m_aMediaUse[0].m_iMediaId), -7, -7},
        {VALUE_FIELD(CDataTypeRendererContext, m_aMediaUse[11].m_uCount), 99, 99},
    });
    ExpectDefaults<CDataTypeEnableMailbox>({VALUE_DEFAULT(CDataTypeEnableMailbox, m_eMailboxAvailability, 0),
                                            VALUE_DEFAULT(CDataTypeEnableMailbox, m_eJobVaultAvailability, 0)});
    ExpectDefaults<CDataTypeProxyRendererContext>({});
    EXPECT_EQ(CDataTypeProxyRendererContext().m_uThirdWord, 1u);
}

TEST(JobTypesTest, TextsAreCutAtTheirArrays) {
    ExpectTextCut(&CDataTypeJobName::m_strJobName, "job name 101");
    ExpectTextCut(&CDataTypeMultipleQueues::m_strLabel, "label 26");
    ExpectTextCut(&CDataTypeOperatorMessage::m_strOperatorNote, "operator note 201");
    ExpectTextCut(&CDataTypeRecipientName::m_strRecipientName, "recipient 201");
    ExpectTextCut(&CDataTypeAccounting::m_strAccountingId, "accounting id 13");
    ExpectTextCut(&CDataTypeAccounting::m_strCostCentre, "cost centre 41");
    ExpectTextCut(&CDataTypeAccounting::m_strCustom, "custom 256");
    ExpectTextCut(&CDataTypeAccounting::m_strReserved1, "reserved 9");
    ExpectTextCut(&CDataTypeAccounting::m_strReserved2, "reserved 9");
    ExpectTextCut(&CDataTypeMailbox::m_strReserved, "reserved 8");
    ExpectTextCut(&CDataTypeMailbox::m_strComputerName, "computer 101");
    ExpectTextCut(&CDataTypeMailbox::m_strMailboxName, "mailbox 101");
    ExpectTextCut(&CDataTypeMailbox::m_strJobVaultDestination, "destination 101");
}

TEST(JobTypesTest, RendererContextCountsUpToTwelveMedia) {
    CDataTypeRendererContext context;
    for (int32_t id = 1; id <= 12; ++id) EXPECT_TRUE(context.CountMedium(id * 10));
    CDataTypeRendererContext full = context;
    EXPECT_FALSE(context.CountMedium(130));  // a thirteenth medium
    EXPECT_TRUE(RecordBytesEqual(context, full));
    EXPECT_EQ(context.GetMediumCount(130), 0u);

    EXPECT_TRUE(context.CountMedium(90));  // already listed, in pair 8
    EXPECT_TRUE(context.CountMedium(90));
    EXPECT_EQ(context.GetMediumCount(90), 3u);
    EXPECT_EQ(context.m_aMediaUse[8].m_uCount, 3u);

    CDataTypeRendererContext sparse;
    EXPECT_TRUE(sparse.CountMedium(-5));
    EXPECT_EQ(sparse.m_aMediaUse[0].m_iMediaId, -5);
    EXPECT_EQ(sparse.m_aMediaUse[0].m_uCount, 1u);
    EXPECT_EQ(sparse.GetMediumCount(0), 0u);  // free pairs hold no medium
}

TEST(JobTypesTest, DestinationListIsReplacedAndComparedByContent) {
    CDataTypeJobVaultDestinations target;
    target.m_vecDestinations = {u"a", u"b", u"c", u"d", u"e"};
    CDataTypeJobVaultDestinations source;
    source.m_vecDestinations = {u"z", u"y", u"x"};
    HeaderOf(source).SetValid(true);
    target = source;
    EXPECT_EQ(target.m_vecDestinations, (std::vector<std::u16string>{u"z", u"y", u"x"}));
    EXPECT_EQ(target.m_uValidFlag, 0u);
    EXPECT_NE(target, source);
    target.SetValid(true);
    EXPECT_EQ(target, source);
    target.m_vecDestinations[1].push_back(u'!');
    EXPECT_NE(target, source);
    const CDataTypeJobVaultDestinations copy(source);
    EXPECT_EQ(copy, source);
}

}  // namespace
