#include <gtest/gtest.h>

#include <cstring>

#include "AfxResourceHandle.h"
#include "CString.h"
#include "ErrorMessages.h"
#include "FreshMachine.h"
#include "LastError.h"
#include "Module.h"
#include "Resources.h"
#include "VersionInfo.h"

namespace {

using host::resources::ResourceSet;
using host::resources::VersionInfo;

const std::string kBinary("{\"a\":1}\n\0\r\n\xff\t\\", 15);

ResourceSet DriverResources() {
    ResourceSet set;
    set.String(15194, u"Plain paper")
        .String(15031, u"White \u00e9\tcol")
        .String(15169, u"CONFIDENTIAL")
        .Message(0xC0020100u, u"Driver message: %1\r\n")
        .Data(18000, u"JSON", kBinary)
        .Data(18001, u"json", "")
        .Data(u"Named", u"#10", "raw")
        .Version(u"Product Name", u"Cadre Driver")
        .Version(u"Product Version", u"1, 2, 3, 4");
    set.version.Numbers(1, 2, 3, 4);
    return set;
}

class Resources : public FreshMachine {
protected:
    HMODULE LoadDriverResources() {
        EXPECT_TRUE(CreateDirectoryW(u"C:\\drivers", nullptr));
        EXPECT_TRUE(host::resources::WriteResourceFile(u"C:\\drivers\\M310SCUS.DLL", DriverResources()));
        return LoadLibraryW(u"C:\\drivers\\M310SCUS.DLL");
    }
    static std::string Bytes(HMODULE m, LPCWSTR name, LPCWSTR type) {
        HRSRC r = FindResourceW(m, name, type);
        if (!r) return "<not found>";
        HGLOBAL h = LoadResource(m, r);
        const char* p = static_cast<const char*>(LockResource(h));
        return p ? std::string(p, SizeofResource(m, r)) : "<not locked>";
    }
};

TEST_F(Resources, FileRoundTripKeepsEveryText) {
    ResourceSet set = DriverResources();
    set.String(1, std::u16string(u"tab\t nl\n cr\r bs\\ ctl\x01 lone") + char16_t(0xDC00) + u" pair \U0001F600")
        .Message(7, u"")
        .String(65535, u"#last");
    std::string text = host::resources::SerializeResources(set);
    EXPECT_EQ(text.compare(0, 18, "CADRE-RESOURCES 1\n"), 0);
    ResourceSet back;
    std::string error;
    ASSERT_TRUE(host::resources::ParseResources(text, back, &error)) << error;
    EXPECT_EQ(back.strings, set.strings);
    EXPECT_EQ(back.messages, set.messages);
    EXPECT_EQ(back.data, set.data);
    EXPECT_TRUE(back.hasVersion);
    EXPECT_EQ(back.version.strings, set.version.strings);
    EXPECT_EQ(std::memcmp(&back.version.fixed, &set.version.fixed, sizeof(VS_FIXEDFILEINFO)), 0);
}

TEST_F(Resources, DamagedFilesAreRefused) {
    const std::string head = "CADRE-RESOURCES 1\n";
    const std::string bad[] = {
        "",
        "CADRE-RESOURCES 2\n",
        "cadre-resources 1\n",
        head + "BOGUS\t1\tx\n",
        head + "STRING\t65536\tx\n",
        head + "STRING\t-1\tx\n",
        head + "STRING\t12x\tx\n",
        head + "STRING\t1\n",
        head + "STRING\t1\ta\\qb\n",
        head + "STRING\t1\ta\\u12\n",
        head + "STRING\t1\t\xc3\x28\n",
        head + "MESSAGE\t0x1FFFFFFFF\tx\n",
        head + "DATA\t1\tJSON\t10\nabc\n",
        head + "DATA\t1\tJSON\t3\nabcd\n",
        head + "DATA\t1\tJSON\t3\nabc",
        head + "DATA\t\tJSON\t0\n\n",
        head + "FIXED\t1\t2\n",
        head + "TRANSLATION\t10000\t04E4\n",
    };
    for (const auto& text : bad) {
        ResourceSet set;
        set.String(1, u"kept");
        std::string error;
        EXPECT_FALSE(host::resources::ParseResources(text, set, &error)) << text;
        EXPECT_EQ(set.strings.at(1), u"kept") << "a refused file changed the set: " << text;
    }
    ResourceSet ok;
    EXPECT_TRUE(host::resources::ParseResources(head + "# comment\r\n\r\nSTRING\t0x10\tsixteen\r\n", ok));
    EXPECT_EQ(ok.strings.at(16), u"sixteen");

    Put("c/drivers/BAD.DLL", head + "DATA\t1\tJSON\t99\nabc\n");
    EXPECT_EQ(LoadLibraryW(u"C:\\drivers\\BAD.DLL"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
}

TEST_F(Resources, CustomResourcesComeBackByteForByte) {
    HMODULE m = LoadDriverResources();
    ASSERT_NE(m, nullptr) << GetLastError();
    EXPECT_EQ(Bytes(m, MAKEINTRESOURCEW(18000), u"JSON"), kBinary);
    EXPECT_EQ(Bytes(m, u"#18000", u"json"), kBinary);
    EXPECT_EQ(Bytes(m, u"named", RT_RCDATA), "raw");
    HRSRC empty = FindResourceW(m, MAKEINTRESOURCEW(18001), u"JSON");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SizeofResource(m, empty), 0u);

    EXPECT_EQ(FindResourceW(m, MAKEINTRESOURCEW(18099), u"JSON"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(FindResourceW(m, MAKEINTRESOURCEW(18000), u"XML"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(18000), u"JSON"), nullptr);
    // A resource handle of one module means nothing to another.
    HRSRC r = FindResourceW(m, MAKEINTRESOURCEW(18000), u"JSON");
    HMODULE other = host::module::RegisterModule(u"C:\\other.dll");
    EXPECT_EQ(LoadResource(other, r), nullptr);
    EXPECT_EQ(SizeofResource(other, r), 0u);

    EXPECT_TRUE(FreeLibrary(m));
    EXPECT_EQ(FindResourceW(m, MAKEINTRESOURCEW(18000), u"JSON"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(Resources, LoadStringCopiesTruncatesAndPoints) {
    HMODULE m = LoadDriverResources();
    ASSERT_NE(m, nullptr);
    WCHAR buf[64];
    EXPECT_EQ(LoadStringW(m, 15194, buf, 64), 11);
    EXPECT_EQ(std::u16string(buf), u"Plain paper");
    EXPECT_EQ(LoadStringW(m, 15194, buf, 6), 5);
    EXPECT_EQ(std::u16string(buf), u"Plain");
    EXPECT_EQ(LoadStringW(m, 4242, buf, 64), 0);
    EXPECT_EQ(buf[0], u'\0');
    const WCHAR* direct = nullptr;
    EXPECT_EQ(LoadStringW(m, 15169, reinterpret_cast<LPWSTR>(&direct), 0), 12);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(std::u16string(direct, 12), u"CONFIDENTIAL");
    EXPECT_EQ(LoadStringW(nullptr, 15194, buf, 64), 0);
}

TEST_F(Resources, CStringLoadsFromTheCurrentResourceModule) {
    HMODULE own = host::module::RegisterModule(u"C:\\drivers\\M310SRUS.DLL");
    host::module::SetMainResourceModule(own);
    EXPECT_EQ(AfxGetResourceHandle(), own);
    CString s(u"stale");
    EXPECT_FALSE(s.LoadString(15194));  // the library itself holds no strings
    EXPECT_EQ(s, u"");

    HMODULE res = LoadDriverResources();
    ASSERT_NE(res, nullptr);
    AfxSetResourceHandle(res);
    EXPECT_TRUE(s.LoadString(15031));
    EXPECT_EQ(s, u"White \u00e9\tcol");
    s = u"stale";
    EXPECT_FALSE(s.LoadString(1));
    EXPECT_EQ(s, u"");

    host::ResetMachine();
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);
}

TEST_F(Resources, MessageTableOfTheResourceModule) {
    HMODULE m = LoadDriverResources();
    ASSERT_NE(m, nullptr);
    WCHAR buf[128];
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS, m, 0xC0020100u, 0, buf,
                             128, nullptr),
              20u);
    EXPECT_EQ(std::u16string(buf), u"Driver message: %1\r\n");
    const DWORD_PTR args[] = {reinterpret_cast<DWORD_PTR>(u"job 7")};
    EXPECT_GT(FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY, m, 0xC0020100u, 0, buf,
                             128, reinterpret_cast<va_list*>(const_cast<DWORD_PTR*>(args))),
              0u);
    EXPECT_EQ(std::u16string(buf), u"Driver message: job 7\r\n");
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE, m, 0x1234, 0, buf, 128, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
    // The system table stands behind the module's when both are asked.
    EXPECT_GT(FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM, m, 5, 0, buf, 128, nullptr),
              0u);
    EXPECT_EQ(std::u16string(buf), u"Access is denied.\r\n");
    HMODULE plain = host::module::RegisterModule(u"C:\\plain.dll");
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE, plain, 0xC0020100u, 0, buf, 128, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

TEST_F(Resources, AttachedResourcesOfAPseudoModule) {
    HMODULE m = host::module::RegisterModule(u"C:\\drivers\\M310SCUS.DLL");
    ResourceSet set;
    set.String(5, u"five");
    ASSERT_TRUE(host::resources::AttachResources(m, set));
    WCHAR buf[16];
    EXPECT_EQ(LoadStringW(m, 5, buf, 16), 4);
    EXPECT_FALSE(host::resources::AttachResources(reinterpret_cast<HMODULE>(0x99), set));
}

// What a version reader does: size, block, root, translation, then a string.
std::u16string ReadVersionString(const std::u16string& file, const std::u16string& key, DWORD* signature) {
    DWORD handle = 1;
    DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    if (!size) return u"<no block>";
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) return u"<no read>";
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    if (!VerQueryValueW(block.data(), u"\\", reinterpret_cast<LPVOID*>(&fixed), &len) || len != sizeof *fixed)
        return u"<no root>";
    *signature = fixed->dwSignature;
    WORD language = 0, codePage = 1252;
    DWORD* translation = nullptr;
    if (VerQueryValueW(block.data(), u"\\VarFileInfo\\Translation", reinterpret_cast<LPVOID*>(&translation), &len) &&
        len >= 4) {
        language = LOWORD(*translation);
        codePage = HIWORD(*translation);
    }
    CString query;
    query.Format(u"\\StringFileInfo\\%04x%04x\\%s", language, codePage, key.c_str());
    WCHAR* value = nullptr;
    if (!VerQueryValueW(block.data(), query, reinterpret_cast<LPVOID*>(&value), &len)) return u"<no string>";
    return std::u16string(value);
}

TEST_F(Resources, VersionStringsOfResourceFilesAndRegisteredImages) {
    ASSERT_NE(LoadDriverResources(), nullptr);
    DWORD signature = 0;
    EXPECT_EQ(ReadVersionString(u"C:\\drivers\\m310scus.dll", u"Product Version", &signature), u"1, 2, 3, 4");
    EXPECT_EQ(signature, VS_FFI_SIGNATURE);
    EXPECT_EQ(ReadVersionString(u"C:\\drivers\\M310SCUS.DLL", u"product name", &signature), u"Cadre Driver");
    EXPECT_EQ(ReadVersionString(u"C:\\drivers\\M310SCUS.DLL", u"ProductName", &signature), u"<no string>");

    // The process image has no file; its block is registered by path.
    VersionInfo image;
    image.language = 0x0407;
    image.codePage = 0x04B0;
    image.Set(u"Product Name", u"Print Spooler");
    host::resources::SetVersionInfo(u"C:\\Windows\\System32\\spoolsv.exe", image);
    EXPECT_EQ(ReadVersionString(u"c:\\windows\\system32\\SPOOLSV.EXE", u"Product Name", &signature),
              u"Print Spooler");

    // Without a translation the reader falls back to code page 1252 and the
    // language it had (0 here), which this table does not have.
    image.hasTranslation = false;
    host::resources::SetVersionInfo(u"C:\\app.exe", image);
    EXPECT_EQ(ReadVersionString(u"C:\\app.exe", u"Product Name", &signature), u"<no string>");

    EXPECT_EQ(GetFileVersionInfoSizeW(u"C:\\none.dll", nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    Put("c/plain.dll", "no resources here");
    EXPECT_EQ(GetFileVersionInfoSizeW(u"C:\\plain.dll", nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
    DWORD size = GetFileVersionInfoSizeW(u"C:\\drivers\\M310SCUS.DLL", nullptr);
    std::vector<BYTE> small(size - 1);
    EXPECT_FALSE(GetFileVersionInfoW(u"C:\\drivers\\M310SCUS.DLL", 0, size - 1, small.data()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    LPVOID p = nullptr;
    UINT len = 0;
    const BYTE junk[64] = {};
    EXPECT_FALSE(VerQueryValueW(junk, u"\\", &p, &len));

    host::ResetMachine();
    host::files::SetRoot(root_);
    EXPECT_EQ(GetFileVersionInfoSizeW(u"C:\\Windows\\System32\\spoolsv.exe", nullptr), 0u);
}

}  // namespace
