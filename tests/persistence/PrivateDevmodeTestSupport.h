// Shared pieces of the private DEVMODE tests: a fresh machine and store per
// test, the zlib and CRC steps done independently of the code under test,
// and values of every record type changed from their defaults.
#pragma once

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AllValueTypes.h"
#include "ConstraintHandler.h"
#include "DataStorage.h"
#include "DataStorageHooks.h"
#include "PrivateDevmodeRecordList.h"
#include "PrivateDevmodeServices.h"
#include "PublicDevmodeExchange.h"
#include "SimMachine.h"
#include "ThreadPersistenceMembers.h"

namespace dmtest {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kBlock = 5800;
constexpr std::size_t kRecordSet = 190171;

inline uint32_t U32At(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void PutU32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// zlib's own CRC-32 of bytes 0 to 5795.
inline uint32_t ZlibChecksum(const Bytes& block) { return static_cast<uint32_t>(crc32(0L, block.data(), 5796)); }
inline void Reseal(Bytes& block) { PutU32(&block[5796], ZlibChecksum(block)); }

// Inflates the area at 20; `streamLength` receives the bytes the stream used.
inline Bytes Inflate(const Bytes& block, std::size_t* streamLength = nullptr) {
    Bytes out(kRecordSet + 16);
    z_stream s{};
    inflateInit(&s);
    s.next_in = const_cast<Bytef*>(&block[20]);
    s.avail_in = 5776;
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&s, Z_FINISH);
    EXPECT_EQ(rc, Z_STREAM_END);
    out.resize(s.total_out);
    if (streamLength) *streamLength = s.total_in;
    inflateEnd(&s);
    return out;
}

// A block as the format fixes it: header, the records at level 1 (or 9 when
// 1 does not fit), filler, checksum; `recordSetLength` as given.
inline Bytes Pack(const Bytes& records, uint32_t recordSetLength = kRecordSet) {
    Bytes block(kBlock, 0);
    const unsigned char header[20] = {0xA8, 0x16, 0x00, 0x00, 'T', 'F', 'S', 'M', 'V', 'T',
                                      'Q',  'R',  121,  0,    0,   0,   0,   0,   0,   0};
    std::memcpy(block.data(), header, sizeof(header));
    PutU32(&block[16], recordSetLength);
    std::memset(&block[20], 0x30, 5776);
    uLongf length = 5776;
    if (compress2(&block[20], &length, records.data(), records.size(), 1) != Z_OK) {
        std::memset(&block[20], 0x30, 5776);
        length = 5776;
        EXPECT_EQ(compress2(&block[20], &length, records.data(), records.size(), 9), Z_OK);
    }
    Reseal(block);
    return block;
}

// Where the header of record `index` begins (after the slot word of items 49
// and 65).
inline std::size_t HeaderOffset(std::size_t index) {
    const int item = privdm::kRecordItemIds[index];
    return privdm::RecordOffset(index) + ((item == ItemId::PageProgrammer || item == ItemId::TabCaption) ? 4 : 0);
}

// Where the payload of a T begins (after the slot word and the header).
template <class T>
constexpr std::size_t PayloadOffset() {
    return ((T::kItemId == ItemId::PageProgrammer || T::kItemId == ItemId::TabCaption) ? 4 : 0) +
           sizeof(DataTypeBase);
}

template <class T>
const unsigned char* BytesOf(const T& v) {
    return reinterpret_cast<const unsigned char*>(&v);
}

// A value of T that differs from the default in as many of a spread of
// payload bytes as the type's assignment rule keeps (a fixed point of the
// rule), so the store takes it exactly as it is.
template <class T>
std::unique_ptr<T> ChangedValue() {
    auto value = std::make_unique<T>();
    auto trial = std::make_unique<T>();
    const std::size_t first = PayloadOffset<T>();
    const std::size_t payload = sizeof(T) - first;
    const std::size_t probes = payload < 64 ? payload : 64;
    const unsigned char deltas[] = {1, 2, 0x41, 0x80};
    for (std::size_t k = 0; k < probes; ++k) {
        const std::size_t at = first + (k * payload) / probes;
        for (unsigned char delta : deltas) {
            std::memcpy(static_cast<void*>(trial.get()), value.get(), sizeof(T));
            reinterpret_cast<unsigned char*>(trial.get())[at] ^= delta;
            auto ruled = std::make_unique<T>();
            *ruled = *trial;
            if (std::memcmp(BytesOf(*ruled) + first, BytesOf(*trial) + first, payload) == 0) {
                std::memcpy(static_cast<void*>(value.get()), trial.get(), sizeof(T));
                break;
            }
        }
    }
    return value;
}

// Accepts every change and records which it was asked about.
class RecordingHandler : public INewConstraintHandler {
public:
    bool IsAvailable() const override { return true; }
    void SetText(std::string) override {}
    std::string GetText() const override { return {}; }
    std::string GetSecondText() const override { return {}; }
    void SetValues(int32_t, int32_t, int32_t) override {}
    void SetValue(int32_t) override {}
    void Suspend() override { m_bSuspended = true; }
    void Resume() override { m_bSuspended = false; }
    bool IsSuspended() const override { return m_bSuspended; }
    int32_t Validate(DataStorage*, EChangeMode mode, int32_t itemId, std::string) override {
        questions.emplace_back(static_cast<int>(mode), itemId);
        return CONSTRAINT_ACCEPTED;
    }
    void SetSecondValue(int32_t) override {}
    void SetThirdValue(int32_t) override {}
    void Refresh() override {}
    void SetFourthValue(int32_t) override {}

    std::vector<std::pair<int, int>> questions;  // (change mode, item id)

private:
    bool m_bSuspended = true;
};

// A fresh machine, thread set and store for every test, with no hooks of
// the layers above registered.
class PrivateDevmodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ResetMachine();
        RegisterThreadPersistenceMembers();
        ClearHooks();
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
        DataStorage::ReleaseInstance();
    }
    void TearDown() override {
        DataStorage::ReleaseInstance();
        ClearHooks();
        GetThreadGlobals()->m_SpoolerInfo.SetPrinterHandle(nullptr, FALSE);
    }
    static void ClearHooks() {
        SetDataModelFactory(nullptr);
        SetPrinterDataImporter(nullptr);
        SetDefaultConfigurationHook(nullptr);
        SetStoreConstraintHandler(nullptr);
        SetPublicDevmodeExchange(nullptr, nullptr);
    }

    static DataStorage& Store() { return *DataStorage::GetInstance(0); }
    static CDevMode& DevMode() { return GetThreadGlobals()->DevMode(); }

    template <class T>
    static std::unique_ptr<T> Current() {
        auto v = std::make_unique<T>();
        Store().GetData(T::kItemId, *v);
        return v;
    }
    template <class T>
    static std::unique_ptr<T> Default() {
        auto v = std::make_unique<T>();
        Store().GetDefault(T::kItemId, *v);
        return v;
    }

    // Item 97's execution context: 0 application, 1 spooler, 2 undetermined.
    static void SetExecutionContext(uint32_t context) {
        auto v = Current<CDataTypeDriverContext>();
        v->m_eExecutionContext = context;
        Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::DriverContext, *v);
    }

    static int32_t Copies() { return Current<CDataTypeCopy>()->m_iCopies; }
    static void SetCopies(int32_t copies) {
        auto v = Current<CDataTypeCopy>();
        v->m_iCopies = copies;
        Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::Copy, *v);
    }
    static std::u16string JobName() { return Current<CDataTypeJobName>()->m_strJobName.Get(); }
    static void SetJobName(const std::u16string& name) {
        auto v = Current<CDataTypeJobName>();
        v->m_strJobName.Set(name);
        Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::JobName, *v);
    }
    static void SetConfiguration(const std::string& finisher, const std::string& engine) {
        auto v = Current<CDataTypeCurrentPrinterConfiguration>();
        v->m_szFinisherConfiguration.Set(finisher);
        v->m_szEngineConfiguration.Set(engine);
        Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::CurrentPrinterConfiguration, *v);
    }
    static std::string Finisher() {
        return Current<CDataTypeCurrentPrinterConfiguration>()->m_szFinisherConfiguration.Get();
    }

    // A block of the store's current values (or defaults).
    static Bytes Block(int defaults = 0) {
        Bytes block(kBlock, 0xEE);
        EXPECT_TRUE(DevMode().ConstructPrivateDevmode(block.data(), defaults));
        return block;
    }
};

}  // namespace dmtest
