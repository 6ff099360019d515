// The two facts the library learns about itself once per process: where it
// runs (execution context) and what it counts as (module component). Both
// are printed in every log line and read by the store, the persistence and
// the plug-in through the logger's getters.
#pragma once

enum ExecutingContext {
    EXECUTINGCONTEXT_UNKNOWN = 0,
    EXECUTINGCONTEXT_APPLICATION = 1,
    EXECUTINGCONTEXT_SPOOLER = 2,
};

enum ModuleComponent {
    MODULECOMPONENT_UNDEFINED = 0,
    MODULECOMPONENT_UI = 1,
    MODULECOMPONENT_RENDERER = 2,
};

// Words printed in log lines; a value outside the enumeration prints "default".
const char* ExecutingContextWord(int context);
const char* ModuleComponentWord(int component);
