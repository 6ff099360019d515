#include "ProfileParser.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "CorePaper.h"
#include "HostText.h"
#include "ProfileTexts.h"
#include "HostRegistry.h"

namespace driverhost {

namespace t = profiletext;

std::u16string MachineProfile::ResourceModuleName() const {
    if (!resourceName.empty()) return resourceName;
    std::u16string name = pluginName;
    if (name.size() >= 6) name[5] = u'C';
    return name;
}

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A decimal number, or a hexadecimal one with "0x", within [lo, hi].
bool ParseNumber(const std::string& text, long long lo, long long hi, long long& out) {
    std::string s = text;
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.erase(0, 1);
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.erase(0, 2);
    }
    if (s.empty()) return false;
    unsigned long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    if (v > 0x7FFFFFFFFFFFFFFFull) return false;
    long long value = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    if (value < lo || value > hi) return false;
    out = value;
    return true;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

bool ParseClock(const std::string& s, time_t& out) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (s.size() != 20 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' ||
        s[19] != 'Z')
        return false;
    long long y, mo, d, h, mi, se;
    if (!ParseNumber(s.substr(0, 4), 1601, 9999, y) || !ParseNumber(s.substr(5, 2), 1, 12, mo) ||
        !ParseNumber(s.substr(8, 2), 1, 31, d) || !ParseNumber(s.substr(11, 2), 0, 23, h) ||
        !ParseNumber(s.substr(14, 2), 0, 59, mi) || !ParseNumber(s.substr(17, 2), 0, 59, se))
        return false;
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap)) return false;
    out = static_cast<time_t>(DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 +
                              h * 3600 + mi * 60 + se);
    return true;
}

bool IsFullWindowsPath(const std::u16string& p) {
    const bool drive = p.size() >= 3 && ((p[0] >= u'A' && p[0] <= u'Z') || (p[0] >= u'a' && p[0] <= u'z')) &&
                       p[1] == u':' && p[2] == u'\\';
    const bool unc = p.size() > 2 && p[0] == u'\\' && p[1] == u'\\';
    return drive || unc;
}

// An installed short file name: no folder part, nothing the file system
// would read as a path.
bool IsPlainShortName(const std::u16string& n) {
    if (n.size() < 6 || n.size() > 64 || n == u"." || n == u"..") return false;
    for (char16_t c : n) {
        if (c < 0x20 || c == u'\\' || c == u'/' || c == u':' || c == u'*' || c == u'?' || c == u'"' ||
            c == u'<' || c == u'>' || c == u'|')
            return false;
    }
    return true;
}

bool ParseHex(const std::string& s, std::vector<BYTE>& out) {
    std::string digits;
    for (char c : s)
        if (c != ' ') digits += c;
    if (digits.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < digits.size(); i += 2) {
        unsigned v = 0;
        auto [end, ec] = std::from_chars(digits.data() + i, digits.data() + i + 2, v, 16);
        if (ec != std::errc() || end != digits.data() + i + 2) return false;
        out.push_back(static_cast<BYTE>(v));
    }
    return true;
}

class Parser {
public:
    Parser(MachineProfile& p, std::string& error) : m_p(p), m_error(error) {}

    bool Run(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            ++m_line;
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            std::u16string check;
            if (!host::text::FromUtf8(raw, check)) return Fail(t::kNotUtf8);
            std::string line = Trim(raw);
            if (line.empty() || line[0] == '#' || line[0] == ';') continue;
            if (line[0] == '[') {
                if (!Section(line)) return false;
                continue;
            }
            if (m_section.empty()) return Fail(t::kOutsideSection);
            const size_t eq = line.find('=');
            if (eq == std::string::npos) return Fail(t::kNoEquals);
            std::string name = Trim(line.substr(0, eq));
            std::string value = Trim(line.substr(eq + 1));
            if (name.empty()) return Fail(t::kEmptyName);
            if (!Field(name, value)) return false;
        }
        return Finish();
    }

private:
    bool Fail(const std::string& message) {
        m_error = std::string(t::kLinePrefix) + std::to_string(m_line) + ": " + message;
        return false;
    }

    static std::u16string U16(const std::string& s) { return host::text::FromUtf8(s); }

    bool Section(const std::string& line) {
        if (line.back() != ']') return Fail(t::kBadSectionLine);
        std::string inner = Trim(line.substr(1, line.size() - 2));
        std::string name = inner, argument;
        const size_t sp = inner.find_first_of(" \t");
        if (sp != std::string::npos) {
            name = inner.substr(0, sp);
            argument = Trim(inner.substr(sp + 1));
        }
        if (name.empty()) return Fail(t::kBadSectionLine);
        const bool single = name == t::kSectionMachine || name == t::kSectionPrinter || name == t::kSectionPort ||
                            name == t::kSectionJob || name == t::kSectionFiles;
        if (single && !argument.empty()) return Fail(t::kBadSectionLine);
        if (single && name != t::kSectionFiles) {
            if (!m_sectionsSeen.insert(name).second) return Fail(std::string(t::kSectionTwice) + "[" + name + "]");
        } else if (name == t::kSectionPrinterData) {
            std::u16string key = argument.empty() ? std::u16string(t::kDriverDataKey) : U16(argument);
            if (key.find(u'\\') != std::u16string::npos || key.find(u'/') != std::u16string::npos)
                return Fail(t::kBadPrinterDataKey);
            m_p.printerData.push_back(PrinterDataKey{key, {}});
        } else if (name == t::kSectionRegistry) {
            RegistryKey key;
            if (StartsWith(argument, t::kHiveLocalMachine) && argument.size() > 5 && argument[4] == '\\') {
                key.currentUser = false;
            } else if (StartsWith(argument, t::kHiveCurrentUser) && argument.size() > 5 && argument[4] == '\\') {
                key.currentUser = true;
            } else {
                return Fail(t::kBadHive);
            }
            key.path = U16(argument.substr(5));
            m_p.registry.push_back(key);
        } else if (!single) {
            return Fail(std::string(t::kUnknownSection) + "[" + name + "]");
        }
        m_section = name;
        m_fieldsSeen.clear();
        return true;
    }

    bool Once(const std::string& name) {
        if (!m_fieldsSeen.insert(name).second) return Fail(std::string(t::kFieldTwice) + name);
        return true;
    }

    bool Number(const std::string& name, const std::string& value, long long lo, long long hi, long long& out) {
        if (!ParseNumber(value, lo, hi, out)) return Fail(std::string(t::kBadNumber) + name + " = " + value);
        return true;
    }

    bool TypedValue(const std::string& name, const std::string& value, DataValue& out) {
        out.name = U16(name);
        if (StartsWith(value, t::kTypeDword)) {
            long long n = 0;
            if (!Number(name, Trim(value.substr(6)), -2147483648LL, 0xFFFFFFFFLL, n)) return false;
            const DWORD d = static_cast<DWORD>(n);
            out.type = REG_DWORD;
            out.data = {static_cast<BYTE>(d), static_cast<BYTE>(d >> 8), static_cast<BYTE>(d >> 16),
                        static_cast<BYTE>(d >> 24)};
            return true;
        }
        if (StartsWith(value, t::kTypeString)) {
            std::u16string text = U16(Trim(value.substr(3)));
            out.type = REG_SZ;
            out.data.clear();
            for (char16_t c : text) {
                out.data.push_back(static_cast<BYTE>(c & 0xFF));
                out.data.push_back(static_cast<BYTE>(c >> 8));
            }
            out.data.push_back(0);
            out.data.push_back(0);
            return true;
        }
        if (StartsWith(value, t::kTypeBinary)) {
            out.type = REG_BINARY;
            if (!ParseHex(value.substr(7), out.data)) return Fail(t::kBadBinary);
            return true;
        }
        return Fail(t::kBadValueType);
    }

    bool Field(const std::string& name, const std::string& value) {
        if (m_section == t::kSectionPrinterData) {
            DataValue v;
            if (!TypedValue(name, value, v)) return false;
            m_p.printerData.back().values.push_back(v);
            return true;
        }
        if (m_section == t::kSectionRegistry) {
            DataValue v;
            if (!TypedValue(name, value, v)) return false;
            m_p.registry.back().values.push_back(v);
            return true;
        }
        if (m_section == t::kSectionFiles) {
            std::u16string path = U16(name);
            if (!IsFullWindowsPath(path)) return Fail(t::kFilesNeedWindowsPath);
            if (value.empty()) return Fail(t::kFilesNeedSource);
            m_p.files.push_back(MachineFile{path, value});
            return true;
        }
        if (!Once(name)) return false;
        const std::u16string text = U16(value);
        long long n = 0;
        if (m_section == t::kSectionMachine) {
            if (name == "process" || name == "driver-folder") {
                if (!IsFullWindowsPath(text)) return Fail(std::string(t::kBadWindowsFolder) + name);
                (name == "process" ? m_p.processImage : m_p.driverFolder) = text;
            } else if (name == "clock") {
                if (!ParseClock(value, m_p.clockUtc)) return Fail(std::string(t::kBadClock) + value);
                m_p.fixedClock = true;
            } else if (name == "timezone-minutes") {
                if (!Number(name, value, -1440, 1440, n)) return false;
                m_p.timeZoneMinutes = static_cast<int>(n);
            } else {
                return Unknown(name);
            }
            return true;
        }
        if (m_section == t::kSectionPrinter) {
            if (name == "name") m_p.printerName = text;
            else if (name == "driver") m_p.driverName = text;
            else if (name == "port") m_p.portName = text;
            else if (name == "share") m_p.shareName = text;
            else if (name == "server") m_p.serverName = text;
            else if (name == "comment") m_p.comment = text;
            else if (name == "location") m_p.location = text;
            else if (name == "plugin" || name == "resources") {
                if (!IsPlainShortName(text)) return Fail(name + " " + t::kBadShortName + value);
                (name == "plugin" ? m_p.pluginName : m_p.resourceName) = text;
            } else if (name == "resource-file") m_p.resourceFile = value;
            else if (name == "paper") {
                if (!FindCorePaper(text)) return Fail(std::string(t::kBadPaper) + value);
                m_p.paper = text;
            } else if (name == "source") {
                if (!Number(name, value, 1, 32767, n)) return false;
                m_p.defaultSource = static_cast<int>(n);
            } else {
                return Unknown(name);
            }
            return true;
        }
        if (m_section == t::kSectionPort) {
            if (name == "name") m_portName = text;
            else if (name == "monitor") m_p.portMonitor = text;
            else if (name == "description") m_p.portDescription = text;
            else return Unknown(name);
            return true;
        }
        // [job]
        if (name == "id") {
            if (!Number(name, value, 1, 0x7FFFFFFF, n)) return false;
            m_p.jobId = static_cast<DWORD>(n);
        } else if (name == "document") m_p.document = text;
        else if (name == "user") m_p.userName = text;
        else if (name == "machine") m_p.machineName = text;
        else if (name == "copies") {
            if (!Number(name, value, 1, 9999, n)) return false;
            m_p.copies = static_cast<int>(n);
        } else if (name == "pages") {
            if (!Number(name, value, 1, 10000, n)) return false;
            m_p.pages = static_cast<int>(n);
        } else {
            return Unknown(name);
        }
        return true;
    }

    bool Unknown(const std::string& name) {
        return Fail(std::string(t::kUnknownField) + name + " in [" + m_section + "]");
    }

    bool Finish() {
        if (m_p.printerName.empty() || m_p.driverName.empty() || m_p.portName.empty() || m_p.pluginName.empty()) {
            m_error = std::string(t::kPrefix) + t::kMissingPrinter;
            return false;
        }
        if (!m_portName.empty() && m_portName != m_p.portName) {
            m_error = std::string(t::kPrefix) + t::kPortMismatch + host::text::ToUtf8(m_portName);
            return false;
        }
        if (m_p.resourceName.empty() && !IsPlainShortName(m_p.ResourceModuleName())) {
            m_error = std::string(t::kPrefix) + "resources " + t::kBadShortName + host::text::ToUtf8(m_p.pluginName);
            return false;
        }
        return true;
    }

    MachineProfile& m_p;
    std::string& m_error;
    int m_line = 0;
    std::string m_section;
    std::u16string m_portName;
    std::set<std::string> m_sectionsSeen;
    std::set<std::string> m_fieldsSeen;
};

}  // namespace

bool ParseProfile(const std::string& text, MachineProfile& profile, std::string& error) {
    MachineProfile parsed;
    Parser parser(parsed, error);
    if (!parser.Run(text)) return false;
    profile = std::move(parsed);
    return true;
}

bool ReadProfileFile(const std::string& linuxPath, MachineProfile& profile, std::string& error) {
    std::ifstream in(linuxPath, std::ios::binary);
    if (!in) {
        error = std::string(profiletext::kCannotRead) + linuxPath;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!ParseProfile(text.str(), profile, error)) {
        error = linuxPath + ": " + error;
        return false;
    }
    return true;
}

MachineProfile DefaultProfile() {
    MachineProfile profile;
    std::string error;
    // The embedded text is checked by the tests; a failure here is a build fault.
    ParseProfile(profiletext::kDefaultProfile, profile, error);
    profile.mediaCatalogName = profiletext::kDefaultMediaCatalogName;
    profile.mediaCatalog = profiletext::kDefaultMediaCatalog;
    return profile;
}

}  // namespace driverhost
