// The job, accounting and print method keys: the texts that name and route
// a job (job name, accounting, label, recipient, operator note) and the
// print method with its mailbox, computer name and job-box destination.
// Unlike most keys, the getters of the accounting texts, the label, the
// recipient, the operator note and the computer name answer true, so these
// keys count as read even when their text is empty.
#include "AllValueTypes.h"
#include "DataStorage.h"
#include "FieldConverters.h"
#include "JobTexts.h"
#include "KeyNames.h"
#include "KeyRegistrations.h"

namespace t = jobtext;
using fieldconv::ReadValue;
using fieldconv::TextFieldGetter;
using fieldconv::TextFieldSetter;
using fieldconv::WriteValue;

namespace {

// The store of the calling thread, which a few keys use in place of the
// owner they are given.
DataStorage& ThreadStore() { return *DataStorage::GetInstance(0); }

bool GetAccountingEnabled(const ConverterContext& context, std::u16string& value) {
    value = ReadValue<CDataTypeEnableAccounting>(context.store).m_eAccountingEnabled == 1 ? t::kYes : t::kNo;
    return false;
}

bool SetAccountingEnabled(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto accounting = ReadValue<CDataTypeEnableAccounting>(context.store);
    accounting.m_eAccountingEnabled = value == t::kYes ? 1 : 0;
    return WriteValue(context.store, changeMode, accounting);
}

bool GetLabel(const ConverterContext&, std::u16string& value) {
    value = ReadValue<CDataTypeMultipleQueues>(ThreadStore()).m_strLabel.Get();
    return true;
}

bool GetPrintMethod(const ConverterContext& context, std::u16string& value) {
    const uint32_t method = ReadValue<CDataTypeMailbox>(context.store).m_ePrintMethod;
    if (method < sizeof(t::kPrintMethodWords) / sizeof(t::kPrintMethodWords[0])) value = t::kPrintMethodWords[method];
    return false;
}

bool GetDestination(const ConverterContext& context, std::u16string& value) {
    const auto mailbox = ReadValue<CDataTypeMailbox>(context.store);
    switch (mailbox.m_ePrintMethod) {
        case 0: value = t::kDestinationScheduled; break;
        case 1: value = t::kDestinationWaiting; break;
        case 2: value = mailbox.m_strJobVaultDestination.Get(); break;
        default: break;
    }
    return false;
}

// Any text but the two queue words names a job box.
bool SetDestination(const ConverterContext& context, const std::u16string& value, int changeMode) {
    auto mailbox = ReadValue<CDataTypeMailbox>(context.store);
    if (value == t::kDestinationScheduled) {
        mailbox.m_ePrintMethod = 0;
    } else if (value == t::kDestinationWaiting) {
        mailbox.m_ePrintMethod = 1;
    } else {
        mailbox.m_ePrintMethod = 2;
        mailbox.m_strJobVaultDestination.Set(value);
    }
    return WriteValue(context.store, changeMode, mailbox);
}

bool SetMailBoxName(const ConverterContext&, const std::u16string& value, int changeMode) {
    DataStorage& store = ThreadStore();
    auto mailbox = ReadValue<CDataTypeMailbox>(store);
    mailbox.m_strMailboxName.Set(value);
    return WriteValue(store, changeMode, mailbox);
}

// The computer name lives twice: whole in the driver context and cut to the
// mailbox's field in the mailbox setting, which is written first as part of
// the batch.
bool SetComputerName(const ConverterContext&, const std::u16string& value, int changeMode) {
    DataStorage& store = ThreadStore();
    CDataTypeDriverContext driver;
    CDataTypeMailbox mailbox;
    const bool readDriver = store.GetData(ItemId::DriverContext, driver);
    const bool readMailbox = store.GetData(ItemId::Mailbox, mailbox);
    driver.m_strComputerName = value;
    mailbox.m_strComputerName.Set(value);
    const bool wroteMailbox = WriteValue(store, CHANGEMODE_BATCH, mailbox);
    const bool wroteDriver = WriteValue(store, changeMode, driver);
    return readDriver && readMailbox && wroteMailbox && wroteDriver;
}

bool GetMailboxEnabled(const ConverterContext& context, std::u16string& value) {
    value = ReadValue<CDataTypeEnableMailbox>(context.store).m_eMailboxAvailability != 0 ? t::kMailboxUnavailable
                                                                                        : t::kMailboxAvailable;
    return false;
}

}  // namespace

void RegisterJobKeys(KeyTable& table) {
    table.Add(vmkey::kJobName, TextFieldGetter(&CDataTypeJobName::m_strJobName),
              TextFieldSetter(&CDataTypeJobName::m_strJobName));
    table.Add(vmkey::kAccountingId, TextFieldGetter(&CDataTypeAccounting::m_strAccountingId, true),
              TextFieldSetter(&CDataTypeAccounting::m_strAccountingId));
    table.Add(vmkey::kAccountingCostCentre, TextFieldGetter(&CDataTypeAccounting::m_strCostCentre, true),
              TextFieldSetter(&CDataTypeAccounting::m_strCostCentre));
    table.Add(vmkey::kAccountingCustom, TextFieldGetter(&CDataTypeAccounting::m_strCustom, true),
              TextFieldSetter(&CDataTypeAccounting::m_strCustom));
    table.Add(vmkey::kAccountingEnabled, GetAccountingEnabled, SetAccountingEnabled);
    table.Add(vmkey::kLabel, GetLabel, TextFieldSetter(&CDataTypeMultipleQueues::m_strLabel));
    table.Add(vmkey::kRecipientName, TextFieldGetter(&CDataTypeRecipientName::m_strRecipientName, true),
              TextFieldSetter(&CDataTypeRecipientName::m_strRecipientName));
    table.Add(vmkey::kOperatorNote, TextFieldGetter(&CDataTypeOperatorMessage::m_strOperatorNote, true),
              TextFieldSetter(&CDataTypeOperatorMessage::m_strOperatorNote));
    table.AddGetter(vmkey::kPrintMethod, GetPrintMethod);
    table.Add(vmkey::kDestination, GetDestination, SetDestination);
    table.Add(vmkey::kMailBoxName, TextFieldGetter(&CDataTypeMailbox::m_strMailboxName), SetMailBoxName);
    table.Add(vmkey::kComputerName, TextFieldGetter(&CDataTypeMailbox::m_strComputerName, true), SetComputerName);
    table.AddGetter(vmkey::kMailboxEnabled, GetMailboxEnabled);
}
