// The 5,800-byte private DEVMODE block: its bytes, the record set inside it,
// and the round trip of every setting it carries.
#include <gtest/gtest.h>

#include <zlib.h>

#include "CRC32.h"
#include "DevMode.h"
#include "LogCapture.h"
#include "MediaCollection.h"
#include "PrivateDevmodeIO.h"
#include "PrivateDevmodeTestSupport.h"

namespace dmtest {
namespace {

// The record set as stored: item, offset, size, in record order.
struct GoldenRecord {
    int item;
    uint32_t offset;
    uint32_t size;
};
constexpr GoldenRecord kGolden[] = {
    {5, 0, 672},          {7, 672, 16},         {8, 688, 16},         {9, 704, 20},         {10, 724, 16},
    {11, 740, 16},        {12, 756, 94},        {13, 850, 16},        {14, 866, 2308},      {94, 3174, 20},
    {15, 3194, 16},       {25, 3210, 28},       {26, 3238, 192},      {27, 3430, 2420},     {29, 5850, 16},
    {33, 5866, 214},      {34, 6080, 638},      {35, 6718, 24},       {36, 6742, 16546},    {38, 23288, 86},
    {42, 23374, 64},      {44, 23438, 20},      {45, 23458, 414},     {47, 23872, 1309},    {49, 25181, 78028},
    {50, 103209, 16},     {58, 103225, 20},     {59, 103245, 414},    {60, 103659, 20},     {61, 103679, 90},
    {63, 103769, 218},    {64, 103987, 32},     {65, 104019, 20900},  {66, 124919, 60536},  {68, 185455, 298},
    {69, 185753, 86},     {72, 185839, 16},     {73, 185855, 16},     {75, 185871, 1172},   {76, 187043, 17},
    {77, 187060, 17},     {79, 187077, 16},     {82, 187093, 16},     {83, 187109, 16},     {84, 187125, 16},
    {28, 187141, 20},     {88, 187161, 16},     {86, 187177, 16},     {87, 187193, 16},     {90, 187209, 76},
    {91, 187285, 1042},   {19, 188327, 13},     {78, 188340, 13},     {100, 188353, 16},    {107, 188369, 16},
    {108, 188385, 432},   {20, 188817, 20},     {16, 188837, 16},     {89, 188853, 1318},
};
static_assert(sizeof(kGolden) / sizeof(kGolden[0]) == 59, "59 records");

TEST(CRC32Test, IsTheReflectedIeeeChecksum) {
    const CRC32 crc;
    EXPECT_EQ(crc.Calculate("123456789", 9), 0xCBF43926u);  // the published check value
    EXPECT_EQ(crc.Calculate("x", 0), 0u);
    Bytes data(4099);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 131 + (i >> 5));
    EXPECT_EQ(crc.Calculate(data.data(), data.size()), static_cast<uint32_t>(crc32(0L, data.data(), data.size())));
}

TEST_F(PrivateDevmodeTest, BlockIsTheHeaderTheRecordStreamFillerAndChecksum) {
    SetCopies(3);
    const Bytes block = Block();

    const unsigned char header[20] = {0xA8, 0x16, 0x00, 0x00, 0x54, 0x46, 0x53, 0x4D, 0x56, 0x54,
                                      0x51, 0x52, 0x79, 0x00, 0x00, 0x00, 0xDB, 0xE6, 0x02, 0x00};
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 20), Bytes(header, header + 20));

    std::size_t streamLength = 0;
    const Bytes records = Inflate(block, &streamLength);
    ASSERT_EQ(records.size(), kRecordSet);
    ASSERT_LT(streamLength, 5776u);
    for (std::size_t i = 20 + streamLength; i < 5796; ++i) ASSERT_EQ(block[i], 0x30) << "filler at " << i;
    EXPECT_EQ(U32At(&block[5796]), ZlibChecksum(block));
    EXPECT_NE(U32At(&block[5796]), 0u);

    // The whole block again, made from the format alone.
    EXPECT_EQ(Pack(records), block);
}

TEST_F(PrivateDevmodeTest, RecordsLieWhereTheFormatPutsThem) {
    for (int defaults : {0, 1}) {
        SCOPED_TRACE(defaults);
        const Bytes records = Inflate(Block(defaults));
        ASSERT_EQ(records.size(), kRecordSet);
        uint32_t end = 0;
        for (std::size_t i = 0; i < 59; ++i) {
            const GoldenRecord& g = kGolden[i];
            SCOPED_TRACE(g.item);
            EXPECT_EQ(g.offset, end);
            end += g.size;
            const bool slot = g.item == 49 || g.item == 65;
            const unsigned char* header = &records[g.offset + (slot ? 4 : 0)];
            if (slot) {
                EXPECT_EQ(U32At(&records[g.offset]), 0u);  // the slot word carries nothing
            }
            EXPECT_EQ(U32At(header), static_cast<uint32_t>(g.item));
            // Current values come valid from the store; defaults keep the
            // fresh value's flag.
            EXPECT_EQ(U32At(header + 4), defaults ? 0u : 1u);
            EXPECT_EQ(U32At(header + 8), ItemThirdWord(g.item));
        }
        EXPECT_EQ(end, kRecordSet);
    }
}

// Every setting of the block, changed from its default, survives a write and
// a read into a fresh store, each stored with CHANGEMODE_IMPORT.
class RoundTrip : public PrivateDevmodeTest {
protected:
    // Item id -> payload bytes that were set.
    std::vector<std::pair<int, Bytes>> m_set;

    template <class T>
    void Change() {
        std::unique_ptr<T> value = ChangedValue<T>();
        auto fresh = std::make_unique<T>();
        const std::size_t first = PayloadOffset<T>();
        ASSERT_NE(std::memcmp(BytesOf(*value) + first, BytesOf(*fresh) + first, sizeof(T) - first), 0)
            << "no change kept for item " << T::kItemId;
        ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, T::kItemId, *value));
        m_set.emplace_back(T::kItemId, Bytes(BytesOf(*value) + first, BytesOf(*value) + sizeof(T)));
    }
    template <class T>
    static Bytes PayloadOf(const T& v) {
        return Bytes(BytesOf(v) + PayloadOffset<T>(), BytesOf(v) + sizeof(T));
    }
    template <class T>
    Bytes PayloadInStore() {
        return PayloadOf(*Current<T>());
    }
    template <class T>
    void Expect(const Bytes& set) {
        EXPECT_EQ(PayloadInStore<T>(), set) << "item " << T::kItemId;
    }
};

TEST_F(RoundTrip, EveryChangedSettingSurvivesWriteAndRead) {
#define CHANGE(name) Change<CDataType##name>();
    CADRE_PRIVATE_DEVMODE_RECORDS(CHANGE)
#undef CHANGE
    ASSERT_EQ(m_set.size(), 59u);
    // The block's configuration stands only with both leading texts.
    SetConfiguration("FIN-A$FIN-B", "ENGINE-1");
    m_set.back().second = PayloadInStore<CDataTypeCurrentPrinterConfiguration>();

    const Bytes block = Block();
    DataStorage::ReleaseInstance();
    // In an application every change is validated, so the handler hears the
    // mode of each.
    SetExecutionContext(0);
    RecordingHandler handler;
    SetStoreConstraintHandler(&handler);

    ASSERT_TRUE(DevMode().TryInitDriverWithPrivateDevmode(block.data()));
    std::size_t i = 0;
#define EXPECT_SET(name) Expect<CDataType##name>(m_set[i++].second);
    CADRE_PRIVATE_DEVMODE_RECORDS(EXPECT_SET)
#undef EXPECT_SET
    std::vector<std::pair<int, int>> expected;
    for (int item : privdm::kRecordItemIds) expected.emplace_back(CHANGEMODE_IMPORT, item);
    // Then the temporary medium goes into the media collection, also as an import.
    expected.emplace_back(CHANGEMODE_IMPORT, ItemId::MediaCollection);
    EXPECT_EQ(handler.questions, expected);
}

TEST_F(RoundTrip, DefaultsBlockCarriesTheDefaultCopiesWhateverTheCurrentValues) {
    const Bytes fresh = Inflate(Block(1));
#define CHANGE(name) Change<CDataType##name>();
    CADRE_PRIVATE_DEVMODE_RECORDS(CHANGE)
#undef CHANGE
    const Bytes block = Block(1);
    EXPECT_EQ(Inflate(block), fresh);
    // Read back, it brings every setting to its default copy.
    ASSERT_TRUE(DevMode().TryInitDriverWithPrivateDevmode(block.data()));
    EXPECT_EQ(Copies(), Default<CDataTypeCopy>()->m_iCopies);
    EXPECT_EQ(PayloadInStore<CDataTypeTabCaption>(), PayloadOf(*Default<CDataTypeTabCaption>()));
    EXPECT_EQ(PayloadInStore<CDataTypePageProgrammer>(), PayloadOf(*Default<CDataTypePageProgrammer>()));
}

TEST_F(PrivateDevmodeTest, ConfigurationFromTheBlockStandsOnlyWithFinisherAndEngine) {
    struct Case {
        const char* finisher;
        const char* engine;
        bool taken;
    };
    const Case cases[] = {{"FIN-B", "ENG-B", true}, {"FIN-B", "", false}, {"", "ENG-B", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.finisher) + "/" + c.engine);
        SetConfiguration(c.finisher, c.engine);
        const Bytes block = Block();
        SetConfiguration("FIN-A", "ENG-A");
        EXPECT_TRUE(DevMode().TryInitDriverWithPrivateDevmode(block.data()));
        EXPECT_EQ(Finisher(), c.taken ? c.finisher : "FIN-A");
    }
}

TEST_F(PrivateDevmodeTest, RecordSetThatDoesNotFitIsNotWritten) {
    // 125 captions of noise do not compress into 5,776 bytes even at level 9.
    auto captions = Current<CDataTypeTabCaption>();
    uint32_t seed = 12345;
    for (auto& caption : captions->m_astrCaptions) {
        std::u16string text;
        for (int k = 0; k < 82; ++k) {
            seed = seed * 1103515245u + 12345u;
            text.push_back(static_cast<char16_t>(0x4E00 + (seed >> 16) % 0x5000));
        }
        caption.Set(text);
    }
    captions->m_iCaptions = 125;
    ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::TabCaption, *captions));

    LogCapture cap;
    Bytes block(kBlock, 0xEE);
    EXPECT_FALSE(DevMode().ConstructPrivateDevmode(block.data(), 0));
    EXPECT_EQ(block, Bytes(kBlock, 0xEE));
    EXPECT_TRUE(cap.Has(u"CDevMode::ConstructPrivateDevmode", u"do not fit into 5776 bytes"));
    EXPECT_TRUE(cap.Has(u"CDevMode::CompressBuffer", u"Compressed buffer from 190171 to 5776 bytes"));
    // Defaults still fit.
    EXPECT_TRUE(DevMode().ConstructPrivateDevmode(block.data(), 1));
}

// Noise captions whose record set needs level 9: the area behind the level-9
// stream is filler again, whatever the failed level-1 attempt left there.
TEST_F(PrivateDevmodeTest, LevelNineStreamIsFollowedByFillerOnly) {
    auto setNoise = [](int characters) {
        auto captions = Current<CDataTypeTabCaption>();
        uint32_t seed = 12345;
        int left = characters;
        for (auto& caption : captions->m_astrCaptions) {
            std::u16string text;
            for (int k = 0; k < 82 && left > 0; ++k, --left) {
                seed = seed * 1103515245u + 12345u;
                text.push_back(static_cast<char16_t>(0x4E00 + (seed >> 16) % 0x5000));
            }
            caption.Set(text);
        }
        captions->m_iCaptions = 125;
        ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::TabCaption, *captions));
    };
    auto recordSet = [] {
        Bytes records(kRecordSet, 0x30);
        CPrivateDevmodeIO io(records.data());
        EXPECT_TRUE(io.Export());
        return records;
    };
    auto fitsAt = [](const Bytes& records, int level) {
        Bytes area(5776);
        uLongf length = area.size();
        return compress2(area.data(), &length, records.data(), records.size(), level) == Z_OK;
    };
    // The least noise that level 1 no longer fits.
    int low = 0, high = 125 * 82;
    while (low < high) {
        const int mid = (low + high) / 2;
        setNoise(mid);
        if (fitsAt(recordSet(), 1))
            low = mid + 1;
        else
            high = mid;
    }
    setNoise(low);
    const Bytes records = recordSet();
    ASSERT_FALSE(fitsAt(records, 1));
    ASSERT_TRUE(fitsAt(records, 9));

    const Bytes block = Block();
    std::size_t streamLength = 0;
    EXPECT_EQ(Inflate(block, &streamLength), records);
    ASSERT_LT(streamLength, 5776u);
    std::size_t notFiller = 0;
    for (std::size_t i = 20 + streamLength; i < 5796; ++i) notFiller += block[i] != 0x30 ? 1 : 0;
    EXPECT_EQ(0u, notFiller) << "of " << 5776 - streamLength << " bytes behind the stream";
    EXPECT_EQ(Pack(records), block);
    EXPECT_TRUE(DevMode().TryInitDriverWithPrivateDevmode(block.data()));
}

TEST_F(PrivateDevmodeTest, WriterAndReaderLogTheirSteps) {
    LogCapture cap;
    EXPECT_FALSE(DevMode().ConstructPrivateDevmode(nullptr, 0));
    EXPECT_EQ(cap.Count(u"CDevMode::ConstructPrivateDevmode", u"buffer invalid"), 1);
    const Bytes block = Block();
    EXPECT_TRUE(cap.Has(u"CDevMode::CompressBuffer", u"Compressed buffer from 190171 to "));
    cap.Clear();
    EXPECT_TRUE(DevMode().TryInitDriverWithPrivateDevmode(block.data()));
    EXPECT_EQ(cap.Count(u"CDevMode::TryInitDriverWithPrivateDevmode"), 1);  // the entry line alone
    EXPECT_TRUE(cap.Has(u"CDevMode::UncompressBuffer", u"Uncompressed buffer to 190171 bytes"));
}

// A job writes and reads blocks of the same records again and again; a
// block made a second time is the first one byte for byte, logged alike, and
// reads back alike.
TEST_F(PrivateDevmodeTest, RepeatedBlocksAreTheSameBytesAndLines) {
    auto compressedLine = [](const LogCapture& cap) {
        for (const LogEntryText& e : cap.Entries())
            if (e.label == u"CDevMode::CompressBuffer") return e.message.Str();
        return std::u16string();
    };
    SetCopies(3);
    LogCapture first;
    const Bytes three = Block();
    const std::u16string threeLine = compressedLine(first);
    SetCopies(5);
    const Bytes five = Block();
    SetCopies(7);
    const Bytes seven = Block();
    ASSERT_NE(three, five);
    ASSERT_NE(five, seven);

    SetCopies(5);
    EXPECT_EQ(Block(), five);
    SetCopies(7);
    EXPECT_EQ(Block(), seven);
    SetCopies(3);
    LogCapture again;
    EXPECT_EQ(Block(), three);
    EXPECT_EQ(compressedLine(again), threeLine);
    EXPECT_EQ(threeLine.rfind(u"Compressed buffer from 190171 to ", 0), 0u);

    for (const auto& [block, copies] : {std::pair<const Bytes*, int>{&seven, 7}, {&three, 3}}) {
        SetCopies(1);
        LogCapture read;
        ASSERT_TRUE(DevMode().TryInitDriverWithPrivateDevmode(block->data()));
        EXPECT_EQ(Copies(), copies);
        EXPECT_TRUE(read.Has(u"CDevMode::UncompressBuffer", u"Uncompressed buffer to 190171 bytes"));
    }
    // A block differing in one byte of its stream is not taken for a known one.
    Bytes damaged = seven;
    damaged[40] ^= 0x55;
    Reseal(damaged);
    SetCopies(1);
    EXPECT_FALSE(DevMode().TryInitDriverWithPrivateDevmode(damaged.data()) && Copies() == 7);
}

// The printer default medium of the media selection becomes the temporary
// medium after every walk that reaches the last record.
TEST_F(PrivateDevmodeTest, WalksReachingTheLastRecordHandOnTheTemporaryMedium) {
    auto tempName = [] {
        MediaEntry medium;
        GetTempMedia(medium);
        return medium.GetName();
    };
    auto selection = Current<CDataTypeMediaCatalog>();
    selection->m_PrinterDefaultMedia.m_strName.Set(u"Heavy gloss");
    selection->m_PrinterDefaultMedia.m_iWeight = 250;
    ASSERT_TRUE(Store().SetData(CHANGEMODE_RENDERSTATE, ItemId::MediaCatalog, *selection));

    const Bytes block = Block();  // a writing walk
    MediaEntry medium;
    ASSERT_TRUE(GetTempMedia(medium));
    EXPECT_EQ(medium.GetName(), u"Heavy gloss");
    EXPECT_EQ(medium.m_iWeight, 250);

    // A reading walk, into a store without it.
    DataStorage::ReleaseInstance();
    ASSERT_NE(tempName(), u"Heavy gloss");
    EXPECT_TRUE(DevMode().TryInitDriverWithPrivateDevmode(block.data()));
    EXPECT_EQ(tempName(), u"Heavy gloss");

    // A walk that stops before the last record hands nothing on.
    DataStorage::ReleaseInstance();
    Bytes records = Inflate(block);
    records[kGolden[30].offset] = 0x30;
    EXPECT_FALSE(DevMode().TryInitDriverWithPrivateDevmode(Pack(records).data()));
    EXPECT_NE(tempName(), u"Heavy gloss");
}

}  // namespace
}  // namespace dmtest
