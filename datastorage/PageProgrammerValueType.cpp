#include "PageProgrammerValueType.h"

#include <algorithm>
#include <vector>

#include "JsonArchive.h"
#include "PageProgrammerTexts.h"
#include "RecordJson.h"
#include "SerializedObject.h"

namespace ppt = pageprogrammertexts;

// ---- step ----

SPageProgramStepDataTag::SPageProgramStepDataTag() noexcept
    : eCover(0),
      eProcess(0),
      eSubsetStaple(0),
      eOffsetStacked(0),
      sRangeMin(0),
      sRangeMax(0),
      iMediaTypeID(-1),
      bJobMedia(0),
      sRepeatEnabled(0),
      sSelected(0),
      sVisible(1),
      iListViewIndex(0) {}

SPageProgramStepDataTag::SPageProgramStepDataTag(const SPageProgramStepDataTag& other) noexcept
    : SPageProgramStepDataTag() {
    *this = other;
}

SPageProgramStepDataTag& SPageProgramStepDataTag::operator=(const SPageProgramStepDataTag& other) noexcept {
    if (this == &other) return *this;
    eCover = other.eCover;
    eProcess = other.eProcess;
    eSubsetStaple = other.eSubsetStaple;
    eOffsetStacked = other.eOffsetStacked;
    sRangeMin = other.sRangeMin;
    sRangeMax = other.sRangeMax;
    iMediaTypeID = other.iMediaTypeID;
    mediaEntry = other.mediaEntry;
    bJobMedia = other.bJobMedia;
    sRepeatEnabled = other.sRepeatEnabled;
    sSelected = other.sSelected;
    sVisible = other.sVisible;
    iListViewIndex = other.iListViewIndex;
    return *this;
}

void SPageProgramStepDataTag::Serialize(JsonArchive& archive) {
    eCover = archive.Exchange(ppt::kJsonCover, eCover);
    eProcess = archive.Exchange(ppt::kJsonProcess, eProcess);
    eSubsetStaple = archive.Exchange(ppt::kJsonSubsetStaple, eSubsetStaple);
    eOffsetStacked = archive.Exchange(ppt::kJsonOffsetStacked, eOffsetStacked);
    sRangeMin = archive.Exchange(ppt::kJsonRangeMin, sRangeMin);
    sRangeMax = archive.Exchange(ppt::kJsonRangeMax, sRangeMax);
    // The media id travels with the step, so that a step read back still
    // names its medium; a text without the member keeps the step's id.
    if (archive.IsWriting() || archive.HasMember(ppt::kJsonMediaTypeId)) {
        iMediaTypeID = archive.Exchange(ppt::kJsonMediaTypeId, iMediaTypeID);
    }
    archive.Serialize(ppt::kJsonMediaEntry, mediaEntry);
    bJobMedia = archive.Exchange(ppt::kJsonJobMedia, bJobMedia);
    sRepeatEnabled = archive.Exchange(ppt::kJsonRepeatEnabled, sRepeatEnabled);
    sSelected = archive.Exchange(ppt::kJsonSelected, sSelected);
    sVisible = archive.Exchange(ppt::kJsonVisible, sVisible);
    iListViewIndex = archive.Exchange(ppt::kJsonListViewIndex, iListViewIndex);
}

// ---- step list ----

namespace {

// What the default programme has beyond empty steps: the first step covers
// the whole document, and both covers use the default media.
void SetDefaultProgramOnEmptySteps(SPageProgramTag& program) noexcept {
    program.aPageProgramStepData[0].sRangeMin = 1;
    program.aPageProgramStepData[0].sRangeMax = -1;
    program.bDefaultFrontCoverMediaUsed = 1;
    program.bDefaultBackCoverMediaUsed = 1;
}

}  // namespace

// The steps are empty as constructed; only the rest of the default is set.
SPageProgramTag::SPageProgramTag() noexcept { SetDefaultProgramOnEmptySteps(*this); }

void SPageProgramTag::ResetToDefault() noexcept {
    const SPageProgramStepDataTag empty;
    for (int k = 0; k < CDataTypePageProgrammer::kStepCount; ++k) aPageProgramStepData[k] = empty;
    SetDefaultProgramOnEmptySteps(*this);
}

void SPageProgramTag::Serialize(JsonArchive& archive) {
    if (archive.IsWriting()) {
        std::vector<SPageProgramStepDataTag> steps(std::begin(aPageProgramStepData), std::end(aPageProgramStepData));
        archive.WriteArray(ppt::kJsonSteps, steps);
    } else {
        std::vector<SPageProgramStepDataTag> steps;
        archive.ReadArray(ppt::kJsonSteps, steps);
        const std::size_t n = std::min<std::size_t>(steps.size(), CDataTypePageProgrammer::kStepCount);
        for (std::size_t k = 0; k < n; ++k) aPageProgramStepData[k] = steps[k];
    }
    bDefaultFrontCoverMediaUsed = archive.Exchange(ppt::kJsonDefaultFrontCoverMediaUsed, bDefaultFrontCoverMediaUsed);
    bDefaultBackCoverMediaUsed = archive.Exchange(ppt::kJsonDefaultBackCoverMediaUsed, bDefaultBackCoverMediaUsed);
}

// ---- value ----

CDataTypePageProgrammer::CDataTypePageProgrammer() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {}

CDataTypePageProgrammer& CDataTypePageProgrammer::operator=(const CDataTypePageProgrammer& other) noexcept {
    if (this == &other) return *this;
    for (int k = 0; k < kStepCount; ++k) {
        SPageProgramStepDataTag& target = m_sPageProgram.aPageProgramStepData[k];
        const SPageProgramStepDataTag& source = other.m_sPageProgram.aPageProgramStepData[k];
        target = source;
        target.eCover = rules::RangeOr(source.eCover, 0, 2, 0);
        target.eProcess = rules::RangeOr(source.eProcess, -1, 6, 0);
        target.eSubsetStaple = rules::RangeOr(source.eSubsetStaple, -1, 6, 0);
        target.eOffsetStacked = rules::RangeOr(source.eOffsetStacked, -1, 3, 0);
    }
    m_sPageProgram.bDefaultFrontCoverMediaUsed = other.m_sPageProgram.bDefaultFrontCoverMediaUsed;
    m_sPageProgram.bDefaultBackCoverMediaUsed = other.m_sPageProgram.bDefaultBackCoverMediaUsed;
    return *this;
}

void CDataTypePageProgrammer::ResetToDefaultProgram() noexcept { m_sPageProgram.ResetToDefault(); }

void CDataTypePageProgrammer::Serialize(JsonArchive& archive) { archive.Serialize(ppt::kJsonPageProgram, m_sPageProgram); }

bool CDataTypePageProgrammer::FromJsonText(const std::string& text) { return ReadRecordJsonText(*this, text); }

std::string CDataTypePageProgrammer::ToJsonText() { return jsontext::WriteText(*this); }

// ---- switch ----

CDataTypeEnablePageProgrammer::CDataTypeEnablePageProgrammer() noexcept
    : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_iEnablePageProgrammer(1) {}

CDataTypeEnablePageProgrammer& CDataTypeEnablePageProgrammer::operator=(
    const CDataTypeEnablePageProgrammer& other) noexcept {
    if (this == &other) return *this;
    m_iEnablePageProgrammer = rules::RangeOr(other.m_iEnablePageProgrammer, 0, 1, 1);
    return *this;
}
