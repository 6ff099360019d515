// The JSON texts of the media entry, the page programme and the tab captions
// read by an independent parser (Python's json module), which checks the
// member names, the kinds of their values and the UTF-8 text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "MediaRecords.h"
#include "PageProgrammerValueType.h"
#include "SerializedObject.h"
#include "TabCaptionValueType.h"

namespace {

bool HavePython() { return std::system("command -v python3 >/dev/null 2>&1") == 0; }

// Writes `json` to a temporary file and runs `script` over it (the file is
// sys.argv[1]); returns the script's output, "exit N" appended on failure.
std::string RunPython(const std::string& json, const std::string& script) {
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/cadre_json_XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0) return "no temporary file";
    close(fd);
    {
        std::ofstream out(path, std::ios::binary);
        out << json;
    }
    const std::string command = "python3 -c '" + script + "' '" + path + "' 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
        const int status = pclose(pipe);
        if (status != 0) output += "exit " + std::to_string(status);
    }
    std::remove(path.c_str());
    return output;
}

const char* const kPrelude =
    "import json,sys\n"
    "raw=open(sys.argv[1],\"rb\").read()\n"
    "text=raw.decode(\"utf-8\")\n"
    "d=json.loads(text)\n"
    "def ints(o,keys):\n"
    "    for k in keys:\n"
    "        assert type(o[k]) is int, (k,o.get(k))\n";

const char* const kMediaChecks =
    "def media(m):\n"
    "    assert sorted(m)==sorted([\"m_strName\",\"m_strType\",\"m_strColorName\",\"m_iWidth\",\"m_iLength\","
    "\"m_iWeight\",\"m_iPunchCount\",\"m_iCycleLength\",\"m_bIsTab\",\"m_bIsInsert\"]), sorted(m)\n"
    "    ints(m,[\"m_iWidth\",\"m_iLength\",\"m_iWeight\",\"m_iPunchCount\",\"m_iCycleLength\"])\n"
    "    assert type(m[\"m_bIsTab\"]) is bool and type(m[\"m_bIsInsert\"]) is bool\n";

TEST(JsonIndependentParser, MediaEntry) {
    if (!HavePython()) GTEST_SKIP() << "python3 is not installed";
    MediaEntry entry(u"Grünes Papier", u"Tab", u"Grün", 2230, 2970, 160, 4, 5, true, false);
    const std::string text = jsontext::WriteText(entry);
    const std::string script = std::string(kPrelude) + kMediaChecks +
                               "media(d)\n"
                               "assert d[\"m_strName\"]==\"Gr\\u00fcnes Papier\"\n"
                               "assert \"\\\\u\" not in text and \"Gr\\u00fcn\".encode() in raw\n"
                               "assert d[\"m_iCycleLength\"]==5 and d[\"m_bIsTab\"] is True\n"
                               "print(\"OK\")\n";
    EXPECT_EQ(RunPython(text, script), "OK\n") << text;
}

TEST(JsonIndependentParser, PageProgramme) {
    if (!HavePython()) GTEST_SKIP() << "python3 is not installed";
    auto program = std::make_unique<CDataTypePageProgrammer>();
    program->m_sPageProgram.aPageProgramStepData[1].sRangeMin = 2;
    program->m_sPageProgram.aPageProgramStepData[1].sRangeMax = 3;
    program->m_sPageProgram.aPageProgramStepData[1].iMediaTypeID = 123456;
    program->m_sPageProgram.aPageProgramStepData[1].mediaEntry.SetName(u"Tabs");
    const std::string text = program->ToJsonText();
    const std::string script =
        std::string(kPrelude) + kMediaChecks +
        "assert list(d)==[\"m_sPageProgram\"]\n"
        "p=d[\"m_sPageProgram\"]\n"
        "assert sorted(p)==[\"aPageProgramStepDataVector\",\"bDefaultBackCoverMediaUsed\",\"bDefaultFrontCoverMediaUsed\"]\n"
        "ints(p,[\"bDefaultBackCoverMediaUsed\",\"bDefaultFrontCoverMediaUsed\"])\n"
        "s=p[\"aPageProgramStepDataVector\"]\n"
        "assert len(s)==250\n"
        "keys=[\"eCover\",\"eProcess\",\"eSubsetStaple\",\"eOffsetStacked\",\"sRangeMin\",\"sRangeMax\",\"iMediaTypeID\","
        "\"bJobMedia\",\"sRepeatEnabled\",\"sSelected\",\"sVisible\",\"iListViewIndex\"]\n"
        "for st in s:\n"
        "    assert sorted(st)==sorted(keys+[\"mediaId\"]), sorted(st)\n"
        "    ints(st,keys)\n"
        "    media(st[\"mediaId\"])\n"
        "    assert -32768<=st[\"sRangeMin\"]<=32767\n"
        "assert (s[0][\"sRangeMin\"],s[0][\"sRangeMax\"])==(1,-1)\n"
        "assert s[1][\"iMediaTypeID\"]==123456 and s[1][\"mediaId\"][\"m_strName\"]==\"Tabs\"\n"
        "assert s[2][\"iMediaTypeID\"]==-1 and s[2][\"sVisible\"]==1\n"
        "assert text.endswith(\"}\\n\")\n"
        "print(\"OK\")\n";
    EXPECT_EQ(RunPython(text, script), "OK\n");
}

TEST(JsonIndependentParser, TabCaptions) {
    if (!HavePython()) GTEST_SKIP() << "python3 is not installed";
    CDataTypeTabCaption tabs;
    tabs.SetCaptions({u"Einführung", u"Kapitel 2", u"日本"});
    tabs.m_iCaptions = 3;
    const std::string text = tabs.ToJsonText();
    const std::string script =
        std::string(kPrelude) +
        "keys=[\"m_eAlignment\",\"m_eRotation\",\"m_eBold\",\"m_eItalic\",\"m_iSetSize\",\"m_iTopBottom\","
        "\"m_iFontSize\",\"m_iMargin\",\"m_eTrueTypeFonts\",\"m_ePrintTabOnFront\",\"m_ePrintTabOnBack\","
        "\"m_iCaptions\",\"m_iCharset\"]\n"
        "assert sorted(d)==sorted(keys+[\"m_pstrCaptions\",\"m_strSelectedFont\"]), sorted(d)\n"
        "ints(d,keys)\n"
        "c=d[\"m_pstrCaptions\"]\n"
        "assert len(c)==125 and all(type(x) is str for x in c)\n"
        "assert c[0]==\"Einf\\u00fchrung\" and c[2]==\"\\u65e5\\u672c\" and c[3]==\"\"\n"
        "assert d[\"m_strSelectedFont\"]==\"Courier\" and d[\"m_iCaptions\"]==3 and d[\"m_eAlignment\"]==3296\n"
        "assert \"\\u65e5\".encode() in raw\n"
        "print(\"OK\")\n";
    EXPECT_EQ(RunPython(text, script), "OK\n");
}

}  // namespace
