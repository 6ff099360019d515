// Thousands of damaged blocks, made deterministically from a valid one, fed
// to the reader and to the DevMode merge. Each must end in a clean answer:
// a refusal with its one warning, or settings the writer can write and the
// reader take again. Run under the address sanitizer build, an over-read or
// over-write of any buffer fails the test at once.
#include <gtest/gtest.h>

#include <random>

#include "DevMode.h"
#include "LogCapture.h"
#include "PrivateDevmodeTestSupport.h"

namespace dmtest {
namespace {

constexpr const char16_t* kReader = u"CDevMode::TryInitDriverWithPrivateDevmode";

class PrivateDevmodeMutation : public PrivateDevmodeTest {
protected:
    void SetUp() override {
        PrivateDevmodeTest::SetUp();
#define CHANGE(name) Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::name, *ChangedValue<CDataType##name>());
        CADRE_PRIVATE_DEVMODE_RECORDS(CHANGE)
#undef CHANGE
        SetConfiguration("FIN-A$FIN-B", "ENGINE-1");
        m_good = Block();
        m_records = Inflate(m_good);
        ASSERT_EQ(m_records.size(), kRecordSet);
    }

    uint32_t Next(uint32_t bound) { return bound ? static_cast<uint32_t>(m_random() % bound) : 0; }
    unsigned char Byte() { return static_cast<unsigned char>(m_random()); }

    // A refused read logs one warning; a taken one leaves settings that make
    // a block the reader takes again.
    void CheckRead(const Bytes& data, std::size_t size, int round) {
        LogCapture cap;
        const bool taken = DevMode().TryInitDriverWithPrivateDevmode(data.data(), size);
        int warnings = 0;
        for (const auto& e : cap.Entries())
            if (e.level == LOG_WARN && e.label == kReader) ++warnings;
        ASSERT_EQ(warnings, taken ? 0 : 1) << "round " << round;
        if (taken) {
            ++m_taken;
            Bytes again(kBlock, 0);
            ASSERT_TRUE(DevMode().ConstructPrivateDevmode(again.data(), 0)) << "round " << round;
            ASSERT_TRUE(DevMode().TryInitDriverWithPrivateDevmode(again.data())) << "round " << round;
        }
        // As the callers do with a refused part.
        if (!taken) {
            Store().ResetToDefaults(CHANGEMODE_RESET, 1);
            Store().ValidatePendingChanges(CHANGEMODE_RESET, 1, true);
            Store().NotifyAllItems(CHANGEMODE_RESET);
        }
    }

    std::mt19937 m_random{20240611u};
    Bytes m_good;
    Bytes m_records;
    int m_taken = 0;
};

TEST_F(PrivateDevmodeMutation, DamagedBlocksAreRefusedOrTakenCleanly) {
    for (int round = 0; round < 2000; ++round) {
        Bytes block = m_good;
        std::size_t size = kBlock;
        switch (Next(6)) {
        case 0:  // a few bytes anywhere
            for (uint32_t n = 1 + Next(8); n > 0; --n) block[Next(kBlock)] ^= static_cast<unsigned char>(1 + Next(255));
            break;
        case 1:  // a header field
            PutU32(&block[4 * Next(5)], static_cast<uint32_t>(m_random()));
            break;
        case 2: {  // a run of one value inside the stream
            const uint32_t at = 20 + Next(5776);
            const uint32_t length = 1 + Next(64);
            const unsigned char value = Byte();
            for (uint32_t i = at; i < at + length && i < kBlock; ++i) block[i] = value;
            break;
        }
        case 3:  // a short buffer, exactly as long as it claims
            size = Next(kBlock);
            block.resize(size);
            break;
        case 4:  // noise in the stream
            for (uint32_t n = 1 + Next(32); n > 0; --n) block[20 + Next(5776)] = Byte();
            break;
        default:  // the stream cut at some point
            std::fill(block.begin() + 20 + Next(5776), block.begin() + 5796, 0x30);
            break;
        }
        CheckRead(block, size, round);
        if (HasFailure()) return;
    }
}

TEST_F(PrivateDevmodeMutation, DamagedRecordsInASoundStreamAreRefusedOrTakenCleanly) {
    for (int round = 0; round < 1500; ++round) {
        Bytes records = m_records;
        const std::size_t record = Next(privdm::kRecordCount);
        const uint32_t start = privdm::RecordOffset(record);
        const uint32_t length = ItemRecordSize(privdm::kRecordItemIds[record]);
        switch (Next(4)) {
        case 0:  // the header (or the slot ahead of it)
            records[start + Next(16 < length ? 16 : length)] ^= static_cast<unsigned char>(1 + Next(255));
            break;
        case 1:  // noise over up to 2 KB of one record: every field the type's rule has to hold in range
            for (uint32_t i = 16 + Next(length > 16 ? length - 16 : 1); i < length && i < 16 + 2048; ++i)
                records[start + i] = Byte();
            break;
        case 2:  // a few bytes anywhere
            for (uint32_t n = 1 + Next(16); n > 0; --n) records[Next(kRecordSet)] = Byte();
            break;
        default:  // the records out of step from some point on
            records.insert(records.begin() + Next(kRecordSet), Byte());
            records.pop_back();
            break;
        }
        CheckRead(Pack(records), kBlock, round);
        if (HasFailure()) return;
    }
    EXPECT_GT(m_taken, 100);  // the walk and the rules were reached, not only the refusals
}

TEST_F(PrivateDevmodeMutation, DamagedPartsThroughTheMergeNeverTouchWhatTheyMayNot) {
    for (int round = 0; round < 500; ++round) {
        Bytes in = m_good;
        for (uint32_t n = Next(4); n > 0; --n) in[Next(kBlock)] = Byte();
        if (Next(2)) Reseal(in);
        const std::size_t size = Next(4) ? kBlock : Next(kBlock);
        in.resize(size);
        Bytes out(size, 0xEE);
        OEMDMPARAM param{};
        param.pOEMDMIn = in.empty() ? nullptr : in.data();
        param.pOEMDMOut = out.empty() ? nullptr : out.data();
        param.cbBufSize = static_cast<DWORD>(size);
        const Bytes before = in;
        const HRESULT hr = DevMode().HandleInterfaceCall(Next(2) ? OEMDM_MERGE : OEMDM_CONVERT, &param, 0);
        ASSERT_EQ(in, before) << "round " << round;
        if (hr != S_OK) {
            ASSERT_EQ(out, Bytes(size, 0xEE)) << "round " << round;
        } else {
            ASSERT_EQ(size, kBlock);
            ASSERT_EQ(U32At(&out[5796]) == 0 || U32At(&out[5796]) == ZlibChecksum(out), true) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace dmtest
