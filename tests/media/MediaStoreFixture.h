// Shared pieces of the media service tests: a fresh store on the test's
// thread with no hooks, typed helpers to read and plant settings, resource
// strings for the display texts, and running a piece of a test on a thread
// of its own (the measurement system is read once per thread).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>

#include "AfxResourceHandle.h"
#include "AllValueTypes.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "Module.h"
#include "Resources.h"
#include "ResourceSet.h"
#include "SimMachine.h"
#include "SystemInfo.h"

namespace mediatest {

inline void ClearStoreHooks() {
    SetDataModelFactory(nullptr);
    SetPrinterDataImporter(nullptr);
    SetDefaultConfigurationHook(nullptr);
    SetStoreConstraintHandler(nullptr);
}

// A copy of a field of a packed record: the test macros take their operands
// by reference, which a packed field cannot bind to.
template <class T>
T Val(T value) {
    return value;
}

inline DataStorage& Store() { return *DataStorage::GetInstance(0); }

template <class T>
T Current() {
    T value;
    EXPECT_TRUE(Store().GetData(T::kItemId, value));
    return value;
}
template <class T>
std::unique_ptr<T> CurrentOnHeap() {
    auto value = std::make_unique<T>();
    EXPECT_TRUE(Store().GetData(T::kItemId, *value));
    return value;
}
template <class T>
T Default() {
    T value;
    EXPECT_TRUE(Store().GetDefault(T::kItemId, value));
    return value;
}
// Plants a value without a transaction (the current copy only).
template <class T>
void Plant(const T& value) {
    ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, T::kItemId, value));
}

// Gives the string resources to a module and makes it the current resource
// module.
inline void UseResourceStrings(const std::map<unsigned, std::u16string>& strings) {
    HMODULE module = host::module::RegisterModule(u"C:\\drivers\\M310SCDE.DLL");
    host::resources::ResourceSet set;
    for (const auto& s : strings) set.String(s.first, s.second);
    ASSERT_TRUE(host::resources::AttachResources(module, set));
    AfxSetResourceHandle(module);
}

// Runs `body` on a new thread whose user measures in metric units or not;
// the thread has its own spooler information and store.
template <class F>
void OnThreadWithLocale(bool metric, F body) {
    host::system::SetMeasurementSystem(metric ? 0 : 1);
    std::thread worker(body);
    worker.join();
}

class MediaStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        ClearStoreHooks();
        DataStorage::ReleaseInstance();
    }
    void TearDown() override {
        DataStorage::ReleaseInstance();
        ClearStoreHooks();
        host::ResetMachine();
    }
};

}  // namespace mediatest
