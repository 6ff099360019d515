// Member names of the JSON form of the page programme.
#pragma once

namespace pageprogrammertexts {

constexpr const char* kJsonPageProgram = "m_sPageProgram";
constexpr const char* kJsonSteps = "aPageProgramStepDataVector";
constexpr const char* kJsonDefaultFrontCoverMediaUsed = "bDefaultFrontCoverMediaUsed";
constexpr const char* kJsonDefaultBackCoverMediaUsed = "bDefaultBackCoverMediaUsed";

constexpr const char* kJsonCover = "eCover";
constexpr const char* kJsonProcess = "eProcess";
constexpr const char* kJsonSubsetStaple = "eSubsetStaple";
constexpr const char* kJsonOffsetStacked = "eOffsetStacked";
constexpr const char* kJsonRangeMin = "sRangeMin";
constexpr const char* kJsonRangeMax = "sRangeMax";
// The step's medium as a nested media entry (the name is historical).
constexpr const char* kJsonMediaEntry = "mediaId";
// The step's media id; texts written without it keep the default (-1).
constexpr const char* kJsonMediaTypeId = "iMediaTypeID";
constexpr const char* kJsonJobMedia = "bJobMedia";
constexpr const char* kJsonRepeatEnabled = "sRepeatEnabled";
constexpr const char* kJsonSelected = "sSelected";
constexpr const char* kJsonVisible = "sVisible";
constexpr const char* kJsonListViewIndex = "iListViewIndex";

}  // namespace pageprogrammertexts
