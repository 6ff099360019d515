// Process-wide locks around the XML library's start-up and dictionaries, and
// the library's one-time initialisation and clean-up per load.
//
// The application object initialises both locks when the library is loaded
// (the dictionary lock first) and deletes them when it is unloaded (in the
// same order). Between those, XmlInitParserOnce runs the XML library's
// global initialisation once, on the loading thread, before any thread can
// parse or write; XmlCleanupParserOnce undoes it at unload, after which no
// XML function may run until the next initialisation.
//
// The locks are static objects that live as long as the process, so a
// thread that reaches one before its initialisation or after its deletion
// still locks safely; initialising a live lock again does not replace it.
#pragma once

extern "C" {
void xmlInitDictLock(void);
void xmlInitGlobalInitLock(void);
void xmlDeleteDictLock(void);
void xmlDeleteGlobalInitLock(void);
}

// Whether each lock is between its initialisation and its deletion.
bool IsXmlDictLockInitialised();
bool IsXmlGlobalInitLockInitialised();

// Under the global-initialisation lock: initialises the XML library unless
// this load already has. True when this call initialised it.
bool XmlInitParserOnce();
// Under the global-initialisation lock: cleans the XML library up when it
// was initialised through XmlInitParserOnce. True when this call cleaned up.
bool XmlCleanupParserOnce();

// Holds the dictionary lock for a scope: for code that hands one parser
// dictionary to several threads and must change its owners in one step.
// Never taken while the global-initialisation lock is held.
class CXmlDictLockScope {
public:
    CXmlDictLockScope();
    ~CXmlDictLockScope();
    CXmlDictLockScope(const CXmlDictLockScope&) = delete;
    CXmlDictLockScope& operator=(const CXmlDictLockScope&) = delete;
};
