// Helpers of the whole-job tests: lines of a stream, temporary folders, and
// running Ghostscript over the PostScript part of a spool stream.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

// Lines without their CR LF.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline std::string TempDir() {
    char tmpl[] = "/tmp/cadre-e2e-XXXXXX";
    const char* made = mkdtemp(tmpl);
    return made ? made : "";
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

struct CommandResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a shell command with its output and error output caught in files of
// `dir`.
inline CommandResult RunCommand(const std::string& command, const std::string& dir) {
    const std::string out = dir + "/cmd.out", err = dir + "/cmd.err";
    CommandResult r;
    const int rc = std::system((command + " >'" + out + "' 2>'" + err + "'").c_str());
    r.status = rc != -1 && WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
}

inline bool HaveGhostscript() { return std::system("command -v gs >/dev/null 2>&1") == 0; }

// The stream from its PostScript header on.
inline std::string PostScriptPart(const std::string& stream) {
    const size_t at = stream.find("%!PS-Adobe");
    return at == std::string::npos ? std::string() : stream.substr(at);
}

struct GhostscriptResult {
    int status = -1;
    int pages = 0;
    std::string output;
};

// Interprets the PostScript with the bounding-box device: no error and one
// bounding box per page.
inline GhostscriptResult RunGhostscript(const std::string& postscript, const std::string& dir) {
    const std::string file = dir + "/job.ps";
    WriteFile(file, postscript);
    CommandResult c = RunCommand("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox '" + file + "'", dir);
    GhostscriptResult g;
    g.status = c.status;
    g.output = c.out + c.err;
    for (const std::string& line : Lines(g.output))
        if (line.rfind("%%BoundingBox:", 0) == 0) ++g.pages;
    return g;
}

}  // namespace e2e
