// A fixture that gives every test a fresh store of its thread with the view
// model installed, running as an application (so commits are validated) by
// a constraint handler that accepts everything unless told otherwise.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "AllValueTypes.h"
#include "DataModel.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "FakeCapabilities.h"

// A copy of a packed field, for assertions (they bind references, which a
// packed field cannot take).
template <class T>
T Val(T value) {
    return value;
}

struct CountingModelObserver : IDataModelObserver {
    int calls = 0;
    void OnModelChanged() override { ++calls; }
};

class ViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearHooks();
        DataStorage::ReleaseInstance();
        RegisterViewModel();
        SetStoreConstraintHandler(&handler);
        SetExecutionContext(0);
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

    template <class T>
    static T Read() {
        T value;
        Store().GetData(T::kItemId, value);
        return value;
    }

    FixedVerdictConstraintHandler handler{CONSTRAINT_ACCEPTED};
};
