#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "Files.h"
#include "MCMedia.h"
#include "MediaCatalogDocument.h"
#include "MediaCatalogReader.h"
#include "MediaCatalogSelection.h"
#include "MediaFeaturePostScript.h"
#include "SimMachine.h"

namespace {

// What a record holds, for table comparisons.
struct Want {
    std::u16string name, type, color;
    int32_t width, height, weight, prePunched, cycle;
    bool tab, insert, front, back;
};

void ExpectRecord(const CMCMedia& m, const Want& w, int index) {
    SCOPED_TRACE(testing::Message() << "item " << index);
    EXPECT_EQ(m.GetName(), w.name);
    EXPECT_EQ(m.GetType(), w.type);
    EXPECT_EQ(m.GetColor(), w.color);
    EXPECT_EQ(m.GetWidth(), w.width);
    EXPECT_EQ(m.GetHeight(), w.height);
    EXPECT_EQ(m.GetWeight(), w.weight);
    EXPECT_EQ(m.GetPrePunched(), w.prePunched);
    EXPECT_EQ(m.GetCycleLength(), w.cycle);
    EXPECT_EQ(m.IsTabInclusive(), w.tab);
    EXPECT_EQ(m.IsInsert(), w.insert);
    EXPECT_EQ(m.IsDefaultFrontCover(), w.front);
    EXPECT_EQ(m.IsDefaultBackCover(), w.back);
}

std::vector<CMCMedia> ReadAll(MediaCatalogDocument& doc) {
    std::vector<CMCMedia> all;
    while (doc.FindNextMedia() && all.size() < 1000) all.push_back(doc.ReadCurrentMedia());
    return all;
}

std::vector<CMCMedia> ReadAllFromText(const std::u16string& xml) {
    MediaCatalogReader reader(xml, false);
    MediaCatalogDocument* doc = reader.GetDocument();
    EXPECT_NE(doc, nullptr);
    return doc ? ReadAll(*doc) : std::vector<CMCMedia>();
}

// Every rule of the item content in one catalog, item by item.
const char16_t kCatalog[] = uR"(<?xml version="1.0" encoding="UTF-8"?>
<MediaCatalog>
  <MediaItem>
    <MediaIdentification>
      <MediaName>Plain</MediaName>
      <MediaType>
        <StandardMediaType>Plain</StandardMediaType>
      </MediaType>
      <MediaSize>
        <MediaWidth>2100</MediaWidth>
        <MediaHeight>2970</MediaHeight>
        <MediaSizeUnit>tenthmm</MediaSizeUnit>
      </MediaSize>
      <MediaWeight>
        <Weight>80</Weight>
        <MediaWeightUnit>gsm</MediaWeightUnit>
      </MediaWeight>
      <MediaColor>
        <StandardColor>White</StandardColor>
        <CustomColor>Ivory</CustomColor>
      </MediaColor>
      <PrePunchedMedia>4</PrePunchedMedia>
      <TabMedia>TabInclusive</TabMedia>
      <Insert>Insert</Insert>
      <CycleLength>12abc</CycleLength>
    </MediaIdentification>
    <ProductDependentList>
      <ProductDependent DeviceType="M310"/>
      <ProductDependent DeviceType="K420"/>
    </ProductDependentList>
  </MediaItem>
  <MediaItem>
    <MediaIdentification>
      <MediaName>No unit</MediaName>
      <MediaType>
        <StandardMediaType>Std</StandardMediaType>
        <CustomMediaType>Custom</CustomMediaType>
      </MediaType>
      <MediaSize>
        <MediaWidth>2100</MediaWidth>
        <MediaHeight>2970</MediaHeight>
      </MediaSize>
      <TabMedia>TabExclusive</TabMedia>
      <Insert>Yes</Insert>
    </MediaIdentification>
  </MediaItem>
  <MediaItem>
    <MediaIdentification>
      <MediaType>
        <StandardMediaType>Before name</StandardMediaType>
      </MediaType>
      <MediaName>Late name</MediaName>
      <MediaWeight>
        <Weight>  -99999999999 </Weight>
      </MediaWeight>
    </MediaIdentification>
  </MediaItem>
  <MediaItem/>
  <MediaItem>
    <Other>no identification</Other>
  </MediaItem>
  <MediaItem>
    <MediaIdentification>
      <MediaName>Last</MediaName>
      <MediaType/>
      <MediaSize><MediaWidth>x</MediaWidth><MediaSizeUnit/></MediaSize>
      <PrePunchedMedia>99999999999</PrePunchedMedia>
    </MediaIdentification>
  </MediaItem>
</MediaCatalog>
)";

const std::vector<Want> kCatalogRecords = {
    {u"Plain", u"Plain", u"Ivory", 2100, 2970, 80, 4, 12, true, true, false, false},
    {u"No unit", u"Custom", u"", 0, 0, 0, 0, 1, false, false, false, false},
    {u"Late name", u"", u"", 0, 0, INT32_MIN, 0, 1, false, false, false, false},
    {u"", u"", u"", 0, 0, 0, 0, 1, false, false, false, false},
    {u"", u"", u"", 0, 0, 0, 0, 1, false, false, false, false},
    {u"Last", u"", u"", 0, 0, 0, INT32_MAX, 1, false, false, false, false},
};

// The same document without any white space between its elements.
std::u16string Compact(const std::u16string& xml) {
    std::u16string out;
    bool inTag = false;
    std::u16string pending;
    for (char16_t c : xml) {
        if (c == u'<') {
            // Text between tags that is only white space goes.
            if (pending.find_first_not_of(u" \n\t") != std::u16string::npos) out += pending;
            pending.clear();
            inTag = true;
        }
        if (inTag) out += c; else pending += c;
        if (c == u'>') inTag = false;
    }
    return out;
}

TEST(MediaCatalogReader, ReadsEveryItemOfTheCatalogForm) {
    const std::vector<CMCMedia> records = ReadAllFromText(kCatalog);
    ASSERT_EQ(records.size(), kCatalogRecords.size());
    for (std::size_t i = 0; i < records.size(); ++i) ExpectRecord(records[i], kCatalogRecords[i], int(i));
}

TEST(MediaCatalogReader, ReadsADocumentWithoutWhiteSpaceTheSame) {
    const std::u16string compact = Compact(kCatalog);
    ASSERT_EQ(compact.find(u"\n  <"), std::u16string::npos);
    const std::vector<CMCMedia> records = ReadAllFromText(compact);
    ASSERT_EQ(records.size(), kCatalogRecords.size());
    for (std::size_t i = 0; i < records.size(); ++i) ExpectRecord(records[i], kCatalogRecords[i], int(i));
}

TEST(MediaCatalogReader, UsageFormCarriesTheCoverFlagsAndEndsAfterTheLastItem) {
    const char16_t xml[] = uR"(<MediaUsage>
  <UseOfMedia>
    <UsageItem>DefaultFrontCover</UsageItem>
    <MediaIdentification>
      <MediaName>Cover</MediaName>
      <MediaWeight><Weight>200</Weight></MediaWeight>
    </MediaIdentification>
  </UseOfMedia>
  <UseOfMedia>
    <UsageItem>DefaultBackCover</UsageItem>
  </UseOfMedia>
  <UseOfMedia>
    <MediaIdentification>
      <MediaName>Body</MediaName>
    </MediaIdentification>
    <UsageItem>Something</UsageItem>
  </UseOfMedia>
</MediaUsage>)";
    const std::vector<CMCMedia> records = ReadAllFromText(xml);
    ASSERT_EQ(records.size(), 3u);
    ExpectRecord(records[0], {u"Cover", u"", u"", 0, 0, 200, 0, 1, false, false, true, false}, 0);
    ExpectRecord(records[1], {u"", u"", u"", 0, 0, 0, 0, 1, false, false, false, true}, 1);
    ExpectRecord(records[2], {u"Body", u"", u"", 0, 0, 0, 0, 1, false, false, false, false}, 2);
}

TEST(MediaCatalogReader, SourcesThatAreNoCatalogFindNothing) {
    struct Case {
        const char* what;
        std::u16string source;
    };
    const Case cases[] = {
        {"not XML", u"this is not xml <"},
        {"unclosed element", u"<MediaCatalog><MediaItem>"},
        {"another root", u"<Catalog><MediaItem/></Catalog>"},
        {"root named in another case", u"<mediacatalog><MediaItem/></mediacatalog>"},
        {"doctype with an external entity", u"<!DOCTYPE MediaCatalog [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                            u"<MediaCatalog><MediaItem><MediaIdentification><MediaName>&x;"
                                            u"</MediaName></MediaIdentification></MediaItem></MediaCatalog>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MediaCatalogReader reader(c.source, false);
        MediaCatalogDocument* doc = reader.GetDocument();
        ASSERT_NE(doc, nullptr);
        if (doc->IsMediaCatalog()) {
            // A parsed document may only give names that are in it.
            for (const CMCMedia& m : ReadAll(*doc)) EXPECT_EQ(m.GetName().find(u"root:"), std::u16string::npos);
            continue;
        }
        EXPECT_EQ(doc->GetForm(), MediaCatalogDocument::FORM_NONE);
        EXPECT_FALSE(doc->FindNextMedia());
        ExpectRecord(doc->ReadCurrentMedia(), {u"", u"", u"", 0, 0, 0, 0, 1, false, false, false, false}, 0);
    }
    MediaCatalogReader empty(u"", false);
    EXPECT_EQ(empty.GetDocument(), nullptr);
}

TEST(MediaCatalogReader, EveryGetDocumentStartsAtTheFirstItem) {
    MediaCatalogReader reader(kCatalog, false);
    MediaCatalogDocument* first = reader.GetDocument();
    ASSERT_TRUE(first && first->FindNextMedia() && first->FindNextMedia());
    EXPECT_EQ(first->ReadCurrentMedia().GetName(), u"No unit");
    MediaCatalogDocument* again = reader.GetDocument();
    ASSERT_TRUE(again && again->FindNextMedia());
    EXPECT_EQ(again->ReadCurrentMedia().GetName(), u"Plain");
}

TEST(MediaCatalogReader, ReadsAFileAndSavesTheDocument) {
    host::ResetMachine();
    const std::string root = host::files::UseFreshRoot();
    ASSERT_TRUE(host::files::MakeDirectories(u"C:\\drivers"));
    const std::string bytes = u8R"(<?xml version="1.0" encoding="UTF-8"?>
<MediaCatalog>
  <MediaItem>
    <MediaIdentification>
      <MediaName>Grün (80)</MediaName>
    </MediaIdentification>
  </MediaItem>
</MediaCatalog>)";
    ASSERT_TRUE(host::files::WriteWholeFile(u"C:\\drivers\\M310CatS.Xyl", bytes));

    MediaCatalogReader reader(u"C:\\drivers\\M310CatS.Xyl", true);
    MediaCatalogDocument* doc = reader.GetDocument();
    ASSERT_TRUE(doc && doc->FindNextMedia());
    EXPECT_EQ(doc->ReadCurrentMedia().GetName(), u"Grün (80)");
    EXPECT_FALSE(doc->Save(u""));
    EXPECT_TRUE(doc->Save(u"C:\\drivers\\copy.Xyl"));
    MediaCatalogReader copy(u"C:\\drivers\\copy.Xyl", true);
    ASSERT_TRUE(copy.GetDocument() && copy.GetDocument()->FindNextMedia());

    MediaCatalogReader missing(u"C:\\drivers\\none.Xyl", true);
    ASSERT_NE(missing.GetDocument(), nullptr);
    EXPECT_FALSE(missing.GetDocument()->FindNextMedia());

    host::ResetMachine();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

TEST(MediaCatalogReader, OddlyNestedItemsNeverMakeTheWalkGoBack) {
    // Items inside items, identifications inside names, empty elements:
    // the walk still ends, and each item is read at most once.
    const char16_t xml[] = uR"(<MediaCatalog>
  <MediaItem>
    <MediaItem><MediaIdentification><MediaName>Inner</MediaName></MediaIdentification></MediaItem>
    <MediaIdentification>
      <MediaName>Outer<MediaType><StandardMediaType>Hidden</StandardMediaType></MediaType></MediaName>
      <MediaSize/><MediaWeight/><MediaColor/>
    </MediaIdentification>
  </MediaItem>
  <MediaItem><MediaIdentification><MediaName>After</MediaName></MediaIdentification></MediaItem>
</MediaCatalog>)";
    MediaCatalogReader reader(xml, false);
    MediaCatalogDocument* doc = reader.GetDocument();
    ASSERT_NE(doc, nullptr);
    const std::vector<CMCMedia> records = ReadAll(*doc);
    ASSERT_LT(records.size(), 1000u);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].GetName(), u"Outer");
    EXPECT_EQ(records[0].GetType(), u"");
    EXPECT_FALSE(doc->FindNextMedia());
}

TEST(MediaCatalogNumber, ReadsLikeTheStandardWideConversionWithLimits) {
    const struct {
        std::u16string text;
        int32_t value;
    } cases[] = {
        {u"80", 80},           {u"  \t\n-42x", -42}, {u"+7", 7},
        {u"12abc", 12},        {u"", 0},             {u"abc", 0},
        {u"-", 0},             {u"- 5", 0},          {u"2147483647", INT32_MAX},
        {u"2147483648", INT32_MAX}, {u"-2147483648", INT32_MIN}, {u"-2147483649", INT32_MIN},
        {u"00000000000000000000000000000012", 12}, {u"999999999999999999999999999999", INT32_MAX},
        {u"\u00A012", 0},      {u"\uFF11", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MediaCatalogNumber(c.text), c.value) << std::string(c.text.begin(), c.text.end());
}

TEST(CMCMediaCompare, SizeAndCoverFlagsDoNotCountForEqualsIgnoringSize) {
    CMCMedia a;
    a.SetName(u"Plain");
    a.SetType(u"Paper");
    a.SetColor(u"White");
    a.SetWeight(80);
    a.SetWidth(2100);
    a.SetHeight(2970);
    CMCMedia b = a;
    b.SetWidth(2970);
    b.SetHeight(4200);
    b.SetDefaultFrontCover(true);
    EXPECT_TRUE(a.EqualsIgnoringSize(b));
    EXPECT_FALSE(a == b);

    using Change = void (*)(CMCMedia&);
    const Change changes[] = {
        [](CMCMedia& m) { m.SetName(u"plain"); },   [](CMCMedia& m) { m.SetType(u"paper"); },
        [](CMCMedia& m) { m.SetColor(u"Ivory"); },  [](CMCMedia& m) { m.SetWeight(81); },
        [](CMCMedia& m) { m.SetPrePunched(2); },    [](CMCMedia& m) { m.SetCycleLength(5); },
        [](CMCMedia& m) { m.SetTabInclusive(true); }, [](CMCMedia& m) { m.SetInsert(true); },
    };
    for (Change change : changes) {
        CMCMedia c = a;
        change(c);
        EXPECT_FALSE(a.EqualsIgnoringSize(c));
        EXPECT_FALSE(a == c);
    }
}

// A catalog of named media; a name given twice with another size is the
// same medium for a paper source.
std::u16string CatalogOf(const std::vector<std::pair<std::u16string, int>>& media) {
    std::u16string xml = u"<MediaCatalog>\n";
    for (const auto& m : media) {
        xml += u"  <MediaItem>\n    <MediaIdentification>\n      <MediaName>" + m.first +
               u"</MediaName>\n      <MediaSize>\n        <MediaWidth>" + std::u16string(1, char16_t(u'0' + m.second)) +
               u"</MediaWidth>\n        <MediaHeight>1</MediaHeight>\n        <MediaSizeUnit>mm</MediaSizeUnit>\n"
               u"      </MediaSize>\n    </MediaIdentification>\n  </MediaItem>\n";
    }
    return xml + u"</MediaCatalog>\n";
}

TEST(FindDistinctCatalogMedium, CountsEachMediumOnceWhateverItsSizes) {
    const std::u16string xml = CatalogOf({{u"A", 1}, {u"A", 2}, {u"B", 1}, {u"A", 3}, {u"C", 4}, {u"B", 5}});
    const struct {
        int32_t position;
        bool found;
        std::u16string name;
        int32_t width;
        int32_t count;
    } cases[] = {
        {0, true, u"A", 1, 1}, {1, true, u"B", 1, 2}, {2, true, u"C", 4, 3},
        {3, false, u"", 0, 3}, {-1, false, u"", 0, 3}, {32511, false, u"", 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        MediaCatalogReader reader(xml, false);
        CMCMedia chosen;
        int32_t count = -5;
        ASSERT_EQ(FindDistinctCatalogMedium(*reader.GetDocument(), c.position, chosen, count), c.found);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(chosen.GetName(), c.name);
        EXPECT_EQ(chosen.GetWidth(), c.width);
    }
}

TEST(FindDistinctCatalogMedium, ChosenMediumBecomesAnEntryAndItsFeatureBlock) {
    MediaCatalogReader reader(kCatalog, false);
    CMCMedia chosen;
    int32_t count = 0;
    ASSERT_TRUE(FindDistinctCatalogMedium(*reader.GetDocument(), 0, chosen, count));
    const MediaEntry entry = CatalogMediaToMediaEntry(chosen);
    EXPECT_EQ(entry, MediaEntry(u"Plain", u"Plain", u"Ivory", 2100, 2970, 80, 4, 12, true, true));
    EXPECT_EQ(MediaFeatureDictionary(entry),
              u"<< /MediaType (Plain) /MediaColor (Ivory) /MediaWeight 80 /InsertSheet true /MediaName (Plain) "
              u"/PrePunchMedia 4 /TabMedia (Tab inclusive) /CycleLength 12 >>");

    CMCMedia longName;
    longName.SetName(std::u16string(60, u'n'));
    EXPECT_EQ(CatalogMediaToMediaEntry(longName).GetName(), std::u16string(40, u'n'));
}

}  // namespace
