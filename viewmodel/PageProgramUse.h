// Whether the page programme of a store needs page programming at all: a
// programme of one step that does not force sides or insert sheets, does
// not repeat, and no tab captions, prints like no programme.
#pragma once

class DataStorage;

// True for a programme that needs no page programming (the default one
// among them); a setting that cannot be read counts as its default.
bool IsDefaultPageProgramIn(DataStorage& store);
