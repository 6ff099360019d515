// Helpers of the settings tests: cadre-print run as a process with its
// arguments given as they are (no shell, so that keys with blanks and long
// JSON values pass unchanged), the spool stream cut into its ticket and its
// PostScript, and the three outside checks a job must pass: Ghostscript
// reads the PostScript without error and leaves the operand stack empty,
// and xmllint validates the ticket against the JDF 1.3 schema. A missing
// tool or schema is a failure: the install step provides them.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "E2eSupport.h"

extern char** environ;

namespace settingstest {

struct Run {
    int status = -1;
    std::string out;
    std::string err;
};

// cadre-print with `args`; standard output and error caught in files of `dir`.
inline Run RunCadrePrint(const std::vector<std::string>& args, const std::string& dir) {
    const std::string outFile = dir + "/run.out", errFile = dir + "/run.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all{CADRE_PRINT_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    Run r;
    pid_t pid = 0;
    if (posix_spawn(&pid, CADRE_PRINT_EXE, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = e2e::ReadFile(outFile);
    r.err = e2e::ReadFile(errFile);
    return r;
}

inline bool HaveTool(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The ticket: the stream before the PostScript header.
inline std::string TicketPart(const std::string& stream) {
    const size_t at = stream.find("%!PS-Adobe");
    return at == std::string::npos ? std::string() : stream.substr(0, at);
}

// Empty when Ghostscript reads the PostScript without error, exits with 0
// and leaves nothing on the operand stack; else what went wrong. `pages`
// receives the number of pages it saw.
inline std::string GhostscriptProblems(const std::string& postscript, const std::string& dir, int* pages = nullptr) {
    if (!HaveTool("gs")) return "Ghostscript (gs) is not installed";
    const std::string file = dir + "/check.ps";
    e2e::WriteFile(file, postscript + "\r\n(cadre-stack: ) print count =\r\n");
    e2e::CommandResult c = e2e::RunCommand("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox '" + file + "'", dir);
    const std::string output = c.out + c.err;
    int seen = 0;
    for (const std::string& line : e2e::Lines(output))
        if (line.rfind("%%BoundingBox:", 0) == 0) ++seen;
    if (pages) *pages = seen;
    if (c.status != 0) return "gs exit status " + std::to_string(c.status) + ":\n" + output;
    if (output.find("Error") != std::string::npos) return "gs reports an error:\n" + output;
    if (output.find("cadre-stack: 0\n") == std::string::npos) return "operands left on the stack:\n" + output;
    return std::string();
}

// The bounding boxes of the pages, in points: x0 y0 x1 y1 each.
inline std::vector<std::vector<double>> BoundingBoxes(const std::string& postscript, const std::string& dir) {
    const std::string file = dir + "/bbox.ps";
    e2e::WriteFile(file, postscript);
    e2e::CommandResult c = e2e::RunCommand("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox '" + file + "'", dir);
    std::vector<std::vector<double>> boxes;
    for (const std::string& line : e2e::Lines(c.out + c.err)) {
        if (line.rfind("%%HiResBoundingBox:", 0) != 0) continue;
        std::vector<double> box(4);
        if (std::sscanf(line.c_str(), "%%%%HiResBoundingBox: %lf %lf %lf %lf", &box[0], &box[1], &box[2], &box[3]) == 4)
            boxes.push_back(box);
    }
    return boxes;
}

// Empty when the ticket validates against the JDF 1.3 schema; else
// xmllint's report.
inline std::string SchemaProblems(const std::string& ticket, const std::string& dir) {
    const std::string schema = std::string(CADRE_JDF_SCHEMA_DIR) + "/JDF.xsd";
    if (access(schema.c_str(), R_OK) != 0) return "no JDF 1.3 schema at " + schema;
    if (!HaveTool("xmllint")) return "xmllint is not installed";
    const std::string file = dir + "/ticket.jdf";
    e2e::WriteFile(file, ticket);
    e2e::CommandResult c = e2e::RunCommand("xmllint --noout --nonet --schema '" + schema + "' '" + file + "'", dir);
    return c.status == 0 ? std::string() : c.out + c.err;
}

// The values of every attribute `name` (with a blank before it) in `xml`.
inline std::vector<std::string> AttributeValues(const std::string& xml, const std::string& name) {
    std::vector<std::string> values;
    const std::string start = " " + name + "=\"";
    for (size_t at = xml.find(start); at != std::string::npos; at = xml.find(start, at + 1)) {
        const size_t begin = at + start.size();
        const size_t end = xml.find('"', begin);
        if (end == std::string::npos) break;
        values.push_back(xml.substr(begin, end - begin));
    }
    return values;
}

// The rRef values of the ticket that name no ID of the ticket.
inline std::vector<std::string> DanglingReferences(const std::string& ticket) {
    const std::vector<std::string> idList = AttributeValues(ticket, "ID");
    const std::set<std::string> ids(idList.begin(), idList.end());
    std::vector<std::string> dangling;
    for (const std::string& ref : AttributeValues(ticket, "rRef"))
        if (!ids.count(ref)) dangling.push_back(ref);
    return dangling;
}

}  // namespace settingstest
