// Shared pieces of the injector tests: a fresh machine and store per test,
// every injection index the core knows, one call of an injector into its
// own buffer, and typed edits of the settings the injectors read.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "DriverKit.h"
#include "IInsertPDL.h"
#include "LogCapture.h"
#include "OutputFile.h"
#include "SimMachine.h"

namespace injectortest {

// Every injection index of the driver core.
inline std::vector<DWORD> AllIndexes() {
    std::vector<DWORD> indexes;
    for (DWORD i = PSINJECT_BEGINSTREAM; i <= PSINJECT_DOCUMENTPROCESSCOLORSATEND; ++i) indexes.push_back(i);
    for (DWORD i = PSINJECT_PAGENUMBER; i <= PSINJECT_ENDPAGECOMMENTS; ++i) indexes.push_back(i);
    indexes.push_back(PSINJECT_VMSAVE);
    indexes.push_back(PSINJECT_VMRESTORE);
    return indexes;
}

// The text one call writes into a buffer of its own (a buffer without a
// job ticket).
inline std::u16string Inject(IInsertPDL& injector, DWORD index, int page) {
    COutputFile out(COutputFile::KIND_WITHOUT_TICKET);
    injector.InjectPostscript(index, &out, page);
    return out.Text().Str();
}

class InjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        ClearHooks();
        DataStorage::ReleaseInstance();
    }
    void TearDown() override {
        DataStorage::ReleaseInstance();
        ClearHooks();
        host::ResetMachine();
    }
    static void ClearHooks() {
        SetDataModelFactory(nullptr);
        SetPrinterDataImporter(nullptr);
        SetDefaultConfigurationHook(nullptr);
        SetStoreConstraintHandler(nullptr);
    }

    // Reads a setting, lets `edit` change it and stores it back.
    template <class T, class Edit>
    static void Change(Edit edit) {
        T value;
        DataStorage* store = DataStorage::GetInstance(0);
        ASSERT_TRUE(store->GetData(T::kItemId, value));
        edit(value);
        ASSERT_TRUE(store->SetData(CHANGEMODE_RENDERSTATE, T::kItemId, value));
    }

    // The messages logged under `label`, in order.
    std::vector<std::u16string> Messages(const char16_t* label) const {
        std::vector<std::u16string> out;
        for (const auto& e : m_log.Entries())
            if (e.label == label) out.push_back(e.message.Str());
        return out;
    }

    LogCapture m_log;
};

}  // namespace injectortest
