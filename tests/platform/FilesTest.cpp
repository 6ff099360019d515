#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "FreshMachine.h"
#include "LastError.h"

namespace {

class Files : public FreshMachine {};

struct MapCase {
    std::u16string windows;
    std::string expected;  // relative to the root; "" for a refusal
    DWORD error;
};

TEST_F(Files, MapsDrivesAndSharesAndRefusesEveryEscape) {
    const MapCase cases[] = {
        {u"C:\\a\\b", "/c/a/b", 0},
        {u"c:/a/b", "/c/a/b", 0},
        {u"D:\\x/y\\z", "/d/x/y/z", 0},
        {u"C:\\", "/c", 0},
        {u"C:", "/c", 0},
        {u"C:\\a\\\\b\\", "/c/a/b", 0},
        {u"C:\\a\\.\\b\\..\\c", "/c/a/c", 0},
        {u"C:\\a\\..", "/c", 0},
        {u"C:\\name. ", "/c/name", 0},
        {u"\\\\server\\share\\x", "/unc/server/share/x", 0},
        {u"//server/share/x\\y", "/unc/server/share/x/y", 0},
        {u"\\\\server\\share", "/unc/server/share", 0},
        {u"\\\\?\\C:\\a", "/c/a", 0},
        {u"\\\\?\\UNC\\srv\\sh\\a", "/unc/srv/sh/a", 0},
        {u"C:\\caf\u00e9", "/c/caf\xc3\xa9", 0},
        // Refused.
        {u"", "", ERROR_INVALID_NAME},
        {u"a\\b", "", ERROR_INVALID_NAME},
        {u"..\\x", "", ERROR_INVALID_NAME},
        {u"\\a", "", ERROR_INVALID_NAME},
        {u"C:a", "", ERROR_INVALID_NAME},
        {u"1:\\a", "", ERROR_INVALID_NAME},
        {u"C:\\..", "", ERROR_PATH_NOT_FOUND},
        {u"C:\\a\\..\\..\\etc", "", ERROR_PATH_NOT_FOUND},
        {u"C:/../../../../etc/passwd", "", ERROR_PATH_NOT_FOUND},
        {u"\\\\server\\share\\..\\other", "", ERROR_PATH_NOT_FOUND},
        {u"\\\\server\\..\\x", "", ERROR_INVALID_NAME},
        {u"\\\\..\\share\\x", "", ERROR_INVALID_NAME},
        {u"\\\\server", "", ERROR_INVALID_NAME},
        {u"\\\\.\\pipe\\x", "", ERROR_INVALID_NAME},
        {u"C:\\a\x01" u"b", "", ERROR_INVALID_NAME},
        {std::u16string(u"C:\\a\0b", 6), "", ERROR_INVALID_NAME},
        {u"C:\\a\nb", "", ERROR_INVALID_NAME},
        {u"C:\\a:b", "", ERROR_INVALID_NAME},
        {u"C:\\a*", "", ERROR_INVALID_NAME},
        {u"C:\\a?b", "", ERROR_INVALID_NAME},
        {u"C:\\a|b", "", ERROR_INVALID_NAME},
        {u"C:\\...\\x", "", ERROR_INVALID_NAME},
        {std::u16string(u"C:\\a") + char16_t(0xD800), "", ERROR_INVALID_NAME},
    };
    for (const auto& c : cases) {
        bool ok = true;
        DWORD error = 12345;
        std::string got = host::files::ToHostPath(c.windows, &ok, &error);
        if (c.expected.empty()) {
            EXPECT_FALSE(ok) << Narrow(c.windows);
            EXPECT_EQ(got, "") << Narrow(c.windows);
            EXPECT_EQ(error, c.error) << Narrow(c.windows);
        } else {
            EXPECT_TRUE(ok) << Narrow(c.windows);
            EXPECT_EQ(got, root_ + c.expected) << Narrow(c.windows);
        }
    }
}

TEST_F(Files, MatchesExistingEntriesWithoutCase) {
    Put("c/Logs/Sub/File.TXT", "x");
    std::filesystem::create_directories(root_ + "/unc/Server/Share");
    bool ok = false;
    EXPECT_EQ(host::files::ToHostPath(u"C:\\LOGS\\sub\\file.txt", &ok), root_ + "/c/Logs/Sub/File.TXT");
    // The part that does not exist keeps the case it was given.
    EXPECT_EQ(host::files::ToHostPath(u"c:\\logs\\NEW\\Name.Txt", &ok), root_ + "/c/Logs/NEW/Name.Txt");
    EXPECT_EQ(host::files::ToHostPath(u"\\\\SERVER\\share\\x", &ok), root_ + "/unc/Server/Share/x");
    // Where Linux holds two spellings, the exact one wins.
    Put("c/Logs/file.txt", "y");
    EXPECT_EQ(host::files::ToHostPath(u"C:\\Logs\\file.txt", &ok), root_ + "/c/Logs/file.txt");
    EXPECT_EQ(GetFileAttributesW(u"C:\\LOGS\\SUB\\FILE.TXT"), FILE_ATTRIBUTE_NORMAL);
    // Y with diaeresis in either case finds the other.
    Put("c/\xC5\xB8" "ber/\xC3\xBF.txt", "z");  // "\u0178ber/\u00FF.txt"
    EXPECT_EQ(host::files::ToHostPath(u"C:\\\u00FFBER\\\u0178.TXT", &ok), root_ + "/c/\xC5\xB8" "ber/\xC3\xBF.txt");
    EXPECT_EQ(GetFileAttributesW(u"C:\\\u00FFber\\\u0178.txt"), FILE_ATTRIBUTE_NORMAL);
    // Its neighbour U+0179 is another letter.
    EXPECT_EQ(GetFileAttributesW(u"C:\\\u0179ber\\\u00FF.txt"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Files, WindowsPathOfAHostPath) {
    EXPECT_EQ(host::files::ToWindowsPath(root_ + "/c/drivers/X.DLL"), u"C:\\drivers\\X.DLL");
    EXPECT_EQ(host::files::ToWindowsPath(root_ + "/unc/srv/share/a"), u"\\\\srv\\share\\a");
    EXPECT_EQ(host::files::ToWindowsPath(root_ + "/c"), u"C:\\");
    EXPECT_EQ(host::files::ToWindowsPath("/etc/passwd"), u"");
    EXPECT_EQ(host::files::ToWindowsPath(root_ + "/other/x"), u"");
}

TEST_F(Files, CreateDirectoryMakesOneLevel) {
    EXPECT_TRUE(CreateDirectoryW(u"C:\\logs", nullptr));  // the drive folder appears by itself
    EXPECT_TRUE(std::filesystem::is_directory(root_ + "/c/logs"));
    SetLastError(0);
    EXPECT_FALSE(CreateDirectoryW(u"C:\\LOGS", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectoryW(u"C:\\missing\\child", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(CreateDirectoryW(u"C:\\..\\escaped", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(std::filesystem::exists(root_ + "/escaped"));
    EXPECT_FALSE(CreateDirectoryW(u"relative", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
    host::FailCall("CreateDirectoryW", ERROR_ACCESS_DENIED);
    EXPECT_FALSE(CreateDirectoryW(u"C:\\other", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(host::CallCount("CreateDirectoryW"), 6);
}

TEST_F(Files, AttributesOfFilesFoldersAndMissingEntries) {
    Put("c/dir/file.bin", "abc");
    EXPECT_EQ(GetFileAttributesW(u"C:\\dir"), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesW(u"C:\\dir\\file.bin"), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributesW(u"C:\\dir\\none.bin"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesW(u"C:\\nodir\\none.bin"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesW(u"C:\\dir\\..\\..\\..\\"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(Files, DeleteCopyAndMove) {
    Put("c/a/one.txt", "1");
    Put("c/a/two.txt", "2");
    EXPECT_TRUE(CopyFileW(u"C:\\a\\one.txt", u"C:\\a\\copy.txt", TRUE));
    EXPECT_FALSE(CopyFileW(u"C:\\a\\one.txt", u"C:\\a\\two.txt", TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_TRUE(CopyFileW(u"C:\\a\\one.txt", u"C:\\a\\two.txt", FALSE));
    std::string bytes;
    ASSERT_TRUE(host::files::ReadWholeFile(u"C:\\a\\two.txt", bytes));
    EXPECT_EQ(bytes, "1");
    EXPECT_FALSE(CopyFileW(u"C:\\a\\none.txt", u"C:\\a\\x.txt", FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    EXPECT_TRUE(MoveFileW(u"C:\\a\\copy.txt", u"C:\\a\\moved.txt"));
    EXPECT_FALSE(host::files::Exists(u"C:\\a\\copy.txt"));
    EXPECT_FALSE(MoveFileW(u"C:\\a\\moved.txt", u"C:\\a\\two.txt"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));

    EXPECT_TRUE(DeleteFileW(u"C:\\A\\MOVED.TXT"));
    EXPECT_FALSE(DeleteFileW(u"C:\\a\\moved.txt"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(DeleteFileW(u"C:\\a"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(std::filesystem::is_directory(root_ + "/c/a"));
}

TEST_F(Files, DocumentsFolder) {
    WCHAR path[MAX_PATH] = u"junk";
    // Missing and not to be created: E_FAIL, nothing made.
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path), E_FAIL);
    EXPECT_FALSE(std::filesystem::exists(root_ + "/c/Users"));
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
    EXPECT_EQ(std::u16string(path), u"C:\\Users\\User\\Documents");
    EXPECT_TRUE(host::files::IsDirectory(u"C:\\Users\\User\\Documents"));
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);

    host::files::SetDocumentsFolder(u"D:\\Home\\Docs");
    EXPECT_EQ(SHGetFolderPathW(nullptr, 0x8005, nullptr, 0, path), S_OK);
    EXPECT_EQ(std::u16string(path), u"D:\\Home\\Docs");

    EXPECT_EQ(SHGetFolderPathW(nullptr, 0x7E, nullptr, 0, path), E_INVALIDARG);
    host::files::SetFolderFailure(HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED));
    EXPECT_EQ(SHGetFolderPathW(nullptr, 0x8005, nullptr, 0, path), HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED));
    host::files::SetFolderFailure(S_OK);
    host::FailCall("SHGetFolderPathW", ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(SHGetFolderPathW(nullptr, 0x8005, nullptr, 0, path), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(SHGetFolderPathW(nullptr, 0x8005, nullptr, 0, path), S_OK);

    host::ResetMachine();
    EXPECT_EQ(host::files::DocumentsFolder(), u"C:\\Users\\User\\Documents");
}

TEST_F(Files, StreamHelpersKeepBytesAndRefuseEscapes) {
    const std::string bytes("a\0b\r\n\xff", 6);
    ASSERT_TRUE(CreateDirectoryW(u"C:\\data", nullptr));
    ASSERT_TRUE(host::files::WriteWholeFile(u"C:\\data\\x.bin", bytes));
    std::string back;
    ASSERT_TRUE(host::files::ReadWholeFile(u"c:/DATA/X.BIN", back));
    EXPECT_EQ(back, bytes);

    SetLastError(0);
    EXPECT_EQ(host::files::OpenFile(u"C:\\data\\none.bin", "rb"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(host::files::OpenFile(u"C:\\data\\..\\..\\x.bin", "wb"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(host::files::WriteWholeFile(u"C:\\nofolder\\x.bin", bytes));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(host::files::ReadWholeFile(u"C:\\data", back));
    EXPECT_EQ(back, "");

    std::ofstream out;
    ASSERT_TRUE(host::files::OpenStream(out, u"C:\\data\\s.txt"));
    out << "line\n";
    out.close();
    std::ifstream in;
    ASSERT_TRUE(host::files::OpenStream(in, u"C:\\DATA\\S.TXT"));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "line");
}

// Links inside the root lead nowhere outside it: not to a folder, not to a
// file, not to a target that does not exist yet; a link that stays inside
// is followed.
TEST_F(Files, LinksDoNotLeadOutOfTheRoot) {
    char outsideTemplate[] = "/tmp/cadre-outside-XXXXXX";
    ASSERT_NE(mkdtemp(outsideTemplate), nullptr);
    const std::string outside = outsideTemplate;
    std::filesystem::create_directories(root_ + "/c/inside");
    std::filesystem::create_directory_symlink(outside, root_ + "/c/out");
    std::filesystem::create_symlink(outside + "/new.bin", root_ + "/c/dangling.bin");
    std::filesystem::create_directory_symlink(root_ + "/c/inside", root_ + "/c/near");

    SetLastError(0);
    EXPECT_FALSE(CreateDirectoryW(u"C:\\out\\made", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(CreateDirectoryW(u"C:\\OUT\\x\\..\\made", nullptr));
    EXPECT_FALSE(host::files::WriteWholeFile(u"C:\\out\\f.bin", "x"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(host::files::WriteWholeFile(u"C:\\dangling.bin", "x"));
    EXPECT_FALSE(host::files::MakeDirectories(u"C:\\out\\a\\b"));
    std::ofstream stream;
    EXPECT_FALSE(host::files::OpenStream(stream, u"C:\\out\\s.txt"));
    bool ok = true;
    EXPECT_EQ(host::files::ToHostPath(u"C:\\out", &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_TRUE(std::filesystem::is_empty(outside));

    EXPECT_TRUE(CreateDirectoryW(u"C:\\near\\made", nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(root_ + "/c/inside/made"));
    EXPECT_TRUE(host::files::WriteWholeFile(u"C:\\near\\f.bin", "x"));

    std::error_code ec;
    std::filesystem::remove_all(outside, ec);
}

// The root's own folder for a drive may not be a link out of it either.
TEST_F(Files, ADriveFolderLinkedOutOfTheRootIsRefused) {
    char outsideTemplate[] = "/tmp/cadre-outside-XXXXXX";
    ASSERT_NE(mkdtemp(outsideTemplate), nullptr);
    const std::string outside = outsideTemplate;
    std::filesystem::create_directory_symlink(outside, root_ + "/d");
    EXPECT_FALSE(CreateDirectoryW(u"D:\\made", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    std::error_code ec;
    std::filesystem::remove_all(outside, ec);
}

// Opens, reads and writes can be made to fail like any other call: each
// helper refuses with the forced error, and the next call works again.
TEST_F(Files, OpensReadsAndWritesCanBeMadeToFail) {
    ASSERT_TRUE(CreateDirectoryW(u"C:\\data", nullptr));
    ASSERT_TRUE(host::files::WriteWholeFile(u"C:\\data\\x.bin", "old"));
    struct Case {
        const char* call;
        std::function<bool()> attempt;
    };
    std::string back = "?";
    const Case cases[] = {
        {"CreateFileW",
         [] {
             FILE* f = host::files::OpenFile(u"C:\\data\\x.bin", "rb");
             if (f) std::fclose(f);
             return f != nullptr;
         }},
        {"CreateFileW",
         [] {
             std::ifstream in;
             return host::files::OpenStream(in, u"C:\\data\\x.bin");
         }},
        {"CreateFileW", [&] { return host::files::ReadWholeFile(u"C:\\data\\x.bin", back); }},
        {"ReadFile", [&] { return host::files::ReadWholeFile(u"C:\\data\\x.bin", back); }},
        {"WriteFile", [] { return host::files::WriteWholeFile(u"C:\\data\\y.bin", "new"); }},
        {"WriteFile",
         [] {
             std::ofstream out;
             return host::files::OpenStream(out, u"C:\\data\\z.bin") && host::files::WriteStream(out, "new", 3);
         }},
    };
    host::ResetCallCounts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        host::FailCall(c.call, ERROR_SHARING_VIOLATION);
        SetLastError(0);
        EXPECT_FALSE(c.attempt());
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        EXPECT_EQ(host::CallCount(c.call), 1);
        host::ResetCallCounts();
        EXPECT_TRUE(c.attempt());  // the next call works again
        host::ResetCallCounts();
    }
    EXPECT_EQ(back, "old");
}

// Until a root is given no folder is made: the default root under /tmp is
// never created, whatever asks for folders.
TEST(FilesRoot, NoFolderIsMadeWithoutAGivenRoot) {
    host::ResetMachine();
    unsetenv("CADRE_ROOT");
    const std::string root = host::files::Root();
    EXPECT_FALSE(CreateDirectoryW(u"C:\\templates", nullptr));
    WCHAR path[MAX_PATH];
    EXPECT_NE(SHGetFolderPathW(nullptr, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
    EXPECT_FALSE(host::files::WriteWholeFile(u"C:\\x.bin", "x"));
    EXPECT_FALSE(std::filesystem::exists(root));
    host::ResetMachine();
}

TEST(FilesRoot, ResetRestoresTheDefaultRoot) {
    host::ResetMachine();
    std::string original = host::files::Root();
    host::files::SetRoot("/tmp/somewhere-else/");
    EXPECT_EQ(host::files::Root(), "/tmp/somewhere-else");
    host::ResetMachine();
    EXPECT_EQ(host::files::Root(), original);
}

}  // namespace
