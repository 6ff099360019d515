// Whether the page programme of a store needs page programming at all: a
// programme of one step that does not force sides or insert sheets, does
// not repeat, and no tab captions, prints like no programme. The dispatcher,
// the page programmer and the view model all ask this one function.
#pragma once

class DataStorage;

// True for a programme that needs no page programming (the default one
// among them). A programme that cannot be read counts as the default one,
// and the tab captions are still asked. Reads both settings in place: the
// programme and the captions are far too large to copy for a yes or no.
bool IsDefaultPageProgramIn(DataStorage& store);
