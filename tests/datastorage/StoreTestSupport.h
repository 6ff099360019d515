// Shared pieces of the settings store tests: a recording observer, a model
// observer that counts, a fixture that gives every test a fresh store on its
// thread with no hooks registered, and a constraint handler with a fixed
// verdict for the verdicts the renderer's own handler never gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "AllValueTypes.h"
#include "ConstraintHandler.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"

struct RecordingObserver : IDataObserver {
    std::vector<std::pair<int, int>> calls;  // (change mode, subject id)
    bool Update(int changeMode, int subjectId) override {
        calls.emplace_back(changeMode, subjectId);
        return true;
    }
    std::vector<int> Modes() const {
        std::vector<int> modes;
        for (const auto& c : calls) modes.push_back(c.first);
        return modes;
    }
    std::vector<int> Subjects() const {
        std::vector<int> subjects;
        for (const auto& c : calls) subjects.push_back(c.second);
        return subjects;
    }
};

struct CountingModelObserver : IDataModelObserver {
    int calls = 0;
    void OnModelChanged() override { ++calls; }
};

// A handler with one verdict for every change (or a second one for a named
// item), counting the questions.
class FixedVerdictHandler : public INewConstraintHandler {
public:
    explicit FixedVerdictHandler(int32_t verdict, int exceptItem = -1, int32_t exceptVerdict = CONSTRAINT_ACCEPTED)
        : m_verdict(verdict), m_exceptItem(exceptItem), m_exceptVerdict(exceptVerdict) {}
    bool IsAvailable() const override { return true; }
    void SetText(std::string) override {}
    std::string GetText() const override { return {}; }
    std::string GetSecondText() const override { return {}; }
    void SetValues(int32_t, int32_t, int32_t) override {}
    void SetValue(int32_t) override {}
    void Suspend() override { m_bSuspended = true; }
    void Resume() override { m_bSuspended = false; }
    bool IsSuspended() const override { return m_bSuspended; }
    int32_t Validate(DataStorage*, EChangeMode mode, int32_t itemId, std::string moduleList) override {
        questions.push_back({static_cast<int>(mode), itemId});
        lastModuleList = moduleList;
        return itemId == m_exceptItem ? m_exceptVerdict : m_verdict;
    }
    void SetSecondValue(int32_t) override {}
    void SetThirdValue(int32_t) override {}
    void Refresh() override {}
    void SetFourthValue(int32_t) override {}

    std::vector<std::pair<int, int>> questions;  // (mode, item id)
    std::string lastModuleList;

private:
    int32_t m_verdict;
    int m_exceptItem;
    int32_t m_exceptVerdict;
    bool m_bSuspended = true;
};

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearHooks();
        DataStorage::ReleaseInstance();
    }
    void TearDown() override {
        DataStorage::ReleaseInstance();
        ClearHooks();
    }
    static void ClearHooks() {
        SetDataModelFactory(nullptr);
        SetPrinterDataImporter(nullptr);
        SetDefaultConfigurationHook(nullptr);
        SetStoreConstraintHandler(nullptr);
    }

    static DataStorage& Store() { return *DataStorage::GetInstance(0); }

    // Item 97's execution context: 0 application, 1 spooler, 2 undetermined.
    static void SetExecutionContext(uint32_t context) {
        CDataTypeDriverContext value;
        Store().GetData(ItemId::DriverContext, value);
        value.m_eExecutionContext = context;
        Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::DriverContext, value);
    }

    static int32_t Copies() {
        CDataTypeCopy value;
        Store().GetData(ItemId::Copy, value);
        return value.m_iCopies;
    }
    static bool SetCopies(int mode, int32_t copies) {
        CDataTypeCopy value;
        Store().GetData(ItemId::Copy, value);
        value.m_iCopies = copies;
        return Store().SetData(mode, ItemId::Copy, value);
    }
    static uint32_t Plexity() {
        CDataTypeDuplex value;
        Store().GetData(ItemId::Duplex, value);
        return value.m_ePlexity;
    }
    static bool SetPlexity(int mode, uint32_t plexity) {
        CDataTypeDuplex value;
        Store().GetData(ItemId::Duplex, value);
        value.m_ePlexity = plexity;
        return Store().SetData(mode, ItemId::Duplex, value);
    }

    template <class T>
    static DataItem<T>& Item(int itemId) {
        return *dynamic_cast<DataItem<T>*>(Store().GetItem(itemId));
    }
};
