// Texts of the cadre-print command: usage, option names, messages.
#pragma once

namespace clitext {

inline constexpr const char* kUsage =
    "usage: cadre-print [--profile FILE] [--out FILE] [--pages N] [--plugin FILE] [--root DIR]\n"
    "                   [--verbose] [KEY=VALUE ...]\n"
    "       cadre-print --settings [KEY] [--profile FILE] [KEY=VALUE ...]\n"
    "\n"
    "Prints one job through the rendering plug-in on a simulated machine and writes\n"
    "the spool stream (the job ticket, then the PostScript document).\n"
    "\n"
    "  --profile FILE  the machine profile (default: the embedded one: one printer\n"
    "                  with finishing modules, plug-in M310SUUS.DLL, spooler process)\n"
    "  --out FILE      where the spool stream goes (default: standard output)\n"
    "  --pages N       number of pages, 1 to 10000 (default: the profile's)\n"
    "  --plugin FILE   the plug-in library to install; without it the CADRE_PLUGIN\n"
    "                  environment variable names it, and without that the file\n"
    "                  Cadre.PS_Renderer.so next to this program is used\n"
    "  --root DIR      Linux folder that holds the machine's files, kept afterwards\n"
    "                  (default: a fresh folder under /tmp, removed at the end)\n"
    "  --verbose       list every call into the plug-in on standard error\n"
    "  KEY=VALUE       a setting for the job, by its view-model key; split at the\n"
    "                  first '=', so quote a key with blanks: \"Pages per sheet=2-up\";\n"
    "                  a setting that does not take ends the command (status 2)\n"
    "  --settings      list every setting of the printer as KEY=VALUE lines (keys\n"
    "                  that cannot be set as comment lines); the listing can be\n"
    "                  given back as settings\n"
    "  --settings KEY  show one setting with the values it accepts\n"
    "\n"
    "Exit status: 0 printed (or listed), 1 the job failed, 2 bad command line, profile or setting.\n";

inline constexpr const char* kPluginFileName = "Cadre.PS_Renderer.so";
inline constexpr const char* kPluginVariable = "CADRE_PLUGIN";

inline constexpr const char* kOptProfile = "--profile";
inline constexpr const char* kOptOut = "--out";
inline constexpr const char* kOptPages = "--pages";
inline constexpr const char* kOptPlugin = "--plugin";
inline constexpr const char* kOptRoot = "--root";
inline constexpr const char* kOptSettings = "--settings";
inline constexpr const char* kOptVerbose = "--verbose";
inline constexpr const char* kOptHelp = "--help";
inline constexpr const char* kOptHelpShort = "-h";
inline constexpr const char* kStdout = "-";

inline constexpr const char* kUnknownOption = "unknown option ";
inline constexpr const char* kMissingValue = "option needs a value: ";
inline constexpr const char* kBadPages = "--pages needs a number from 1 to 10000, not ";
inline constexpr const char* kGivenTwice = "option given twice: ";
inline constexpr const char* kBadArgument = "expected an option or key=value, not ";
inline constexpr const char* kEmptyKey = "a setting needs a key before '=': ";
inline constexpr const char* kBadKey = "a setting's key may not contain control characters: ";
inline constexpr const char* kKeyTwice = "a setting given twice with different values: ";

inline constexpr const char* kSeeHelp = " (cadre-print --help shows the usage)";
inline constexpr const char* kErrorPrefix = "cadre-print: error: ";
inline constexpr const char* kWarningPrefix = "cadre-print: warning: ";
inline constexpr const char* kTracePrefix = "cadre-print: ";
inline constexpr const char* kPluginFrom = "plug-in file: ";
inline constexpr const char* kCannotWrite = "cannot write the spool stream to ";
inline constexpr const char* kPrinted = "printed ";
inline constexpr const char* kPagesBytes = " page(s), ";
inline constexpr const char* kBytesTo = " bytes to ";
inline constexpr const char* kStdoutName = "standard output";

}  // namespace clitext
