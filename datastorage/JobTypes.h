// Job, accounting and delivery settings: accounting and its switch, job
// name, queue label, operator note, recipient, print method and mailbox,
// mailbox and job-box availability, job-box destinations, dialog requests,
// the "as in document" switch and the renderer context with its proxy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DataTypeBase.h"
#include "ValueTypeShapes.h"

#pragma pack(push, 1)

// 1 "Yes", any other value "No".
CADRE_ONE_FIELD_VALUE_TYPE(EnableAccounting, uint32_t, m_eAccountingEnabled, 0, fieldrule::InRangeOr<0, 1, 0>)
// 1 "true", any other value "false".
CADRE_ONE_FIELD_VALUE_TYPE(EnableAsInDocument, uint32_t, m_eAsInDocumentEnabled, 0, fieldrule::InRangeOr<0, 1, 0>)
CADRE_ONE_FIELD_VALUE_TYPE(JobName, FixedText<101>, m_strJobName, FixedText<101>(), fieldrule::Copied)
CADRE_ONE_FIELD_VALUE_TYPE(MultipleQueues, FixedText<26>, m_strLabel, FixedText<26>(), fieldrule::Copied)
CADRE_ONE_FIELD_VALUE_TYPE(OperatorMessage, FixedText<201>, m_strOperatorNote, FixedText<201>(), fieldrule::Copied)
CADRE_ONE_FIELD_VALUE_TYPE(RecipientName, FixedText<201>, m_strRecipientName, FixedText<201>(), fieldrule::Copied)

struct CDataTypeAccounting : DataTypeBase {
    static constexpr int kItemId = ItemId::Accounting;
    uint32_t m_iReserved;
    FixedText<13> m_strAccountingId;   // "AccountingId"
    FixedText<41> m_strCostCentre;     // "AccountingCostCentre"
    FixedText<256> m_strCustom;        // "AccountingCustom"
    FixedText<9> m_strReserved1;
    FixedText<9> m_strReserved2;

    CDataTypeAccounting() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_iReserved(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeAccounting)
    CDataTypeAccounting& operator=(const CDataTypeAccounting& other) noexcept;
};

struct CDataTypeMailbox : DataTypeBase {
    static constexpr int kItemId = ItemId::Mailbox;
    // 0 "PrintMethodDirect", 1 "PrintMethodMailbox", 2 "PrintMethodJobVault".
    uint32_t m_ePrintMethod;
    FixedText<8> m_strReserved;
    FixedText<101> m_strComputerName;         // "ComputerName"
    FixedText<101> m_strMailboxName;          // "MailBoxName"
    FixedText<101> m_strJobVaultDestination;  // job-box destination name

    CDataTypeMailbox() noexcept : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_ePrintMethod(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeMailbox)
    CDataTypeMailbox& operator=(const CDataTypeMailbox& other) noexcept;
};

// In both fields 0 means available and 1 not available.
struct CDataTypeEnableMailbox : DataTypeBase {
    static constexpr int kItemId = ItemId::EnableMailbox;
    uint32_t m_eMailboxAvailability;   // printer data "EnableMailbox"
    uint32_t m_eJobVaultAvailability;  // printer data "EnableJobVault"

    CDataTypeEnableMailbox() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_eMailboxAvailability(0), m_eJobVaultAvailability(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeEnableMailbox)
    CDataTypeEnableMailbox& operator=(const CDataTypeEnableMailbox& other) noexcept;
};

// Requests that the settings interface show a dialog: non-zero "Active".
struct CDataTypeGlobalActions : DataTypeBase {
    static constexpr int kItemId = ItemId::GlobalActions;
    uint8_t m_bAccountingDialog;
    uint8_t m_bReplaceMediaDialog;
    uint8_t m_bConstraintDialog;
    uint8_t m_bUnicodeConstraintDialog;
    uint8_t m_bTemplatePathWarningDialog;

    CDataTypeGlobalActions() noexcept
        : DataTypeBase(kItemId, ItemThirdWord(kItemId)), m_bAccountingDialog(0), m_bReplaceMediaDialog(0),
          m_bConstraintDialog(0), m_bUnicodeConstraintDialog(0), m_bTemplatePathWarningDialog(0) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeGlobalActions)
    CDataTypeGlobalActions& operator=(const CDataTypeGlobalActions& other) noexcept;
};

// How often each medium was used in the job. A pair (0, 0) is free.
struct RendererMediaUse {
    int32_t m_iMediaId;
    uint32_t m_uCount;
};

struct CDataTypeRendererContext : DataTypeBase {
    static constexpr int kItemId = ItemId::RendererContext;
    static constexpr int kPairs = 12;
    RendererMediaUse m_aMediaUse[kPairs];

    CDataTypeRendererContext() noexcept;
    CADRE_COPY_THROUGH_RULE(CDataTypeRendererContext)
    CDataTypeRendererContext& operator=(const CDataTypeRendererContext& other) noexcept;

    // Adds 1 to the pair that holds the medium or, when none does, puts the
    // medium with count 1 into the first free pair. False (nothing recorded)
    // when all pairs are taken by other media.
    bool CountMedium(int32_t mediaId) noexcept;
    // The count of the medium; 0 when it is not listed.
    uint32_t GetMediumCount(int32_t mediaId) const noexcept;
};

CADRE_PROXY_VALUE_TYPE(ProxyRendererContext)

#pragma pack(pop)

// Job-box destination names (at most 100 characters each); owns its list,
// never stored raw, compared by content.
struct CDataTypeJobVaultDestinations : DataTypeBase {
    static constexpr int kItemId = ItemId::JobVaultDestinations;
    std::vector<std::u16string> m_vecDestinations;

    CDataTypeJobVaultDestinations() : DataTypeBase(kItemId, ItemThirdWord(kItemId)) {}
    CADRE_COPY_THROUGH_RULE(CDataTypeJobVaultDestinations)
    CDataTypeJobVaultDestinations& operator=(const CDataTypeJobVaultDestinations& other);

    bool operator==(const CDataTypeJobVaultDestinations& other) const {
        return HeadersEqual(*this, other) && m_vecDestinations == other.m_vecDestinations;
    }
    bool operator!=(const CDataTypeJobVaultDestinations& other) const { return !(*this == other); }
};

CADRE_ASSERT_RECORD_SIZE(CDataTypeEnableAccounting);
CADRE_ASSERT_RECORD_SIZE(CDataTypeEnableAsInDocument);
CADRE_ASSERT_RECORD_SIZE(CDataTypeJobName);
CADRE_ASSERT_RECORD_SIZE(CDataTypeMultipleQueues);
CADRE_ASSERT_RECORD_SIZE(CDataTypeOperatorMessage);
CADRE_ASSERT_RECORD_SIZE(CDataTypeRecipientName);
CADRE_ASSERT_RECORD_SIZE(CDataTypeAccounting);
CADRE_ASSERT_RECORD_SIZE(CDataTypeMailbox);
CADRE_ASSERT_RECORD_SIZE(CDataTypeEnableMailbox);
CADRE_ASSERT_RECORD_SIZE(CDataTypeGlobalActions);
CADRE_ASSERT_RECORD_SIZE(CDataTypeRendererContext);
CADRE_ASSERT_RECORD_SIZE(CDataTypeProxyRendererContext);

CADRE_ASSERT_OFFSET(CDataTypeJobName, m_strJobName, 12)
CADRE_ASSERT_OFFSET(CDataTypeAccounting, m_iReserved, 12)
CADRE_ASSERT_OFFSET(CDataTypeAccounting, m_strAccountingId, 16)
CADRE_ASSERT_OFFSET(CDataTypeAccounting, m_strCostCentre, 42)
CADRE_ASSERT_OFFSET(CDataTypeAccounting, m_strCustom, 124)
CADRE_ASSERT_OFFSET(CDataTypeAccounting, m_strReserved1, 636)
CADRE_ASSERT_OFFSET(CDataTypeAccounting, m_strReserved2, 654)
CADRE_ASSERT_OFFSET(CDataTypeMailbox, m_ePrintMethod, 12)
CADRE_ASSERT_OFFSET(CDataTypeMailbox, m_strReserved, 16)
CADRE_ASSERT_OFFSET(CDataTypeMailbox, m_strComputerName, 32)
CADRE_ASSERT_OFFSET(CDataTypeMailbox, m_strMailboxName, 234)
CADRE_ASSERT_OFFSET(CDataTypeMailbox, m_strJobVaultDestination, 436)
CADRE_ASSERT_OFFSET(CDataTypeEnableMailbox, m_eMailboxAvailability, 12)
CADRE_ASSERT_OFFSET(CDataTypeEnableMailbox, m_eJobVaultAvailability, 16)
CADRE_ASSERT_OFFSET(CDataTypeGlobalActions, m_bAccountingDialog, 12)
CADRE_ASSERT_OFFSET(CDataTypeGlobalActions, m_bTemplatePathWarningDialog, 16)
CADRE_ASSERT_OFFSET(CDataTypeRendererContext, m_aMediaUse, 12)
static_assert(sizeof(RendererMediaUse) == 8, "a media use pair is two u32");
