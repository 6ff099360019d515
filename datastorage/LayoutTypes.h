// Layout and placement settings: plexity, copies, collation, pages per
// sheet, orientation and rotation, orders and directions, feed edge, first
// page inside, output device, scale, resolution, margin and image shift,
// image alignment, the watermark and the layout proxies.
#pragma once

#include <cstdint>

#include "DataTypeBase.h"
#include "ValueTypeShapes.h"

// Pages-per-sheet codes: 0..14 without 6 and 8.
namespace fieldrule {
struct PagesPerSheetCode {
    static constexpr uint32_t Apply(uint32_t code) noexcept {
        return (code > 14 || code == 6 || code == 8) ? 0u : code;
    }
};
}  // namespace fieldrule

#pragma pack(push, 1)

// 0 "simplex", 1 "duplex", 2 "as in document"; any other value reads as duplex.
CADRE_ONE_FIELD_VALUE_TYPE(Duplex, uint32_t, m_ePlexity, 1, fieldrule::Copied)
CADRE_ONE_FIELD_VALUE_TYPE(Copy, int32_t, m_iCopies, 1, fieldrule::Copied)
// 0 "Portrait", 1 "Landscape".
CADRE_ONE_FIELD_VALUE_TYPE(Orientation, uint32_t, m_eOrientation, 0, fieldrule::InRangeOr<0, 1, 0>)
// 0 "Rotate180On", 1 "Rotate180Off".
CADRE_ONE_FIELD_VALUE_TYPE(Rotate180, uint32_t, m_eRotate180, 1, fieldrule::InRangeOr<0, 1, 1>)
// 0 "PageOrderFrontToBack", 1 "PageOrderBackToFront".
CADRE_ONE_FIELD_VALUE_TYPE(PageOrder, uint32_t, m_ePageOrder, 0, fieldrule::InRangeOr<0, 1, 0>)
// 0 "OrderAuto", 1 "OrderNormal", 2 "OrderReversed".
CADRE_ONE_FIELD_VALUE_TYPE(SheetOrder, uint32_t, m_eSheetOrder, 0, fieldrule::InRangeOr<0, 2, 0>)
// 0 "FaceUpDownAuto", 1 "FaceUpDownDown", 2 "FaceUpDownUp".
CADRE_ONE_FIELD_VALUE_TYPE(FaceDirection, uint32_t, m_eFaceDirection, 0, fieldrule::InRangeOr<0, 2, 0>)
// 0 "HeaderUpDownAuto", 1 "HeaderUpDownDown", 2 "HeaderUpDownUp".
CADRE_ONE_FIELD_VALUE_TYPE(HeaderDirection, uint32_t, m_eHeaderDirection, 0, fieldrule::InRangeOr<0, 2, 0>)
// 0 "FeedEdgeAuto", 1 "FeedEdgeLef", 2 "FeedEdgeSef".
CADRE_ONE_FIELD_VALUE_TYPE(FeedEdge, uint32_t, m_eFeedEdge, 0, fieldrule::InRangeOr<0, 2, 0>)
// First page inside: 1 "Off", any other value "On".
CADRE_ONE_FIELD_VALUE_TYPE(PrintSide, uint32_t, m_ePrintSide, 1, fieldrule::Copied)

struct CDataTypePagesPerSheet : DataTypeBase {
    static constexpr int kItemId = ItemId::PagesPerSheet;
    // 0 1-up; 1..5 2, 4, 6, 9, 16 up; 7 booklet; 9..13 "Same Up" 2, 4, 6, 9,
    // 16; 14 "Same Up flipped". 6 and 8 do not exist.
    uint32_t m_ePagesPerSheet;

    CDataTypePagesPerSheet() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_ePagesPerSheet(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypePagesPerSheet)
    CDataTypePagesPerSheet& operator=(const CDataTypePagesPerSheet& other) noexcept {
        if (this != &other) m_ePagesPerSheet = fieldrule::PagesPerSheetCode::Apply(other.m_ePagesPerSheet);
        return *this;
    }

    // The dense index 0..12 of the code over the thirteen valid codes; 0 for
    // a code that does not exist.
    int GetPagesPerSheetIndex() const noexcept;
};

struct CDataTypeCollate : DataTypeBase {
    static constexpr int kItemId = ItemId::Collate;
    uint32_t m_eCollate;       // 1 "By Set", 0 "By Page"
    uint32_t m_eAsInDocument;  // 1: "as in document"

    CDataTypeCollate() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eCollate(1), m_eAsInDocument(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeCollate)
    CDataTypeCollate& operator=(const CDataTypeCollate& other) noexcept;
};

struct CDataTypeOutputDevice : DataTypeBase {
    static constexpr int kItemId = ItemId::OutputDevice;
    FixedText<257> m_strReserved;             // carried
    FixedNarrowText<261> m_szOutputLocation;  // UTF-8 output location name
    FixedText<261> m_strOutputBin;            // the printer's bin for the location

    CDataTypeOutputDevice() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeOutputDevice)
    CDataTypeOutputDevice& operator=(const CDataTypeOutputDevice& other) noexcept;
};

struct CDataTypeScale : DataTypeBase {
    static constexpr int kItemId = ItemId::Scale;
    FixedText<33> m_strReserved;  // carried
    uint32_t m_eFitToPaper;       // 1 "Fit To Papersize"
    uint32_t m_eScaleType;        // 1 "100%", 0 use the scale factor
    int32_t m_iScaleFactor;       // percent

    CDataTypeScale() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eFitToPaper(0), m_eScaleType(1), m_iScaleFactor(100) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeScale)
    CDataTypeScale& operator=(const CDataTypeScale& other) noexcept;
};

struct CDataTypeResolution : DataTypeBase {
    static constexpr int kItemId = ItemId::Resolution;
    // 0 "Default", 1 "300 x 300", 2 "600 x 600", 3 "600 x 1200",
    // 4 "1200 x 1200", 5 "600 x 2400".
    uint32_t m_eResolution;
    int32_t m_iReserved;  // carried

    CDataTypeResolution() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eResolution(0), m_iReserved(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeResolution)
    CDataTypeResolution& operator=(const CDataTypeResolution& other) noexcept;
};

struct CDataTypeMarginShift : DataTypeBase {
    static constexpr int kItemId = ItemId::MarginShift;
    int32_t m_iMarginShift1;
    int32_t m_iMarginShift2;
    int32_t m_iMarginShift3;

    CDataTypeMarginShift() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_iMarginShift1(0), m_iMarginShift2(10), m_iMarginShift3(10) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeMarginShift)
    CDataTypeMarginShift& operator=(const CDataTypeMarginShift& other) noexcept;
};

struct CDataTypeImageAlignment : DataTypeBase {
    static constexpr int kItemId = ItemId::ImageAlignment;
    uint32_t m_eXAlignment;  // 0 centre, 1 left, 2 right, 5 spine
    uint32_t m_eYAlignment;  // 0 centre, 3 top, 4 bottom, 5 spine

    CDataTypeImageAlignment() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eXAlignment(0), m_eYAlignment(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeImageAlignment)
    CDataTypeImageAlignment& operator=(const CDataTypeImageAlignment& other) noexcept;
};

// The shifts of one list of pages ("%d - %d" or "%d"), in millimetres.
struct ImageShiftPageRange {
    static constexpr std::size_t kCopiedUnits = 100;

    FixedText<101> m_strPages;
    double m_dFrontHorizontal;
    double m_dFrontVertical;
    double m_dBackHorizontal;
    double m_dBackVertical;

    ImageShiftPageRange() noexcept
        : m_dFrontHorizontal(0.0), m_dFrontVertical(0.0), m_dBackHorizontal(0.0), m_dBackVertical(0.0) {}
    ImageShiftPageRange(const ImageShiftPageRange& other) noexcept : ImageShiftPageRange() { *this = other; }
    // The text is copied over its first 100 units; unit 100 keeps its value
    // (zero in every constructed range).
    ImageShiftPageRange& operator=(const ImageShiftPageRange& other) noexcept;
};

struct CDataTypeImageShift : DataTypeBase {
    static constexpr int kItemId = ItemId::ImageShift;
    static constexpr int kPageRanges = 10;
    // 0 "Printer Default", 1 "Independent", 2 "Back As Front",
    // 3 "Back Mirrors Front", 4 "Individual Pages", 5 "Cover And Body".
    uint32_t m_eImageShiftMode;
    double m_dFrontHorizontal;
    double m_dFrontVertical;
    double m_dBackHorizontal;
    double m_dBackVertical;
    double m_adReservedShifts[4];  // carried
    ImageShiftPageRange m_aPageRanges[kPageRanges];

    CDataTypeImageShift() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeImageShift)
    CDataTypeImageShift& operator=(const CDataTypeImageShift& other) noexcept;
};

struct CDataTypeWatermark : DataTypeBase {
    static constexpr int kItemId = ItemId::Watermark;
    static constexpr std::size_t kCopiedTextUnits = 128;
    uint32_t m_eWatermarkState;  // 0 "Enabled" (printed), 1 "Disabled"
    FixedText<129> m_strText;
    int32_t m_iAngle;            // degrees
    int32_t m_iFontSize;         // points
    uint32_t m_eType;            // 0 "Single", 1 "Multiple"
    uint32_t m_eColor;           // 0 very light gray, 1 light gray, 2 gray, 3 black
    uint32_t m_eFirstPageOnly;   // 1 "Yes"
    uint32_t m_ePosition;        // 0 background, 1 foreground

    CDataTypeWatermark() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eWatermarkState(1), m_iAngle(45), m_iFontSize(64),
          m_eType(0), m_eColor(1), m_eFirstPageOnly(0), m_ePosition(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeWatermark)
    CDataTypeWatermark& operator=(const CDataTypeWatermark& other) noexcept;

    // State 0 is the one that prints the watermark.
    bool IsPrinted() const noexcept { return m_eWatermarkState == 0; }
};

CADRE_PROXY_VALUE_TYPE(ProxyDocumentProperties)
CADRE_PROXY_VALUE_TYPE(ProxyPrintSheetOrientation)
CADRE_PROXY_VALUE_TYPE(ProxyOutputOrder)
CADRE_PROXY_VALUE_TYPE(ProxyFeedEdge)
CADRE_PROXY_VALUE_TYPE(ProxyOutputDevice)

#pragma pack(pop)

static_assert(sizeof(ImageShiftPageRange) == 234, "a page range record is 234 bytes");

CADRE_ASSERT_RECORD_SIZE(CDataTypeDuplex);
CADRE_ASSERT_RECORD_SIZE(CDataTypeCopy);
CADRE_ASSERT_RECORD_SIZE(CDataTypeOrientation);
CADRE_ASSERT_RECORD_SIZE(CDataTypeRotate180);
CADRE_ASSERT_RECORD_SIZE(CDataTypePageOrder);
CADRE_ASSERT_RECORD_SIZE(CDataTypeSheetOrder);
CADRE_ASSERT_RECORD_SIZE(CDataTypeFaceDirection);
CADRE_ASSERT_RECORD_SIZE(CDataTypeHeaderDirection);
CADRE_ASSERT_RECORD_SIZE(CDataTypeFeedEdge);
CADRE_ASSERT_RECORD_SIZE(CDataTypePrintSide);
CADRE_ASSERT_RECORD_SIZE(CDataTypePagesPerSheet);
CADRE_ASSERT_RECORD_SIZE(CDataTypeCollate);
CADRE_ASSERT_RECORD_SIZE(CDataTypeOutputDevice);
CADRE_ASSERT_RECORD_SIZE(CDataTypeScale);
CADRE_ASSERT_RECORD_SIZE(CDataTypeResolution);
CADRE_ASSERT_RECORD_SIZE(CDataTypeMarginShift);
CADRE_ASSERT_RECORD_SIZE(CDataTypeImageAlignment);
CADRE_ASSERT_RECORD_SIZE(CDataTypeImageShift);
CADRE_ASSERT_RECORD_SIZE(CDataTypeWatermark);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyDocumentProperties);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyPrintSheetOrientation);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyOutputOrder);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyFeedEdge);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyOutputDevice);

CADRE_ASSERT_OFFSET(CDataTypeDuplex, m_ePlexity, 12)
CADRE_ASSERT_OFFSET(CDataTypeCopy, m_iCopies, 12)
CADRE_ASSERT_OFFSET(CDataTypePagesPerSheet, m_ePagesPerSheet, 12)
CADRE_ASSERT_OFFSET(CDataTypePrintSide, m_ePrintSide, 12)
CADRE_ASSERT_OFFSET(CDataTypeCollate, m_eCollate, 12)
CADRE_ASSERT_OFFSET(CDataTypeCollate, m_eAsInDocument, 16)
CADRE_ASSERT_OFFSET(CDataTypeOutputDevice, m_strReserved, 12)
CADRE_ASSERT_OFFSET(CDataTypeOutputDevice, m_szOutputLocation, 526)
CADRE_ASSERT_OFFSET(CDataTypeOutputDevice, m_strOutputBin, 787)
CADRE_ASSERT_OFFSET(CDataTypeScale, m_strReserved, 12)
CADRE_ASSERT_OFFSET(CDataTypeScale, m_eFitToPaper, 78)
CADRE_ASSERT_OFFSET(CDataTypeScale, m_eScaleType, 82)
CADRE_ASSERT_OFFSET(CDataTypeScale, m_iScaleFactor, 86)
CADRE_ASSERT_OFFSET(CDataTypeResolution, m_eResolution, 12)
CADRE_ASSERT_OFFSET(CDataTypeResolution, m_iReserved, 16)
CADRE_ASSERT_OFFSET(CDataTypeMarginShift, m_iMarginShift1, 12)
CADRE_ASSERT_OFFSET(CDataTypeMarginShift, m_iMarginShift2, 16)
CADRE_ASSERT_OFFSET(CDataTypeMarginShift, m_iMarginShift3, 20)
CADRE_ASSERT_OFFSET(CDataTypeImageAlignment, m_eXAlignment, 12)
CADRE_ASSERT_OFFSET(CDataTypeImageAlignment, m_eYAlignment, 16)
CADRE_ASSERT_OFFSET(CDataTypeImageShift, m_eImageShiftMode, 12)
CADRE_ASSERT_OFFSET(CDataTypeImageShift, m_dFrontHorizontal, 16)
CADRE_ASSERT_OFFSET(CDataTypeImageShift, m_dFrontVertical, 24)
CADRE_ASSERT_OFFSET(CDataTypeImageShift, m_dBackHorizontal, 32)
CADRE_ASSERT_OFFSET(CDataTypeImageShift, m_dBackVertical, 40)
CADRE_ASSERT_OFFSET(CDataTypeImageShift, m_adReservedShifts, 48)
CADRE_ASSERT_OFFSET(CDataTypeImageShift, m_aPageRanges, 80)
static_assert(offsetof(ImageShiftPageRange, m_dFrontHorizontal) == 202 &&
                  offsetof(ImageShiftPageRange, m_dFrontVertical) == 210 &&
                  offsetof(ImageShiftPageRange, m_dBackHorizontal) == 218 &&
                  offsetof(ImageShiftPageRange, m_dBackVertical) == 226,
              "the shifts of a page range follow its 101-unit text");
CADRE_ASSERT_OFFSET(CDataTypeWatermark, m_eWatermarkState, 12)
CADRE_ASSERT_OFFSET(CDataTypeWatermark, m_strText, 16)
CADRE_ASSERT_OFFSET(CDataTypeWatermark, m_iAngle, 274)
CADRE_ASSERT_OFFSET(CDataTypeWatermark, m_iFontSize, 278)
CADRE_ASSERT_OFFSET(CDataTypeWatermark, m_eType, 282)
CADRE_ASSERT_OFFSET(CDataTypeWatermark, m_eColor, 286)
CADRE_ASSERT_OFFSET(CDataTypeWatermark, m_eFirstPageOnly, 290)
CADRE_ASSERT_OFFSET(CDataTypeWatermark, m_ePosition, 294)
