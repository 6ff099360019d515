// Blocks the reader refuses, and the damaged ones it still takes because
// only the DevMode call checks them.
#include <gtest/gtest.h>

#include <functional>

#include "DevMode.h"
#include "ItemRecordIO.h"
#include "LogCapture.h"
#include "PrivateDevmodeTestSupport.h"

namespace dmtest {
namespace {

constexpr const char16_t* kReader = u"CDevMode::TryInitDriverWithPrivateDevmode";

struct RefusalCase {
    const char* name;
    std::function<void(Bytes& block, std::size_t& size)> damage;
    const char16_t* warning;  // the reader's WARN line; null when the block is taken
    int copiesAfter;          // 7 unchanged, 3 taken from the block
};

class PrivateDevmodeRefusal : public PrivateDevmodeTest {};

TEST_F(PrivateDevmodeRefusal, DamagedBlocksGetOneWarningAndASafeResult) {
    SetCopies(3);
    SetJobName(u"from the block");
    const Bytes good = Block();
    const Bytes records = Inflate(good);
    std::size_t streamLength = 0;
    Inflate(good, &streamLength);

    auto withRecords = [&](std::function<void(Bytes&)> edit) {
        return [edit, &records](Bytes& block, std::size_t&) {
            Bytes r = records;
            edit(r);
            block = Pack(r);
        };
    };
    const RefusalCase cases[] = {
        {"layout 120", [](Bytes& b, std::size_t&) { b[12] = 120; }, u"check private-devmode-version-number failed", 7},
        {"layout 122", [](Bytes& b, std::size_t&) { b[12] = 122; }, u"check private-devmode-version-number failed", 7},
        {"length 190170", [](Bytes& b, std::size_t&) { PutU32(&b[16], 190170); }, u"private devmode size incorrect",
         7},
        {"length 190172", [](Bytes& b, std::size_t&) { PutU32(&b[16], 190172); }, u"private devmode size incorrect",
         7},
        {"layout and length wrong: the layout is reported",
         [](Bytes& b, std::size_t&) {
             b[12] = 0;
             PutU32(&b[16], 0xFFFFFFFF);
         },
         u"check private-devmode-version-number failed", 7},
        {"buffer shorter than a block", [](Bytes&, std::size_t& size) { size = 5799; },
         u"private devmode of 5799 bytes is shorter than 5800 bytes", 7},
        {"compressed area all filler", [](Bytes& b, std::size_t&) { std::fill(b.begin() + 20, b.begin() + 5796, 0x30); },
         u"private devmode records damaged (zlib result -3, 0 of 190171 bytes)", 7},
        {"stream cut in the middle",
         [&](Bytes& b, std::size_t&) { std::fill(b.begin() + 20 + streamLength / 2, b.begin() + 5796, 0x30); },
         u"private devmode records damaged", 7},
        {"stream checksum broken", [&](Bytes& b, std::size_t&) { b[20 + streamLength - 1] ^= 0x55; },
         u"private devmode records damaged (zlib result -3, 190171 of 190171 bytes)", 7},
        {"stream one byte short", withRecords([](Bytes& r) { r.pop_back(); }),
         u"private devmode records damaged (zlib result 0, 190170 of 190171 bytes)", 7},
        {"stream one byte long", withRecords([](Bytes& r) { r.push_back(0); }),
         u"private devmode records damaged (zlib result -5, 190171 of 190171 bytes)", 7},
        {"first record not item 5", withRecords([](Bytes& r) { r[0] = 6; }),
         u"private devmode record 1 (item 5) refused", 7},
        {"records out of step from record 31 (item 63)",
         withRecords([](Bytes& r) {
             r.insert(r.begin() + privdm::RecordOffset(30), 0x00);
             r.pop_back();
         }),
         u"private devmode record 31 (item 63) refused", 3},
        {"slot word of the page programme is ignored",
         withRecords([](Bytes& r) { PutU32(&r[privdm::RecordOffset(24)], 0xDEADBEEF); }), nullptr, 3},
        {"type id of the page programme lies", withRecords([](Bytes& r) { PutU32(&r[privdm::RecordOffset(24) + 4], 50); }),
         u"private devmode record 25 (item 49) refused", 3},
        // Not the reader's business: the DevMode call checks these.
        {"wrong size field", [](Bytes& b, std::size_t&) { PutU32(&b[0], 1234); }, nullptr, 3},
        {"wrong signature", [](Bytes& b, std::size_t&) { b[4] = 'X'; }, nullptr, 3},
        {"wrong version tag", [](Bytes& b, std::size_t&) { b[8] = 'X'; }, nullptr, 3},
        {"wrong checksum", [](Bytes& b, std::size_t&) { b[5796] ^= 1; }, nullptr, 3},
        {"no checksum", [](Bytes& b, std::size_t&) { PutU32(&b[5796], 0); }, nullptr, 3},
        {"bytes 13 to 15 set", [](Bytes& b, std::size_t&) { b[13] = b[14] = b[15] = 0xFF; }, nullptr, 3},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        DataStorage::ReleaseInstance();
        SetCopies(7);
        Bytes block = good;
        std::size_t size = block.size();
        c.damage(block, size);
        LogCapture cap;
        const bool taken = DevMode().TryInitDriverWithPrivateDevmode(block.data(), size);
        EXPECT_EQ(taken, c.warning == nullptr);
        int warnings = 0;
        for (const auto& e : cap.Entries())
            if (e.level == LOG_WARN && e.label == kReader) ++warnings;
        if (c.warning) {
            EXPECT_EQ(warnings, 1);
            EXPECT_TRUE(cap.Has(kReader, c.warning));
        } else {
            EXPECT_EQ(warnings, 0);
        }
        EXPECT_EQ(Copies(), c.copiesAfter);
        EXPECT_EQ(JobName(), c.copiesAfter == 3 ? u"from the block" : u"");
    }
}

TEST_F(PrivateDevmodeRefusal, NullBlockIsRefused) {
    LogCapture cap;
    EXPECT_FALSE(DevMode().TryInitDriverWithPrivateDevmode(nullptr));
    EXPECT_EQ(cap.Count(kReader, u"buffer invalid"), 1);
}

TEST_F(PrivateDevmodeRefusal, RecordFunctionNeverPassesTheEndOfTheRecordSet) {
    SetCopies(3);
    Bytes records(sizeof(CDataTypeCopy) + 2, 0x30);
    CDataTypeCopy value;
    unsigned char* cursor = records.data() + 3;  // 15 of 16 bytes left
    EXPECT_FALSE(ItemRecordIO(privdm::kWriteCurrent, cursor, records.data() + records.size(), ItemId::Copy, value));
    EXPECT_EQ(cursor, records.data() + 3);
    EXPECT_EQ(records, Bytes(records.size(), 0x30));
    cursor = records.data();
    EXPECT_FALSE(ItemRecordIO(4, cursor, records.data() + records.size(), ItemId::Copy, value));
    EXPECT_EQ(cursor, records.data());
    EXPECT_TRUE(ItemRecordIO(privdm::kWriteCurrent, cursor, records.data() + records.size(), ItemId::Copy, value));
    EXPECT_EQ(cursor, records.data() + sizeof(CDataTypeCopy));
    EXPECT_EQ(U32At(&records[12]), 3u);
}

}  // namespace
}  // namespace dmtest
