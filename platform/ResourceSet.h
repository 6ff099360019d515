// The resources of a resource module and the host's file format for them.
//
// A resource module is a UTF-8 text file whose first line is the magic
// "CADRE-RESOURCES 1". Every further record is one line of TAB-separated
// fields ending in LF; the first field names the record:
//   STRING  <id>  <text>                    string table entry (id 0-65535)
//   MESSAGE <id>  <text>                    message-table text by message id
//   DATA    <name> <type> <byte count>      custom resource; exactly that
//                                           many raw bytes follow the LF,
//                                           then one more LF
//   FIXED   <13 hexadecimal fields>         fixed version information
//   TRANSLATION <language hex> <codepage hex>
//   VERSION <key> <value>                   version string (table of the
//                                           translation)
// Lines starting with "#" and empty lines are ignored. Numbers are decimal,
// or hexadecimal with "0x". In texts, "\\" stands for a backslash, "\t",
// "\n", "\r" for TAB, LF and CR, and "\uXXXX" for any UTF-16 unit (used for
// control characters and lone surrogates). Resource names and types are
// either "#<number>" (an integer id) or a name, compared without case
// (upper-cased when stored, as the platform does).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "WinTypes.h"

#define VS_FFI_SIGNATURE 0xFEEF04BDu
#define VS_FFI_STRUCVERSION 0x00010000u
#define VS_FFI_FILEFLAGSMASK 0x0000003Fu
#define VOS_NT_WINDOWS32 0x00040004u
#define VFT_DLL 0x00000002u
#define VFT_APP 0x00000001u

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52, "VS_FIXEDFILEINFO layout");

namespace host {
namespace resources {

// The version resource of a module: fixed information, one translation and
// the string table of that translation.
struct VersionInfo {
    VS_FIXEDFILEINFO fixed{VS_FFI_SIGNATURE, VS_FFI_STRUCVERSION, 0, 0, 0, 0, VS_FFI_FILEFLAGSMASK,
                           0, VOS_NT_WINDOWS32, VFT_DLL, 0, 0, 0};
    bool hasTranslation = true;
    WORD language = 0x0409;
    WORD codePage = 1252;
    std::vector<std::pair<std::u16string, std::u16string>> strings;  // in order

    // Sets or replaces a string ("Product Name", "Product Version", ...).
    VersionInfo& Set(const std::u16string& key, const std::u16string& value);
    // "a.b.c.d" into the fixed file and product versions.
    VersionInfo& Numbers(WORD a, WORD b, WORD c, WORD d);
};

// Normal form of a resource name or type: "#<n>" for an integer id, else the
// name upper-cased.
std::u16string ResourceKey(UINT id);
std::u16string ResourceKey(const std::u16string& name);

class ResourceSet {
public:
    ResourceSet& String(UINT id, const std::u16string& text);
    ResourceSet& Message(DWORD id, const std::u16string& text);
    // Custom resource by integer id or by name; `type` is a type name
    // ("JSON") or "#<n>" for an integer type.
    ResourceSet& Data(UINT id, const std::u16string& type, const std::string& bytes);
    ResourceSet& Data(const std::u16string& name, const std::u16string& type, const std::string& bytes);
    ResourceSet& Version(const std::u16string& key, const std::u16string& value);
    ResourceSet& Version(const VersionInfo& info);

    std::map<UINT, std::u16string> strings;
    std::map<DWORD, std::u16string> messages;
    // (type key, name key) -> bytes
    std::map<std::pair<std::u16string, std::u16string>, std::string> data;
    bool hasVersion = false;
    VersionInfo version;
};

// The file text of a set, and a set from file text. Parsing refuses (false,
// with a reason in *error) a missing magic line, an unknown record, a bad
// number, a bad escape or a DATA record whose bytes run past the end.
std::string SerializeResources(const ResourceSet& set);
bool ParseResources(const std::string& text, ResourceSet& set, std::string* error = nullptr);
// Whether the bytes start with the magic line.
bool IsResourceFileText(const std::string& text);

// Writes / reads a resource file at a Windows path (through the file area).
bool WriteResourceFile(const std::u16string& windowsPath, const ResourceSet& set);
bool ReadResourceFile(const std::u16string& windowsPath, ResourceSet& set, std::string* error = nullptr);

}  // namespace resources
}  // namespace host
