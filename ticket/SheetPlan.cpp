#include "SheetPlan.h"

#include <memory>

#include "AllValueTypes.h"
#include "ChangeMode.h"
#include "DataStorage.h"
#include "JDFTicket.h"
#include "MediaCollection.h"

namespace {

const SPageProgramStepDataTag& Record(const SheetPlan& plan, int index) {
    return plan.m_sPageProgram.aPageProgramStepData[index];
}

}  // namespace

bool IsValidSheetIndex(int index) { return static_cast<unsigned>(index) < static_cast<unsigned>(SheetPlan::kStepCount); }

bool IsEmptyStep(const SheetPlan& plan, int index) {
    if (!IsValidSheetIndex(index)) return true;
    return Record(plan, index).IsEmpty();
}

bool IsNotEmptyStep(const SheetPlan& plan, int index) { return !IsEmptyStep(plan, index); }

bool IsWholeDocumentRange(int16_t start, int16_t end) {
    return static_cast<uint16_t>(start) == 1 && static_cast<uint16_t>(end) > kWholeDocumentEnd;
}

bool IsWholeDocumentStep(const SheetPlan& plan, int index) {
    if (!IsValidSheetIndex(index)) return false;
    return IsWholeDocumentRange(Record(plan, index).sRangeMin, Record(plan, index).sRangeMax);
}

bool IsNotWholeDocumentStep(const SheetPlan& plan, int index) { return !IsWholeDocumentStep(plan, index); }

bool IsInsertedSheet(const SPageProgramStepDataTag& record) {
    return record.eProcess == SHEET_BEFORE || record.eProcess == SHEET_AFTER;
}

bool HasTabCaptions() {
    // Read in place: the captions are 21 KB, the answer one count, taken
    // through the same clamp a copy would apply.
    const CDataTypeTabCaption* captions =
        DataStorage::GetInstance(0)->PeekData<CDataTypeTabCaption>(CDataTypeTabCaption::kItemId);
    return captions && captions->GetCaptionCount() > 0;
}

int GetStepMediaId(const SheetPlan& plan, int index) {
    if (!IsValidSheetIndex(index)) return kNoMediaKey;
    const SPageProgramStepDataTag& record = Record(plan, index);
    if (record.iMediaTypeID != kNoMediaKey) return record.iMediaTypeID;
    const MediaEntry entry = record.mediaEntry;
    if (IsEmptyMediaEntry(entry)) return kNoMediaKey;
    const int key = FindMediaInCollection(entry);
    if (key != kNoMediaKey) return key;
    return FindOrAddMediaInCollection(entry, CHANGEMODE_RENDERSTATE);
}

void TransformRectangle(double& x1, double& y1, double& x2, double& y2, int swap) {
    if (swap == 1) {
        const double a = x1, b = x2;
        x1 = y1;
        y1 = a;
        x2 = y2;
        y2 = b;
    } else {
        y1 = -y1;
        y2 = -y2;
    }
}

void JdfBundle::AddSheet(int sheetIndex, int16_t rangeEnd, int staple, int offset, bool inserted) {
    m_bOnlyInsertedSheets = m_bOnlyInsertedSheets && inserted;
    if (m_vecSheets.empty()) {
        m_iStaple = staple;
        m_iOffset = offset;
    }
    m_vecSheets.push_back(sheetIndex);
    m_bLastAddedInserted = inserted;
    if (!inserted) m_iEndPage = rangeEnd;
}

bool JdfBundle::HasSheet(int sheetIndex) const {
    for (int sheet : m_vecSheets) {
        if (sheet == sheetIndex) return true;
    }
    return false;
}

bool StaplesGoTogether(int previous, int current) {
    static const int kPairs[][2] = {{1, 2}, {1, 3}, {2, 2}, {2, 3}, {4, 5}, {4, 6},
                                    {5, 5}, {5, 6}, {3, 1}, {6, 4}, {0, 0}};
    for (const auto& pair : kPairs) {
        if (pair[0] == previous && pair[1] == current) return true;
    }
    return false;
}

bool OffsetsGoTogether(int previous, int current) {
    static const int kPairs[][2] = {{1, 2}, {1, 3}, {1, 0}, {2, 2}, {2, 3}, {0, 0}};
    for (const auto& pair : kPairs) {
        if (pair[0] == previous && pair[1] == current) return true;
    }
    return false;
}

// ---- the ticket's tests on its plan -----------------------------------------------

bool CJDFTicket::IsUsedStep(int index) const { return IsValidSheetIndex(index) && IsNotEmptyStep(*m_pSheetPlan, index); }

bool CJDFTicket::IsLastStep(int index) const {
    return !IsValidSheetIndex(index + 1) || IsEmptyStep(*m_pSheetPlan, index + 1);
}

bool CJDFTicket::IsPlainPageProgram(const SheetPlan& plan) {
    return IsWholeDocumentStep(plan, 0) && IsEmptyStep(plan, 1) && !HasTabCaptions();
}

bool CJDFTicket::IsPlainPageProgram() const { return IsPlainPageProgram(*m_pSheetPlan); }

int CJDFTicket::NextNonInsertSheet(int n) const {
    for (int i = n; IsValidSheetIndex(i); ++i) {
        if (!IsUsedStep(i)) return -1;
        if (!IsInsertedSheet(Sheet(i))) return i;
    }
    return -1;
}

int CJDFTicket::PreviousNonInsertSheet(int n) const {
    for (int i = n; IsValidSheetIndex(i); --i) {
        if (!IsUsedStep(i)) return -1;
        if (!IsInsertedSheet(Sheet(i))) return i;
    }
    return -1;
}

int CJDFTicket::FindBundleOfSheet(int sheet) const {
    for (const JdfBundle& bundle : m_vecBundles) {
        if (bundle.HasSheet(sheet)) return bundle.m_iNumber;
    }
    return -1;
}
