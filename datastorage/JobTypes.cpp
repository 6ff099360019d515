#include "JobTypes.h"

CDataTypeAccounting& CDataTypeAccounting::operator=(const CDataTypeAccounting& other) noexcept {
    if (this == &other) return *this;
    m_iReserved = other.m_iReserved;
    m_strAccountingId = other.m_strAccountingId;
    m_strCostCentre = other.m_strCostCentre;
    m_strCustom = other.m_strCustom;
    m_strReserved1 = other.m_strReserved1;
    m_strReserved2 = other.m_strReserved2;
    return *this;
}

CDataTypeMailbox& CDataTypeMailbox::operator=(const CDataTypeMailbox& other) noexcept {
    if (this == &other) return *this;
    m_ePrintMethod = other.m_ePrintMethod;
    m_strReserved = other.m_strReserved;
    m_strComputerName = other.m_strComputerName;
    m_strMailboxName = other.m_strMailboxName;
    m_strJobVaultDestination = other.m_strJobVaultDestination;
    return *this;
}

CDataTypeEnableMailbox& CDataTypeEnableMailbox::operator=(const CDataTypeEnableMailbox& other) noexcept {
    if (this == &other) return *this;
    m_eMailboxAvailability = rules::RangeOr(other.m_eMailboxAvailability, 0, 2, 0);
    m_eJobVaultAvailability = rules::RangeOr(other.m_eJobVaultAvailability, 0, 2, 0);
    return *this;
}

CDataTypeGlobalActions& CDataTypeGlobalActions::operator=(const CDataTypeGlobalActions& other) noexcept {
    if (this == &other) return *this;
    m_bAccountingDialog = other.m_bAccountingDialog;
    m_bReplaceMediaDialog = other.m_bReplaceMediaDialog;
    m_bConstraintDialog = other.m_bConstraintDialog;
    m_bUnicodeConstraintDialog = other.m_bUnicodeConstraintDialog;
    m_bTemplatePathWarningDialog = other.m_bTemplatePathWarningDialog;
    return *this;
}

CDataTypeRendererContext::CDataTypeRendererContext() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {
    for (RendererMediaUse& pair : m_aMediaUse) pair = RendererMediaUse{0, 0};
}

CDataTypeRendererContext& CDataTypeRendererContext::operator=(const CDataTypeRendererContext& other) noexcept {
    if (this == &other) return *this;
    for (int k = 0; k < kPairs; ++k) m_aMediaUse[k] = other.m_aMediaUse[k];
    return *this;
}

namespace {

bool IsFree(const RendererMediaUse& pair) { return pair.m_iMediaId == 0 && pair.m_uCount == 0; }

}  // namespace

bool CDataTypeRendererContext::CountMedium(int32_t mediaId) noexcept {
    for (RendererMediaUse& pair : m_aMediaUse) {
        if (!IsFree(pair) && pair.m_iMediaId == mediaId) {
            pair.m_uCount = pair.m_uCount + 1;
            return true;
        }
    }
    for (RendererMediaUse& pair : m_aMediaUse) {
        if (IsFree(pair)) {
            pair = RendererMediaUse{mediaId, 1};
            return true;
        }
    }
    return false;
}

uint32_t CDataTypeRendererContext::GetMediumCount(int32_t mediaId) const noexcept {
    for (const RendererMediaUse& pair : m_aMediaUse) {
        if (!IsFree(pair) && pair.m_iMediaId == mediaId) return pair.m_uCount;
    }
    return 0;
}

CDataTypeJobVaultDestinations& CDataTypeJobVaultDestinations::operator=(const CDataTypeJobVaultDestinations& other) {
    if (this != &other) m_vecDestinations = other.m_vecDestinations;
    return *this;
}
