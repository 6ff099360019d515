// The output and delivery keys.
#include "KeyGroupTestSupport.h"
#include "KeyNames.h"

namespace {

class OutputKeysTest : public KeyGroupTest {};

TEST_F(OutputKeysTest, SortTreatsEveryOtherWordAsByPage) {
    using C = CDataTypeCollate;
    RunRows<C>({
        {vmkey::kSort, u"By Page", [](const C& v) { return v.m_eCollate; }, 0, u"By Page"},
        {vmkey::kSort, u"By Set", [](const C& v) { return v.m_eCollate; }, 1, u"By Set"},
        {vmkey::kSort, u"as in document", [](const C& v) { return v.m_eAsInDocument; }, 1, u"as in document"},
        {vmkey::kSort, u"by set", [](const C& v) { return v.m_eCollate * 10 + v.m_eAsInDocument; }, 0, u"By Page"},
    });
    // "as in document" keeps the collate flag.
    ASSERT_TRUE(Set(vmkey::kSort, u"By Set"));
    ASSERT_TRUE(Set(vmkey::kSort, u"as in document"));
    EXPECT_EQ(+Read<C>().m_eCollate, 1u);
}

TEST_F(OutputKeysTest, StackingDirectionsOrdersAndCopies) {
    using O = CDataTypeOffsetStack;
    RunRows<O>({
        {vmkey::kOffsetStacked, u"No", [](const O& v) { return v.m_eOffsetStacked; }, 0, u"No"},
        {vmkey::kOffsetStacked, u"Yes", [](const O& v) { return v.m_eOffsetStacked; }, 1, u"Yes"},
        {vmkey::kOffsetStacked, u"yes", [](const O& v) { return v.m_eOffsetStacked; }, 0, u"No"},
        {vmkey::kSeparatorSheet, u"Yes", [](const O& v) { return v.m_eSeparatorSheet; }, 1, u"Yes"},
        {vmkey::kSeparatorSheet, u"maybe", [](const O& v) { return v.m_eSeparatorSheet; }, 1, u"Yes"},
        {vmkey::kSeparatorSheet, u"No", [](const O& v) { return v.m_eSeparatorSheet; }, 0, u"No"},
    });
    RunRows<CDataTypeFaceDirection>({
        {vmkey::kFaceUpDown, u"FaceUpDownUp", [](const CDataTypeFaceDirection& v) { return v.m_eFaceDirection; }, 2,
         u"FaceUpDownUp"},
        {vmkey::kFaceUpDown, u"Up", [](const CDataTypeFaceDirection& v) { return v.m_eFaceDirection; }, 2,
         u"FaceUpDownUp"},
    });
    RunRows<CDataTypeHeaderDirection>({
        {vmkey::kHeaderUpDown, u"HeaderUpDownDown",
         [](const CDataTypeHeaderDirection& v) { return v.m_eHeaderDirection; }, 1, u"HeaderUpDownDown"},
    });
    RunRows<CDataTypeFeedEdge>({
        {vmkey::kFeedEdge, u"FeedEdgeSef", [](const CDataTypeFeedEdge& v) { return v.m_eFeedEdge; }, 2,
         u"FeedEdgeSef"},
        {vmkey::kFeedEdge, u"FeedEdgeLef", [](const CDataTypeFeedEdge& v) { return v.m_eFeedEdge; }, 1,
         u"FeedEdgeLef"},
    });
    RunRows<CDataTypeSheetOrder>({
        {vmkey::kOrder, u"OrderReversed", [](const CDataTypeSheetOrder& v) { return v.m_eSheetOrder; }, 2,
         u"OrderReversed"},
        {vmkey::kOrder, u"OrderAuto", [](const CDataTypeSheetOrder& v) { return v.m_eSheetOrder; }, 0, u"OrderAuto"},
    });
    RunRows<CDataTypePageOrder>({
        {vmkey::kPageOrder, u"PageOrderBackToFront", [](const CDataTypePageOrder& v) { return v.m_ePageOrder; }, 1,
         u"PageOrderBackToFront"},
        {vmkey::kPageOrder, u"BackToFront", [](const CDataTypePageOrder& v) { return v.m_ePageOrder; }, 1,
         u"PageOrderBackToFront"},
        {vmkey::kPageOrder, u"PageOrderFrontToBack", [](const CDataTypePageOrder& v) { return v.m_ePageOrder; }, 0,
         u"PageOrderFrontToBack"},
    });
    RunRows<CDataTypeCopy>({
        {vmkey::kNumberOfCopies, u"3 copies", [](const CDataTypeCopy& v) { return v.m_iCopies; }, 3, u"3"},
        {vmkey::kNumberOfCopies, u"x", [](const CDataTypeCopy& v) { return v.m_iCopies; }, 0, u"0"},
    });
}

TEST_F(OutputKeysTest, PrintDeliveryStoresTheLocationAndItsDevice) {
    FakePrinterDescription printer;
    printer.system.outputDevice = "Bin \xC3\xA9";  // UTF-8
    ASSERT_TRUE(Set(vmkey::kPrintDelivery, u"HCS7_1_Tray"));
    EXPECT_EQ(Read<CDataTypeOutputDevice>().m_strOutputBin.Get(), u"Bin \u00E9");
    EXPECT_EQ(Get(vmkey::kPrintDelivery), u"HCS7_1_Tray");

    // No device for the location: the stored device stays.
    printer.system.outputDevice.clear();
    const std::u16string longName(300, u'L');
    ASSERT_TRUE(Set(vmkey::kPrintDelivery, longName));
    const CDataTypeOutputDevice output = Read<CDataTypeOutputDevice>();
    EXPECT_EQ(output.m_szOutputLocation.Get(), std::string(260, 'L'));
    EXPECT_EQ(output.m_strOutputBin.Get(), u"Bin \u00E9");
}

}  // namespace
