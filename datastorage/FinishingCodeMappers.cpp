#include "FinishingCodeMappers.h"

#include "FinishingCodeTables.h"
#include "FinishingTypes.h"
#include "LayoutTypes.h"
#include "PerfectBindingType.h"

namespace {

constexpr double kUntrimmedWidth = 210.0;
constexpr double kUntrimmedHeight = 297.0;

}  // namespace

// --- stapling --------------------------------------------------------------

void CDataTypeStaple::GetStapleType(int& type) const noexcept {
    type = 0;
    const uint32_t position = m_eStaplePosition;
    const uint32_t kind = m_eStapleKind;
    if (position == 0) return;
    if (position >= 1 && position <= 4) {
        if (kind == 3) type = 9 + static_cast<int>(position - 1);
        return;
    }
    if (position >= 6 && position <= 9) {
        if (kind == 2) type = 5 + static_cast<int>(position - 6);
        return;
    }
    if (position == 5) {
        if (kind == 1) {
            type = 3;
        } else if (kind == 3) {
            type = m_bSaddleTrim != 0 ? 14 : 13;
        }
        // A pressed saddle reads as "StapleSaddlePress" whatever the kind.
        if (m_bSaddlePress == 1) type = 15;
        return;
    }
    if (position == 14) {
        if (kind == 1) type = 4;
        else if (kind == 2) type = 1;
        else if (kind == 3) type = 2;
        return;
    }
    if (position == 15 && kind == 4) type = 4;
}

void CDataTypeStaple::SetStapleType(int type, const std::string&) noexcept {
    const StapleCodeRow* row = FindCodeRow(kStapleCodes, type);
    if (!row) return;
    m_eStapleKind = row->kind;
    m_eStaplePosition = row->position;
    m_bSaddleTrim = row->trim;
    m_bSaddlePress = row->press;
}

// --- punching --------------------------------------------------------------

void CDataTypePunchhole::GetPunchType(int& type) const noexcept {
    type = 0;
    const uint32_t holes = m_eHoles;
    const uint32_t side = m_eSide;
    if (side == 0 && holes == 1) {
        type = 1;
    } else if (side >= 2 && side <= 5 && holes >= 1 && holes <= 4) {
        type = static_cast<int>(4 * (holes - 1) + side);
    } else if (side == 6 && holes == 5) {
        type = 18;
    }
}

void CDataTypePunchhole::SetPunchType(int type, const std::string&) noexcept {
    const PunchCodeRow* row = FindCodeRow(kPunchCodes, type);
    if (!row) return;
    m_eHoles = row->holes;
    m_eSide = row->side;
}

// --- folding ---------------------------------------------------------------

int CDataTypeFolding::GetFoldType(int& type, const std::string&, int) const noexcept {
    type = 0;
    const uint32_t fold = m_eFoldType;
    if (fold <= 7) {
        type = static_cast<int>(fold);
    } else if (fold == 8) {
        if (m_bLargeSheetsOnly == 0) type = 8;
        else if (m_bLargeSheetsOnly == 1) type = 9;
    } else if (fold == 9) {
        type = 10;
    } else if (fold == 10) {
        type = 11;
    }
    return 0;
}

void CDataTypeFolding::SetFoldType(int type, const std::string&) noexcept {
    const FoldCodeRow* row = FindCodeRow(kFoldCodes, type);
    if (!row) return;
    m_eFoldType = row->foldType;
    m_bLargeSheetsOnly = row->largeSheetsOnly;
}

// --- perfect binding -------------------------------------------------------

void CDataTypePerfectBinding::GetBindLocation(int& location) const noexcept {
    location = 0;
    if (m_bPerfectBinding != 1) return;
    switch (m_eBindSide) {
        case 1: location = 3; break;
        case 2: location = 4; break;
        case 3: location = 1; break;
        case 4: location = 2; break;
        default: break;
    }
}

void CDataTypePerfectBinding::SetBindLocation(int location, const std::string&) noexcept {
    const BindLocationRow* row = FindCodeRow(kBindLocations, location);
    m_bPerfectBinding = row ? row->on : 0;
    m_eBindSide = row ? row->side : 0;
}

// --- pages per sheet -------------------------------------------------------

int CDataTypePagesPerSheet::GetPagesPerSheetIndex() const noexcept {
    const uint32_t code = m_ePagesPerSheet;
    if (code >= 1 && code <= 5) return static_cast<int>(code);
    if (code == 7) return 6;
    if (code >= 9 && code <= 14) return static_cast<int>(code) - 2;
    return 0;
}

// --- trimming --------------------------------------------------------------

void CDataTypeTrimming::RecalculateSizes() noexcept {
    switch (m_eTrimmingMethod) {
        case 0:  // "None"
            m_dTrimWidth = kUntrimmedWidth;
            m_dTrimHeight = kUntrimmedHeight;
            m_dCutWidth = 0.0;
            m_dCutHeight = 0.0;
            m_bNoTrimming = 1;
            m_eTrimState = 2;
            break;
        case 1:  // "TrimSize"
            m_dTrimWidth = m_dLongEdge;
            m_dTrimHeight = m_dShortEdge;
            m_dCutWidth = 0.0;
            m_dCutHeight = 0.0;
            m_bNoTrimming = 0;
            m_eSizeKind = 0;
            m_eTrimState = 1;
            break;
        case 2:  // "FinishedSize"
            m_dCutWidth = m_dLongEdge;
            m_dCutHeight = m_dShortEdge;
            m_dTrimWidth = kUntrimmedWidth;
            m_dTrimHeight = kUntrimmedHeight;
            m_bNoTrimming = 0;
            m_eSizeKind = 1;
            m_eTrimState = (m_dShortEdge != 0.0) ? 1 : 0;
            break;
        default:
            break;
    }
}

void CDataTypeTrimming::SetTrimmingMethod(int method) noexcept {
    m_eTrimmingMethod = static_cast<uint32_t>(method);
    RecalculateSizes();
}

void CDataTypeTrimming::SetTrimSizeShortEdge(double length) noexcept {
    m_dShortEdge = length;
    RecalculateSizes();
}

void CDataTypeTrimming::SetTrimSizeLongEdge(double length) noexcept {
    m_dLongEdge = length;
    RecalculateSizes();
}

// --- pending marks ---------------------------------------------------------

int MarkStatusChanged(int code) {
    if (code < 0 || code > 13) return 0;
    return code | 1;
}
